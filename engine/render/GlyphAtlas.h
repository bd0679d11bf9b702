#pragma once

#include <unordered_map>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"

namespace engine {

class FontFace;
struct GlyphPicture;

// The textures that all TrueType text is drawn from, so that texts of any font, size and colour batch together.
class GlyphAtlas : public Object {
public:
    static constexpr float kMaxPixelSize = 200, kMaxEffect = 24;

    // Lengths are pixels. With a spread or a blur it is the glyph's silhouette.
    struct Request {
        FontFace* face;
        char32_t character;
        float size, spread = 0, blur = 0;

        bool operator==(const Request&) const = default;
    };

    struct Glyph {
        Texture* page = nullptr;  // null for a blank
        Rect texCoords;
        Rect bounds;  // pixels from the pen, y up
    };

    static GlyphAtlas* shared() { return singleton<GlyphAtlas>(); }

    // Hold the page to go on using the glyph: a full atlas starts afresh.
    Glyph glyph(Request request);
    // Changes when the atlas starts afresh; texts then fetch their glyphs again, which frees the old pages.
    unsigned generation() const { return m_generation; }

private:
    struct Hash {
        std::size_t operator()(const Request& request) const;
    };
    struct Shelf {
        int top, height, used;
    };

    Glyph store(const GlyphPicture& picture);
    Shelf& shelfFor(int width, int height);

    std::unordered_map<Request, Glyph, Hash> m_glyphs;
    std::vector<RefPtr<Texture>> m_pages;
    std::vector<Shelf> m_shelves;  // of the last page
    unsigned m_generation = 0;
};

}  // namespace engine
