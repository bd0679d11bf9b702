#include "engine/render/GlyphAtlas.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <ranges>

#include "engine/base/Worker.h"
#include "engine/render/Font.h"
#include "engine/render/GlyphPicture.h"

namespace engine {
namespace {

constexpr int kPageWidth = 2048, kPageHeight = 1024, kShelfStep = 8;
constexpr std::size_t kMaxPages = 2;

float quartered(float pixels, float most) { return std::round(std::clamp(pixels, 0.0f, most) * 4) / 4; }

void round(GlyphAtlas::Request& request) {
    request.size = std::max(1.0f, quartered(request.size, GlyphAtlas::kMaxPixelSize));
    request.spread = quartered(request.spread, GlyphAtlas::kMaxEffect);
    request.blur = quartered(request.blur, GlyphAtlas::kMaxEffect);
}

GlyphPicture paint(FontFace& face, const GlyphAtlas::Request& request) {
    GlyphPicture picture = face.paint(request.character, request.size);
    if (request.spread > 0 || request.blur > 0) picture = picture.grown(request.spread, request.blur);
    return picture;
}

}  // namespace

// One glyph for the thread. The main thread that needs it now takes it if the thread has painted it, and otherwise
// paints it itself rather than wait for a thread that may not be running.
struct GlyphAtlas::Painting {
    enum State { kWaiting, kPainting, kPainted, kTaken };

    Request request;
    std::atomic<State> state = kWaiting;
    GlyphPicture picture{};  // the thread's until it is painted
};

// A thread's own face for each of the main thread's, which only that thread touches.
struct GlyphAtlas::ThreadFaces {
    std::map<FontFace*, std::unique_ptr<FontFace>> faces;

    FontFace& own(FontFace* face) {
        std::unique_ptr<FontFace>& own = faces[face];
        if (!own) own = std::make_unique<FontFace>(face->getPath());
        return *own;
    }
};

GlyphAtlas::GlyphAtlas() = default;

GlyphAtlas::~GlyphAtlas() = default;

std::size_t GlyphAtlas::Hash::operator()(const Request& request) const {
    auto hash = reinterpret_cast<std::size_t>(request.face) + request.character;
    for (float length : {request.size, request.spread, request.blur}) hash = hash * 8191 + std::size_t(length * 4);
    return hash;
}

GlyphAtlas::Glyph GlyphAtlas::glyph(Request request) {
    round(request);
    if (auto known = m_glyphs.find(request); known != m_glyphs.end()) return known->second;
    if (std::optional<GlyphPicture> ahead = takeAhead(request)) return add(request, *ahead);
    ++m_paintedAtOnce;
    return add(request, paint(*request.face, request));
}

void GlyphAtlas::paintAhead(std::span<const Request> requests) {
    if (m_painters.empty()) {
        for (int i = 0; i < kPainters; ++i)
            m_painters.push_back({RefPtr<Worker>::adopt(new Worker(~0u, false)), std::make_shared<ThreadFaces>()});
    }
    // Dealt out in turn, so that the threads share the texts' glyphs.
    std::vector<std::shared_ptr<Batch>> batches;
    for (std::size_t i = 0; i < m_painters.size(); ++i) batches.push_back(std::make_shared<Batch>());
    for (Request request : requests) {
        round(request);
        if (m_glyphs.contains(request) || m_painting.contains(request)) continue;
        auto painting = std::make_shared<Painting>(request);
        m_painting.emplace(request, painting);
        batches[m_dealt++ % batches.size()]->push_back(std::move(painting));
    }
    for (std::size_t i = 0; i < batches.size(); ++i) {
        if (batches[i]->empty()) continue;
        m_painters[i].worker->submit(
            // From the back, so that a text drawn at once shares its glyphs with the threads rather than waits on each.
            [batch = batches[i], faces = m_painters[i].faces] {
                for (const std::shared_ptr<Painting>& painting : *batch | std::views::reverse) {
                    auto state = Painting::kWaiting;
                    if (!painting->state.compare_exchange_strong(state, Painting::kPainting)) continue;
                    painting->picture = paint(faces->own(painting->request.face), painting->request);
                    painting->state = Painting::kPainted;
                }
            },
            [self = WeakRef<GlyphAtlas>(this), batch = batches[i], i] {
                if (self) self->storeAhead(*batch, i);
            });
    }
}

void GlyphAtlas::stopPainting() {
    m_painters.clear();
    m_painting.clear();
}

std::size_t GlyphAtlas::unpaintedAhead() const {
    return std::ranges::count_if(m_painting, [](const auto& each) { return each.second->state < Painting::kPainted; });
}

std::optional<GlyphPicture> GlyphAtlas::takeAhead(const Request& request) {
    auto found = m_painting.find(request);
    if (found == m_painting.end()) return {};
    std::shared_ptr<Painting> painting = std::move(found->second);
    m_painting.erase(found);
    if (painting->state.exchange(Painting::kTaken) != Painting::kPainted) return {};
    return std::move(painting->picture);
}

void GlyphAtlas::storeAhead(const Batch& batch, std::size_t painter) {
    for (const std::shared_ptr<Painting>& painting : batch) {
        // Unless the main thread took it when it needed it.
        auto found = m_painting.find(painting->request);
        if (found == m_painting.end() || found->second != painting) continue;
        m_painting.erase(found);
        if (painting->state != Painting::kPainted || m_glyphs.contains(painting->request)) continue;
        add(painting->request, painting->picture);
        ++m_paintedAhead[painter];
    }
}

GlyphAtlas::Glyph GlyphAtlas::add(const Request& request, const GlyphPicture& picture) {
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
        // Made blank from its bytes: a picture of the page and its conversion took longer than its glyphs.
        constexpr std::size_t kPageBytes = std::size_t(kPageWidth) * kPageHeight * sizeof(Color4B);
        m_pages.emplace_back(Texture::create(
            PackedImage{kPageWidth, kPageHeight, PixelFormat::kRGBA8888, std::vector<std::uint8_t>(kPageBytes)}));
        m_shelves.clear();
        top = 0;
    }
    return m_shelves.emplace_back(Shelf{top, height, 0});
}

}  // namespace engine
