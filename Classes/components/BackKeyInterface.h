#pragma once

#include "utils/Core.h"

// A screen that the game scene may hand the back key to.
class BackKeyInterface {
public:
    virtual ~BackKeyInterface() = default;

    virtual void onBackKey() { defaultAction()(); }
    // The game scene makes this lead home.
    static void setDefaultAction(Callback<> action) { defaultAction() = std::move(action); }

private:
    static Callback<>& defaultAction();
};
