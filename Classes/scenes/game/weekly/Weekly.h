#pragma once

#include "scenes/game/common/LuaContainer.h"

// The screen of every weekly event, which its script builds; its user object names the event's navigation type.
class Weekly : public LuaContainer {
public:
    static Weekly* create() { return engine::make<Weekly>(); }
    void runLua() override;
    // What its script reads, so that the pictures come in while the screen is built.
    std::vector<std::string> layoutsAhead() const override { return {kBackground, "ui/ccb/weekly/weekly"}; }
    // Once no view of the screen is open, the script hears the key and decides, unless it failed.
    void onBackKey() override;
};
