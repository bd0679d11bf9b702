/*
 * Holds the plain values that say what to draw and how: quads of coloured, textured vertices, and
 * the material they share. Comparing two materials decides whether their quads can go into one
 * call, so each field that changes GL's state takes part. The colour helpers work in whole bytes
 * and round down.
 */
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

class ShaderProgram;
class Texture;

// The values are GL's.
enum class BlendFactor : unsigned {
    kZero = 0,
    kOne = 1,
    // The rest count up by one from here, to 0x307 for `kOneMinusDstColor`, so their order must
    // stay.
    kSrcColor = 0x300,
    kOneMinusSrcColor,
    kSrcAlpha,
    kOneMinusSrcAlpha,
    kDstAlpha,
    kOneMinusDstAlpha,
    kDstColor,
    kOneMinusDstColor,
};

// The default suits premultiplied colours, which is what every texture holds.
struct BlendFunc {
    BlendFactor src = BlendFactor::kOne, dst = BlendFactor::kOneMinusSrcAlpha;

    constexpr bool operator==(const BlendFunc&) const = default;
};

inline constexpr BlendFunc kBlendNormal{};
inline constexpr BlendFunc kBlendAdditive{BlendFactor::kOne, BlendFactor::kOne};
inline constexpr BlendFunc kBlendStraightAlpha{BlendFactor::kSrcAlpha, BlendFactor::kOneMinusSrcAlpha};

// Consecutive quads of equal material go out as one draw call.
struct Material {
    // The pointers own nothing and are compared by address, so equal-looking textures at two
    // addresses do not share a call.
    Texture* texture = nullptr;        // "u_texture"; null is plain white
    ShaderProgram* program = nullptr;  // null is the standard textured one
    BlendFunc blend{};
    Texture* mask = nullptr;  // "u_mask"
    bool repeat = false;      // tiles `texture`

    constexpr bool operator==(const Material&) const = default;
};

// The product is an int, so it cannot overflow the byte: 200 at alpha 128 gives 25600 / 255 = 100.
constexpr Color4B premultiplied(Color3B color, std::uint8_t alpha) {
    auto scale = [alpha](std::uint8_t channel) { return std::uint8_t(channel * alpha / 255); };
    return {scale(color.r), scale(color.g), scale(color.b), alpha};
}

// A tint of 255 leaves a channel as it is, and 0 turns it off.
constexpr Color3B tinted(Color3B color, Color3B tint) {
    return {std::uint8_t(color.r * tint.r / 255), std::uint8_t(color.g * tint.g / 255),
            std::uint8_t(color.b * tint.b / 255)};
}

// The renderer points GL straight at these fields, as two floats, four bytes and two floats, so a
// change of type here needs one there.
struct Vertex {
    Point position;
    Color4B color{255, 255, 255, 255};
    Point texCoord;
};

// The order of the corners is part of the contract: the renderer's indices 0, 1, 2 and 2, 1, 3
// make two triangles of them.
struct Quad {
    Vertex topLeft, bottomLeft, topRight, bottomRight;

    constexpr void setRect(const Rect& rect) {
        topLeft.position = {rect.minX(), rect.maxY()};
        bottomLeft.position = {rect.minX(), rect.minY()};
        topRight.position = {rect.maxX(), rect.maxY()};
        bottomRight.position = {rect.maxX(), rect.minY()};
    }
    // Texture coordinates start at the picture's top left.
    constexpr void setTexCoords(const Rect& rect) {
        topLeft.texCoord = {rect.minX(), rect.minY()};
        bottomLeft.texCoord = {rect.minX(), rect.maxY()};
        topRight.texCoord = {rect.maxX(), rect.minY()};
        bottomRight.texCoord = {rect.maxX(), rect.maxY()};
    }
    constexpr void setColor(Color4B color) {
        topLeft.color = bottomLeft.color = topRight.color = bottomRight.color = color;
    }
    // Each corner moves by itself, so a turned quad keeps its shape; texture coordinates and
    // colours stay.
    constexpr void transform(const AffineTransform& transform) {
        topLeft.position = transform.apply(topLeft.position);
        bottomLeft.position = transform.apply(bottomLeft.position);
        topRight.position = transform.apply(topRight.position);
        bottomRight.position = transform.apply(bottomRight.position);
    }
};

}  // namespace engine
