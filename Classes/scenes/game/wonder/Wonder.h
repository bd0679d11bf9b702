#pragma once

#include "scenes/game/common/LuaContainer.h"

// The wonders of the campaign, which its script builds.
class Wonder : public LuaContainer {
public:
    static Wonder* create() { return engine::make<Wonder>(); }
    void runLua() override;
};
