#pragma once

#include "scenes/game/common/LuaContainer.h"

// The festivals, which its script builds.
class Activity : public LuaContainer {
public:
    static Activity* create() { return engine::make<Activity>(); }
    void runLua() override;
    void onBackKey() override;
    // What its script reads, so that the pictures come in while the screen is built.
    std::vector<std::string> layoutsAhead() const override {
        return {kBackground, "ui/ccb/activity/festivals", "ui/ccb/activity/festivalCell"};
    }
};
