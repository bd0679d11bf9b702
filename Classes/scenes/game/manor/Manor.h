#pragma once

#include "scenes/game/common/LuaContainer.h"

// The manor, which its script builds.
class Manor : public LuaContainer {
public:
    static Manor* create() { return engine::make<Manor>(); }
    void runLua() override;
    // What its script reads, so that the pictures come in while the screen is built.
    std::vector<std::string> layoutsAhead() const override { return {kBackground, "ui/ccb/manor/manor"}; }
    // Once no view of the screen is open, the script hears the key and decides, unless it failed.
    void onBackKey() override;
};
