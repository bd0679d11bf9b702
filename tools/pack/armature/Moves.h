#pragma once

#include <string>
#include <vector>

#include "tools/pack/armature/Figure.h"

namespace rig {

// How a fighter differs from standing at rest. Angles are degrees; limbs count forwards, the rest clockwise.
struct Stance {
    float x = 0, y = 0;
    // The whole figure around its feet, and its height at the cost of its width.
    float topple = 0, stretch = 0;
    float crouch = 0, lean = 0, nod = 0;
    float farArm = 0, nearArm = 0, weapon = 0;
    float farLeg = 0, nearLeg = 0;
    // Cape, tail and hair.
    float flutter = 0;
    // From 0 to 1: the light of a spell, how far the blow's trail has come, the flush of a wound, the stars of a stun,
    // the pallor of death.
    float aura = 0, strike = 0, flush = 0, stars = 0, pallor = 0;
    Face face = Face::kCalm;
};

struct Move {
    std::string name;
    bool loops;
    // One for each frame.
    std::vector<Stance> stances;
};

enum class Style { kSwing, kThrust, kShoot, kCast, kPounce };
Style styleOf(const Look& look);

// Every movement that a battle asks for, "stand" first. An attack lands after 0.4 s.
std::vector<Move> fighterMoves(const Look& look);

}  // namespace rig
