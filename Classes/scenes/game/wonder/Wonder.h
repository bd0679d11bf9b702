#pragma once

#include "scenes/game/common/LuaContainer.h"

// The wonders of the campaign, which its script builds.
class Wonder : public LuaContainer {
public:
    static Wonder* create() { return engine::make<Wonder>(); }
    void runLua() override;
    // What its script reads, so that the pictures come in while the screen is built.
    std::vector<std::string> layoutsAhead() const override {
        return {kBackground, "ui/ccb/wonder/wonder", "ui/ccb/wonder/wonderCell"};
    }
};
