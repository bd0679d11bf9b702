#pragma once

#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"

namespace engine {

class FontFace;
class Worker;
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

    GlyphAtlas();
    ~GlyphAtlas() override;

    // Hold the page to go on using the glyph: a full atlas starts afresh. A glyph that the thread has not yet painted
    // is painted here.
    Glyph glyph(Request request);
    // Paints them on threads of their own, each with faces of its own, and adds them to the atlas in a later frame.
    void paintAhead(std::span<const Request> requests);
    // The glyphs painted ahead that are not yet in the atlas.
    std::size_t paintingAhead() const { return m_painting.size(); }
    // Of those, the ones that the threads have yet to paint.
    std::size_t unpaintedAhead() const;
    // How many glyphs each thread painted ahead into the atlas, and how many the main thread painted when asked for.
    const std::vector<std::uint64_t>& paintedAhead() const { return m_paintedAhead; }
    std::uint64_t paintedAtOnce() const { return m_paintedAtOnce; }
    // Waits for the glyphs that the threads are painting and drops the rest, which are painted when asked for. The
    // font library tears itself down as the process ends, and no thread may be using it then.
    void stopPainting();
    // Changes when the atlas starts afresh; texts then fetch their glyphs again, which frees the old pages.
    unsigned generation() const { return m_generation; }

private:
    struct Hash {
        std::size_t operator()(const Request& request) const;
    };
    struct Shelf {
        int top, height, used;
    };
    struct Painting;
    struct ThreadFaces;
    using Batch = std::vector<std::shared_ptr<Painting>>;
    // The glyphs asked for ahead are dealt out in turn to these, so that they paint a screen's texts side by side.
    static constexpr int kPainters = 3;
    struct Painter {
        RefPtr<Worker> worker;
        std::shared_ptr<ThreadFaces> faces;
    };

    // The picture painted ahead, unless the thread has not finished it.
    std::optional<GlyphPicture> takeAhead(const Request& request);
    void storeAhead(const Batch& batch, std::size_t painter);
    Glyph add(const Request& request, const GlyphPicture& picture);
    Glyph store(const GlyphPicture& picture);
    Shelf& shelfFor(int width, int height);

    std::unordered_map<Request, Glyph, Hash> m_glyphs;
    std::unordered_map<Request, std::shared_ptr<Painting>, Hash> m_painting;
    std::vector<Painter> m_painters;
    std::size_t m_dealt = 0;
    std::vector<std::uint64_t> m_paintedAhead = std::vector<std::uint64_t>(kPainters);
    std::uint64_t m_paintedAtOnce = 0;
    std::vector<RefPtr<Texture>> m_pages;
    std::vector<Shelf> m_shelves;  // of the last page
    unsigned m_generation = 0;
};

}  // namespace engine
