#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/Surface.h"

namespace engine {
namespace {

constexpr const char* kFallbacks[] = {Font::kRegular, "fonts/cjk.ttc", "fonts/emoji.ttf"};
constexpr int kMeasuringSize = 1000;
// Ems that a colour picture is wide, and that its top lies above the baseline.
constexpr float kPictureWidth = 1.2f, kPictureTop = 0.92f;
constexpr SDL_Color kInk{255, 255, 255, 255};

// The faces of all threads share one font library, which opens and closes them one at a time.
std::mutex openingFaces;

// Controls, joiners, variation selectors and skin tones, which only a shaping engine could apply.
bool isInvisible(char32_t c) {
    return c < 0x20 || c == 0x7f || (c >= 0x200b && c <= 0x200f) || (c >= 0xfe00 && c <= 0xfe0f) || c == 0xfeff ||
           (c >= 0x1f3fb && c <= 0x1f3ff);
}

// A TrueType or OpenType file holds a sum of its own words, so that a cut or changed one shows. A collection is taken
// as it is.
bool isWhole(std::string_view bytes) {
    constexpr std::uint32_t kWholeSum = 0xB1B0AFBA;
    const bool single =
        bytes.starts_with(std::string_view("\0\1\0\0", 4)) || bytes.starts_with("OTTO") || bytes.starts_with("true");
    if (!single) return bytes.starts_with("ttcf");
    std::uint32_t sum = 0;
    for (std::size_t at = 0; at < bytes.size(); at += 4) {
        std::uint32_t word = 0;
        for (std::size_t byte = 0; byte < 4; ++byte) {
            const auto value = at + byte < bytes.size() ? static_cast<unsigned char>(bytes[at + byte]) : 0u;
            word = word << 8 | value;
        }
        sum += word;
    }
    return sum == kWholeSum;
}

// The glyph's cover, which is all that its ink is made of: the alpha of each pixel, read straight from the surface.
std::optional<Image> coverOf(SDL_Surface* surface) {
    if (!surface || surface->format->BytesPerPixel != 4) return takeSurface(surface);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> owned(surface, SDL_FreeSurface);
    if (surface->w > Image::kMaxSide || surface->h > Image::kMaxSide) return {};
    const SDL_PixelFormat& format = *surface->format;
    Image image(surface->w, surface->h);
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const char*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < image.width; ++x) image.at(x, y).a = Uint8((row[x] & format.Amask) >> format.Ashift);
    }
    return image;
}

}  // namespace

FontFace::FontFace(const std::string& path) : m_path(path) {
    std::lock_guard lock(openingFaces);
    m_measuring = TTF_OpenFont(path.c_str(), kMeasuringSize);
    if (!m_measuring) return;
    TTF_SetFontHinting(m_measuring, TTF_HINTING_NONE);
    // A face of fixed pictures cannot take the size that it was asked for.
    m_pictorial = TTF_FontHeight(m_measuring) < kMeasuringSize / 2;
    m_painting = TTF_OpenFont(path.c_str(), kMeasuringSize);
    if (m_painting) TTF_SetFontHinting(m_painting, TTF_HINTING_LIGHT);
}

FontFace::~FontFace() {
    std::lock_guard lock(openingFaces);
    TTF_CloseFont(m_measuring);
    TTF_CloseFont(m_painting);
}

FontFace* FontFace::find(const std::string& file) {
    static auto& faces = *new std::map<std::string, std::unique_ptr<FontFace>>;
    std::string path = FileUtils::shared().fullPathForFilename(file);
    if (auto known = faces.find(path); known != faces.end()) return known->second.get();
    std::optional<std::string> bytes = FileUtils::shared().getFileData(file);
    if (!bytes) return nullptr;

    if (!TTF_WasInit()) TTF_Init();
    auto& face = faces[path] = isWhole(*bytes) ? std::make_unique<FontFace>(path) : nullptr;
    if (!face || !face->m_painting) {
        logError("font {} is damaged", file);
        face.reset();
    }
    return face.get();
}

bool FontFace::has(char32_t character) const { return TTF_GlyphIsProvided32(m_measuring, character); }

float FontFace::advanceOf(char32_t character) const {
    if (m_pictorial) return kPictureWidth;
    int advance = 0;
    TTF_GlyphMetrics32(m_measuring, character, nullptr, nullptr, nullptr, nullptr, &advance);
    return float(advance) / kMeasuringSize;
}

GlyphPicture FontFace::paint(char32_t character, float pixelSize) {
    // Sizes go by quarter pixels: four times the size at a quarter of the resolution.
    constexpr int kSteps = 4, kDpi = 72 / kSteps;
    if (!m_pictorial && std::exchange(m_paintingSize, pixelSize) != pixelSize) {
        TTF_SetFontSizeDPI(m_painting, std::lround(pixelSize * kSteps), kDpi * GlyphPicture::kColumnsPerPixel, kDpi);
    }
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(m_painting, character, kInk);
    auto image = m_pictorial ? takeSurface(surface) : coverOf(surface);
    if (!image) return {};
    if (m_pictorial) return GlyphPicture::ofColor(*image, kPictureWidth * pixelSize, kPictureTop * pixelSize);

    // The surface is a line of text, grown where the glyph sticks out to its left or top.
    int left = 0, top = 0;
    TTF_GlyphMetrics32(m_painting, character, &left, nullptr, nullptr, &top, nullptr);
    return GlyphPicture::ofInk(*image, std::max(0, -left), std::max(top, TTF_FontAscent(m_painting)));
}

Font& Font::named(const std::string& name) {
    static auto& fonts = *new std::map<FontFace*, Font>;
    FontFace* face = name.find('.') == std::string::npos ? nullptr : FontFace::find(name);
    if (!face) face = FontFace::find(kRegular);
    auto [font, isNew] = fonts.try_emplace(face, face);
    if (isNew && !face) logError("font {} is missing", kRegular);
    return font->second;
}

FontFace* Font::faceFor(char32_t character) const {
    if (isInvisible(character)) return nullptr;
    if (m_face && m_face->has(character)) return m_face;
    for (const char* file : kFallbacks) {
        FontFace* face = FontFace::find(file);
        if (face && face->has(character)) return face;
    }
    return m_face;  // which draws its box for an unknown character
}

const Font::Character& Font::operator[](char32_t character) {
    auto [entry, isNew] = m_characters.try_emplace(character);
    if (FontFace* face = isNew ? faceFor(character) : nullptr) entry->second = {face, face->advanceOf(character)};
    return entry->second;
}

}  // namespace engine
