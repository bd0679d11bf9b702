#pragma once

#include <array>

#include "tools/pack/armature/Look.h"
#include "tools/pack/armature/Sketch.h"

// A fighter faces right and stands on the origin, about 220 tall.
namespace rig {

inline constexpr Color kLeather = art::rgb(0x7b4b2e), kWood = art::rgb(0x9c6a3b), kIvory = art::rgb(0xf6eed8);

enum class Face { kCalm, kBlink, kFierce, kHurt, kDizzy, kOut };
inline constexpr int kFaceCount = 6;

// Where the parts hang. The hips are measured from the ground, everything else from the hips.
struct Joints {
    Point hips{0, -46};
    Point neck{1, -60}, head{3, -98}, back{-6, -55};
    Point farShoulder{18, -47}, nearShoulder{-20, -47};
    Point farLeg{11, 0}, nearLeg{-11, 0};
    float armLength = 35;
    // At rest, in degrees forwards from hanging down.
    float farArm = 60, nearArm = -22;
    // How much of a limb's and of the body's motion this build takes part in.
    float agility = 1;
    float shadowWidth = 52;
};

// The parts, each around its joint; those of the head around the head's centre. Any may be empty.
struct Figure {
    Joints joints;
    Sketch back, backHair, farArm, farLeg, nearLeg, body, nearArm, weapon, head, hat;
    std::array<Sketch, kFaceCount> faces;
};

void drawBody(const Look& look, Figure& figure);
void drawHead(const Look& look, Figure& figure);
void drawHair(const Look& look, Figure& figure);
void drawHat(const Look& look, Figure& figure);
// With the fist that holds it, pointing up.
void drawWeapon(const Look& look, Sketch& sketch);
// Body and head of a slime or a four-legged fighter.
void drawBeast(const Look& look, Figure& figure);

void drawEyes(const Look& look, Face face, Sketch& sketch, Point offset = {});
void drawMouth(const Look& look, Face face, Sketch& sketch);
// Spread to the left of the origin; `place` moves its shapes to where it is to be.
void drawLeatherWing(Sketch& sketch, Color color, const std::function<Shape(const Shape&)>& place);
Shape bushyTail();

}  // namespace rig
