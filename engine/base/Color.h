/*
 * Small constexpr colour values, in bytes or in floats, with packing of three bytes into one
 * integer and back, and a few named constants.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color3B {
    std::uint8_t r = 0, g = 0, b = 0;

    // From 0xRRGGBB; higher bits are ignored.
    static constexpr Color3B fromHex(std::uint32_t rgb) {
        // Each cast keeps the low eight bits: 0x12A6FF gives 0x12, 0xA6 and 0xFF.
        return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)};
    }
    constexpr std::uint32_t hex() const { return std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | b; }
    constexpr bool operator==(const Color3B&) const = default;
};

struct Color4B {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    // Drops the alpha without scaling the channels by it.
    constexpr Color3B rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Color4B&) const = default;
};

struct Color4F {
    float r = 0, g = 0, b = 0, a = 0;
};

inline constexpr Color3B kWhite{255, 255, 255};
inline constexpr Color3B kBlack{0, 0, 0};
inline constexpr Color3B kGray{166, 166, 166};
inline constexpr Color3B kRed{255, 0, 0};
inline constexpr Color3B kGreen{0, 255, 0};
inline constexpr Color3B kYellow{255, 255, 0};

}  // namespace engine
