/*
 * Turns a moment in a layer's life into a Shift of offset, turn, scale and opacity, with one table
 * row for each named motion. A row is looked up by name, and its function works out the Shift from
 * its two arguments alone, so nothing is remembered between frames. The helpers at the top shape
 * time and place, and positions are measured from the centre of the layer's area.
 */
#include <algorithm>

#include "tools/pack/armature/Layer.h"

namespace rig {
namespace {

using namespace art;
using M = const Moment&;
using L = const Layer&;

float wave(float turns) { return std::sin(2 * engine::kPi * turns); }
float slowing(float t) { return 1 - std::pow(1 - t, 3.f); }
// Up and down again.
float swell(float t) { return std::sin(engine::kPi * t); }
// The lower edge lies before zero, so the first frame is already faintly visible.
float fadeIn(M m) { return smoothStep(-0.03f, 0.2f, m.seconds); }

// On the ellipse that fills the layer's area; `turns` goes round once from 0 to 1.
Point onRim(L layer, float turns) {
    const Point unit = polar({}, 360 * turns, 0.5f);
    return {unit.x * layer.size.width, unit.y * layer.size.height};
}

Point inArea(L layer, float across, float down) {
    return {(across - 0.5f) * layer.size.width, (down - 0.5f) * layer.size.height};
}

Shift pop(M m, L) {
    // `rest` runs from -1 to 0 in 0.3 s. The scale starts at 1 - 2.9 + 2.2 = 0.3, overshoots to
    // about 1.19 halfway and settles on exactly 1.
    const float rest = clamp01(m.seconds / 0.3f) - 1;
    return {.scale = 1 + rest * rest * (2.9f * rest + 2.2f), .opacity = fadeIn(m)};
}

Shift slam(M m, L) {
    // The scale drops from 2.6 to 1 in 0.18 s, gathering speed; the recoil then dips to 0.9 at
    // 0.26 s and is over by 0.34 s.
    const float fall = 1 - clamp01(m.seconds / 0.18f), recoil = swell(clamp01((m.seconds - 0.18f) / 0.16f));
    return {.scale = 1 + 1.6f * fall * (2 - fall) - 0.1f * recoil, .opacity = fadeIn(m)};
}

Shift burst(M m, L layer) {
    const float turns = m.rank + m.chance / layer.count;
    return {onRim(layer, turns) * (slowing(m.t) * lerp(0.5f, 1, m.luck)), 360 * turns,
            lerp(0.6f, 1.2f, m.chance) * (1 - 0.6f * m.t), smoothStep(1, 0.55f, m.t)};
}

Shift gather(M m, L layer) {
    // 1 - t * t leaves the rim slowly and speeds up towards the centre. The capped swell keeps the
    // piece fully opaque from t = 1/6 to 5/6.
    return {onRim(layer, m.rank) * ((1 - m.t * m.t) * lerp(0.7f, 1, m.luck)), 360 * m.rank, lerp(0.6f, 1.1f, m.chance),
            std::min(1.f, 2 * swell(m.t))};
}

Shift rise(M m, L layer) {
    return {inArea(layer, m.rank, 1 - m.t * lerp(0.55f, 1, m.luck)) + Point(8 * wave(m.t + m.chance), 0), 0,
            lerp(0.6f, 1.2f, m.chance) * (1 - 0.5f * m.t), std::min(1.f, 2 * swell(m.t))};
}

Shift fall(M m, L layer) {
    return {inArea(layer, m.rank, m.t), 0, lerp(0.6f, 1.2f, m.chance), std::min(1.f, 4 * swell(m.t))};
}

// Round the edge of the area, each piece smaller than the one before.
Shift circuit(M m, L layer) {
    const Point unit = polar({}, 360 * (m.t - 0.2f * m.rank), 1);
    // Dividing by the longer component pushes the circle out to a square: (0.6, 0.8) becomes
    // (0.75, 1). That component is at least 0.7, so it can't be zero.
    const Point edge = unit / std::max(std::abs(unit.x), std::abs(unit.y));
    return {inArea(layer, 0.5f + edge.x / 2, 0.5f + edge.y / 2), 0, 1 - 0.7f * m.rank, fadeIn(m) * (1 - 0.6f * m.rank)};
}

// In rows marked true, whatever depends on t is back at its starting value when t reaches 1; rows
// marked false have faded or shrunk to nothing by then.
const Motion kMotions[] = {
    {"hold", true, 0, [](M, L) { return Shift{}; }},
    {"fade", true, 0, [](M m, L) { return Shift{.opacity = fadeIn(m)}; }},
    {"pop", true, 0, pop},
    {"slam", true, 0, slam},
    {"pulse", true, 0,
     [](M m, L) { return Shift{.scale = 1 + 0.04f * wave(m.t), .opacity = fadeIn(m) * (0.78f + 0.22f * wave(m.t))}; }},
    {"bob", true, 0,
     [](M m, L) {
         return Shift{.offset{0, 8 * wave(m.t)}, .opacity = fadeIn(m)};
     }},
    {"shake", true, 0, [](M m, L) { return Shift{.turn = 9 * wave(4 * m.t) * swell(m.t)}; }},
    {"flicker", true, 0,
     [](M m, L) {
         return Shift{.offset{5 * wave(m.seconds * 11), 0}, .opacity = 0.88f + 0.12f * wave(m.seconds * 13)};
     }},
    {"orbit", true, 0,
     [](M m, L layer) {
         return Shift{onRim(layer, m.t - m.rank), 0, 1 - 0.65f * m.rank, fadeIn(m) * (1 - 0.7f * m.rank)};
     }},
    {"circuit", true, 0, circuit},
    {"out", false, 0, [](M m, L) { return Shift{.opacity = smoothStep(1, 0, m.t)}; }},
    {"flash", false, 0,
     [](M m, L) {
         return Shift{.scale = lerp(0.5f, 1, slowing(m.t)),
                      .opacity = smoothStep(-0.1f, 0.12f, m.t) * smoothStep(1, 0.3f, m.t)};
     }},
    {"spread", false, 0,
     [](M m, L) { return Shift{.scale = lerp(0.15f, 1, slowing(m.t)), .opacity = smoothStep(1, 0.25f, m.t)}; }},
    {"sweep", false, 0,
     [](M m, L) {
         return Shift{{}, lerp(-50, 25, slowing(m.t)), lerp(0.75f, 1, slowing(m.t)), smoothStep(1, 0.45f, m.t)};
     }},
    {"burst", false, 0.15f, burst},
    {"gather", false, 0.4f, gather},
    {"rise", false, 0.4f, rise},
    {"fall", false, 0.55f, fall},
    {"twinkle", false, 0.6f,
     [](M m, L layer) {
         return Shift{inArea(layer, m.rank, m.luck), 60 * m.t, std::pow(swell(m.t), 2.f) * lerp(0.6f, 1.1f, m.chance)};
     }},
};

}  // namespace

const Motion& motionNamed(const std::string& name) { return rowNamed(kMotions, name, "move"); }

}  // namespace rig
