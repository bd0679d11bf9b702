#pragma once

#include <optional>
#include <stdexcept>

#include "tools/pack/armature/SkeletonFile.h"

namespace rig {

struct Layer;

// One piece of a layer at one time.
struct Moment {
    // From 0 to 1 over the piece's life, and the seconds since the layer began.
    float t, seconds;
    // The piece's place among its fellows, and two throws of the dice for it; all from 0 to 1.
    float rank, luck, chance;
};

// What a motion does to a piece.
struct Shift {
    Point offset{};
    float turn = 0, scale = 1, opacity = 1;
};

struct Motion {
    const char* name;
    // Whether it lasts, so that a one-shot movement must fade it out.
    bool isSteady;
    // The share of the layer's time over which the pieces set off, one after the other.
    float stagger;
    Shift (*shift)(const Moment&, const Layer&);
};

struct LayerKind {
    const char* name;
    // Centred on the bone; null for a bone that the game fills.
    art::Canvas (*paint)(const Layer&);
    // The defaults.
    const char* motion;
    engine::Size size;
    int count = 1;
    float piece = 0;
};

// One picture of an effect, or a swarm of equal ones, with its motion. Points are the canvas's, with y down.
struct Layer {
    const LayerKind* kind = nullptr;
    const Motion* motion = nullptr;
    // A caption, an icon, or a slot's name.
    std::string subject, bone;
    Color color;
    // Of the picture, or the area of a swarm whose pictures are `piece` wide.
    engine::Size size;
    float piece = 0;
    int count = 1;
    Point at;
    std::optional<Point> from, to;
    float start = 0, end = 0;
    float turn = 0, spin = 0, scale = 1, grow = 1, squash = 1, opacity = 1;
    bool stays = false;

    engine::Size pictureSize() const { return count > 1 || kind->piece > 0 ? engine::Size(piece, piece) : size; }
};

// These throw on an unknown name or option.
const LayerKind& layerKind(const std::string& name);
const Motion& motionNamed(const std::string& name);
Layer parseLayer(const std::string& text, Color color, float seconds);

// `seconds` counts from the start of the movement.
Pose poseOf(const Layer& layer, int piece, float seconds, bool loops);

// The row of that name, from a table whose rows are `what`.
template <class Row, std::size_t kCount>
const Row& rowNamed(const Row (&rows)[kCount], const std::string& name, const std::string& what) {
    std::string names;
    for (const Row& row : rows) {
        if (name == row.name) return row;
        names += std::string(" ") + row.name;
    }
    throw std::runtime_error(what + " \"" + name + "\" is none of" + names);
}

}  // namespace rig
