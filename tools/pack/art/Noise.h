/*
 * Hashes whole-number coordinates and a seed into a fraction, on which all the chance here rests.
 * `noise` blends the hashes of the four grid corners around a point, and `clouds` sums octaves of
 * it. `Dice` hashes a running count of throws, so adding or moving a throw changes those after it.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>

#include "tools/pack/art/Paint.h"

// Chance for pictures: the same seed always gives the same picture. All values lie between 0 and 1.
namespace art {

constexpr float scatter(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    std::uint32_t hash = x * 0x85ebca6bu + y * 0xc2b2ae35u + seed * 0x27d4eb2fu + 0x165667b1u;
    hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
    hash = (hash ^ hash >> 12) * 0x297a2d39u;
    // A float holds 24 bits exactly, so the result never rounds up to 1.
    return float((hash ^ hash >> 15) >> 8) / (1 << 24);
}

// Smooth, with one blot to a unit.
inline float noise(Point p, std::uint32_t seed) {
    float left = std::floor(p.x), top = std::floor(p.y);
    // Cast through int, as a negative float has no defined conversion to unsigned.
    auto x = std::uint32_t(int(left)), y = std::uint32_t(int(top));
    float u = smoothStep(0, 1, p.x - left), v = smoothStep(0, 1, p.y - top);
    return lerp(lerp(scatter(x, y, seed), scatter(x + 1, y, seed), u),
                lerp(scatter(x, y + 1, seed), scatter(x + 1, y + 1, seed), u), v);
}

// Noise with ever finer detail.
inline float clouds(Point p, std::uint32_t seed, int octaves = 4) {
    float sum = 0, weight = 1, total = 0;
    for (int octave = 0; octave < octaves; ++octave, weight /= 2, p = p * 2.03f) {
        sum += weight * noise(p, seed + octave);
        total += weight;
    }
    return sum / total;
}

constexpr std::uint32_t seedOf(std::string_view text) {
    std::uint32_t seed = 0;
    for (unsigned char byte : text) seed = seed * 31 + byte;
    return seed;
}

class Dice {
public:
    explicit Dice(std::uint32_t seed) : m_seed(seed) {}

    float between(float low, float high) { return lerp(low, high, scatter(m_throws++, 0, m_seed)); }
    // Braces fix the order: x is thrown before y.
    Point inside(Rect area) { return {between(area.minX(), area.maxX()), between(area.minY(), area.maxY())}; }

private:
    std::uint32_t m_seed, m_throws = 0;
};

}  // namespace art
