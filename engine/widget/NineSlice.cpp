/*
 * Draws a picture as a grid of three by three quads. The same borders cut both the node's size and
 * the picture's, so corners keep their size, edges stretch one way and the middle stretches both
 * ways. Borders are stored as distances from the four sides, and the cap insets are only another
 * view of them, worked out from the current frame's size.
 */
#include "engine/widget/NineSlice.h"

#include <array>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"

namespace engine {
namespace {

// Where a length is cut into its first border, its middle and its last border.
std::array<float, 4> cutsOf(float length, float first, float last) {
    // Borders of 30 and 10 in a length of 20 are scaled by 0.5 and give the cuts 0, 15, 15, 20:
    // the middle is empty and the borders never overlap.
    float scale = first + last > length ? length / (first + last) : 1;
    return {0, first * scale, length - last * scale, length};
}

}  // namespace

NineSlice::NineSlice() { setAnchorPoint({0.5f, 0.5f}); }

bool NineSlice::init(const std::string& name) { return init(SpriteFrameCache::shared()->spriteFrameByName(name)); }

bool NineSlice::init(SpriteFrame* frame) {
    setSpriteFrame(frame);
    return frame != nullptr;
}

void NineSlice::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    m_frame = frame;
    // A later frame does not resize a node that already has a size.
    if (getContentSize() == Size()) setContentSize(getOriginalSize());
}

Size NineSlice::getOriginalSize() const { return m_frame ? m_frame->getRect().size : Size(); }

Rect NineSlice::getCapInsets() const {
    if (m_insets == Insets()) return {};
    Size size = getOriginalSize();
    return {m_insets.left, m_insets.top, size.width - m_insets.left - m_insets.right,
            size.height - m_insets.top - m_insets.bottom};
}

void NineSlice::setCapInsets(const Rect& middle) {
    Size size = getOriginalSize();
    // Needs the frame to be set already, since right and bottom are measured from its far sides:
    // in a picture 30 wide, a middle from 10 to 22 leaves 10 on the left and 8 on the right.
    m_insets = {middle.minX(), middle.minY(), size.width - middle.maxX(), size.height - middle.maxY()};
    // An empty middle stands for thirds, but the line above would have made the right and bottom
    // borders as large as the picture.
    if (middle == Rect()) m_insets = {};
}

void NineSlice::draw() {
    const Size& size = getContentSize();
    Texture* texture = m_frame ? m_frame->getTexture() : nullptr;
    if (!texture || size.width <= 0 || size.height <= 0) return;

    const Rect& source = m_frame->getRect();
    Size third = source.size * (1.0f / 3);
    auto [left, top, right, bottom] =
        m_insets == Insets() ? Insets{third.width, third.height, third.width, third.height} : m_insets;
    // A picture 30 wide without insets, drawn 100 wide, is cut at 0, 10, 90, 100 in the node and
    // at 0, 10, 20, 30 in the picture.
    auto xs = cutsOf(size.width, left, right), us = cutsOf(source.size.width, left, right);
    auto ys = cutsOf(size.height, top, bottom), vs = cutsOf(source.size.height, top, bottom);

    std::array<Quad, 9> quads;
    Color4B color = premultiplied(getDisplayedColor(), getDisplayedOpacity());
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Neighbours share their corners exactly, so no seam opens between them.
            auto corner = [&](int x, int y) {
                Rect texel = texture->texCoordsOf({source.origin + Point(us[x], vs[y]), {}});
                // Rows count down from the picture's top while the node's y grows upwards, hence
                // the subtraction.
                return Vertex{{xs[x], size.height - ys[y]}, color, texel.origin};
            };
            quads[row * 3 + column] = {corner(column, row), corner(column, row + 1), corner(column + 1, row),
                                       corner(column + 1, row + 1)};
        }
    }
    Renderer::shared().draw(materialWith(texture), quads);
}

}  // namespace engine
