#pragma once

#include "scenes/game/tutorials/steps/StepEnForce.h"

// The line-up step. A page without a layout of its own has one for each kind of first hero: variant 1 for one who
// deals the damage, 2 for the others.
class StepFormation : public StepEnForce {
protected:
    void loadUI() override;
};

// The equipment step starts on the line-up screen, wherever the player is when it shows; on the party's tab it starts
// at its second page, the first being the way to that tab.
class StepEquip : public StepEnForce {
protected:
    void trigger() override;
};
