#pragma once

#include "engine/render/Image.h"

namespace engine {

// A glyph at one size. It has two columns to a pixel, so it stays sharp wherever between pixels it starts.
struct GlyphPicture {
    static constexpr int kColumnsPerPixel = 2;

    Image image;
    int penColumn = 0, baselineRow = 0;  // where the pen stands, from the top left

    // White ink, cut to its bounds.
    static GlyphPicture ofInk(const Image& line, int penColumn, int baselineRow);
    // A colour picture scaled to `width` pixels, with its top that many pixels above the baseline.
    static GlyphPicture ofColor(const Image& picture, float width, float top);

    // Its white silhouette, grown by `spread` pixels, with an edge that fades over `blur` more.
    GlyphPicture grown(float spread, float blur) const;
};

}  // namespace engine
