#pragma once

#include "scenes/game/gundam/GundamDelegate.h"

namespace otherFormation {
class FormationInfo;
}
namespace pvp {
class ChTargetInfo;
}

// The arena screen, as its tabs and rows see it: they start every challenge and open every detail through it.
class PvpDelegate : public GundamDelegate {
public:
    virtual void showOtherFormation(otherFormation::FormationInfo* info) = 0;
    // A null target with `isBoss` or `isRobot` is the boss or the training robot.
    virtual void willChallenge(pvp::ChTargetInfo* target, bool isBoss, bool isRobot) = 0;
};
