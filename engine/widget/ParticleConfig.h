#pragma once

#include <optional>
#include <string>

#include "engine/render/Material.h"

namespace engine {

// How a ParticleSystem emits. Times are seconds; `angle` is in degrees, anticlockwise from the x axis.
struct ParticleConfig {
    // Each particle draws its own within `variance` either side of `value`.
    template <class T>
    struct Varied {
        T value{}, variance{};
    };
    enum class Mode { kGravity, kRadius };
    // What living particles stay put in when the system moves: the world, the system's parent, or the system.
    enum class PositionType { kFree, kRelative, kGrouped };

    static constexpr float kForever = -1;      // as `duration`
    static constexpr float kSameAsStart = -1;  // as the value of `endSize` or `endRadius`
    static constexpr int kMaxParticles = 10000;

    // Reads an XML property list; logs an error when it is missing or damaged.
    static std::optional<ParticleConfig> load(const std::string& file);

    int totalParticles = 0;
    float duration = kForever, emissionRate = 0;
    Mode mode = Mode::kGravity;
    PositionType positionType = PositionType::kFree;
    Varied<Point> sourcePosition;
    Varied<float> life, angle, startSize, endSize, startSpin, endSpin;
    Varied<Color4F> startColor{{1, 1, 1, 1}, {}}, endColor{{1, 1, 1, 1}, {}};

    Point gravity;
    Varied<float> speed, radialAccel, tangentialAccel;

    Varied<float> startRadius, endRadius, rotatePerSecond;

    // What a system that is made from a file starts with.
    std::string textureFile;
    BlendFunc blend;
};

}  // namespace engine
