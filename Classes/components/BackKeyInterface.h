#pragma once

#include "utils/Core.h"

namespace engine {
class Node;
}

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

// The back key given to a screen or popup: its base closes its top child (see Observing::closeOnBackKey); only when it
// has none open does the view's own rule answer. False when neither did anything.
bool pressBackKey(engine::Node* view);
