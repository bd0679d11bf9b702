#include "engine/render/GlyphAtlas.h"

#include <algorithm>

#include "engine/render/Font.h"

namespace engine {
namespace {

constexpr int kPageWidth = 2048, kPageHeight = 1024, kShelfStep = 8;
constexpr std::size_t kMaxPages = 2;

float quartered(float pixels, float most) { return std::round(std::clamp(pixels, 0.0f, most) * 4) / 4; }

}  // namespace

std::size_t GlyphAtlas::Hash::operator()(const Request& request) const {
    auto hash = reinterpret_cast<std::size_t>(request.face) + request.character;
    for (float length : {request.size, request.spread, request.blur}) hash = hash * 8191 + std::size_t(length * 4);
    return hash;
}

GlyphAtlas::Glyph GlyphAtlas::glyph(Request request) {
    request.size = std::max(1.0f, quartered(request.size, kMaxPixelSize));
    request.spread = quartered(request.spread, kMaxEffect);
    request.blur = quartered(request.blur, kMaxEffect);
    if (auto known = m_glyphs.find(request); known != m_glyphs.end()) return known->second;

    GlyphPicture picture = request.face->paint(request.character, request.size);
    if (request.spread > 0 || request.blur > 0) picture = picture.grown(request.spread, request.blur);
    Glyph glyph = store(picture);
    m_glyphs.emplace(request, glyph);
    return glyph;
}

GlyphAtlas::Glyph GlyphAtlas::store(const GlyphPicture& picture) {
    // A clear border lets the edges fade, and keeps neighbours apart.
    int width = picture.image.width + 2, height = picture.image.height + 2;
    if (picture.image.pixels.empty() || width > kPageWidth || height > kPageHeight) return {};
    Shelf& shelf = shelfFor(width, height);
    int left = std::exchange(shelf.used, shelf.used + width);
    Texture* page = m_pages.back();
    page->write(picture.image, left + 1, shelf.top + 1);

    constexpr float kColumn = 1.0f / GlyphPicture::kColumnsPerPixel;
    return {page, page->texCoordsOf(Rect(left, shelf.top, width, height)),
            Rect(-(picture.penColumn + 1) * kColumn, picture.baselineRow + 1 - height, width * kColumn, height)};
}

GlyphAtlas::Shelf& GlyphAtlas::shelfFor(int width, int height) {
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : m_shelves) {
        if (shelf.height == height && shelf.used + width <= kPageWidth) return shelf;
    }
    int top = m_shelves.empty() ? kPageHeight : m_shelves.back().top + m_shelves.back().height;
    if (top + height > kPageHeight) {
        if (m_pages.size() == kMaxPages) {
            m_pages.clear();
            m_glyphs.clear();
            ++m_generation;
        }
        m_pages.emplace_back(Texture::create(Image(kPageWidth, kPageHeight), PixelFormat::kRGBA8888));
        m_shelves.clear();
        top = 0;
    }
    return m_shelves.emplace_back(Shelf{top, height, 0});
}

}  // namespace engine
