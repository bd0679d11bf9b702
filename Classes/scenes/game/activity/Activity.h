#pragma once

#include "scenes/game/common/LuaContainer.h"

// The festivals, which its script builds.
class Activity : public LuaContainer {
public:
    static Activity* create() { return engine::make<Activity>(); }
    void runLua() override;
};
