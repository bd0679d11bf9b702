/*
 * Draws text with SDL_ttf and turns it into shapes or pictures. Letters are rendered in white,
 * traced through the canvas's silhouette and scaled back to the size asked for; emoji keep their
 * colours and stay a Canvas. Both go through the same font cache and the same check for missing
 * characters.
 */
#include "tools/pack/art/Type.h"

#include <SDL_ttf.h>

#include <map>
#include <stdexcept>

#include "engine/base/Text.h"

namespace art {
namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/noto/";
constexpr int kEmojiSize = 109;  // the only size that the font holds
// Letters are drawn larger than asked, which keeps their outlines smooth.
constexpr float kOversample = 2;

TTF_Font* openFont(const std::string& name, int size) {
    // The map is not destroyed at exit and its fonts are not closed here, so a returned font can
    // be used again.
    static auto& fonts = *new std::map<std::pair<std::string, int>, TTF_Font*>;
    if (!TTF_WasInit()) TTF_Init();
    // A failed opening leaves a null entry, so the next call tries again.
    TTF_Font*& font = fonts[{name, size}];
    if (!font) {
        font = TTF_OpenFont((kFontFolder + name).c_str(), size);
        if (!font) throw std::runtime_error(fmt::format("cannot open the font {}: {}", name, TTF_GetError()));
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }
    return font;
}

TTF_Font* letterFont(Face face, float size) {
    // The enlarged size is cut to a whole number: 10.3 becomes 20.
    return openFont(face == Face::kSerif ? "NotoSerif-Bold.ttf" : "NotoSans-Bold.ttf", int(size * kOversample));
}

Canvas render(TTF_Font* font, const std::string& line) {
    constexpr char32_t kJoiner = 0x200d, kEmojiStyle = 0xfe0f;
    for (char32_t character : engine::decodeUtf8(line)) {
        // The joiner and the style mark only steer how neighbours are drawn, so the font need not
        // hold them.
        if (character != kJoiner && character != kEmojiStyle && !TTF_GlyphIsProvided32(font, character)) {
            throw std::runtime_error(fmt::format("the font lacks a character of \"{}\"", line));
        }
    }
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255});
    if (!surface) throw std::runtime_error(fmt::format("cannot draw \"{}\": {}", line, TTF_GetError()));
    Canvas canvas(surface->w, surface->h);
    for (int y = 0; y < surface->h; ++y) {
        // Rows are pitch bytes apart, which can be more than the width times four.
        auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<char*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) canvas.blendPixel(x, y, rgb(row[x], float(row[x] >> 24) / 255));
    }
    SDL_FreeSurface(surface);
    return canvas;
}

}  // namespace

Shape text(const std::string& line, float size, Face face) {
    TTF_Font* font = letterFont(face, size);
    Canvas letters = render(font, line);
    Point baseline{0, float(TTF_FontAscent(font))};

    // The margin keeps distances true for outlines and glows.
    float margin = std::ceil(size * kOversample / 4);
    Shape shape = letters.cropped(inset(letters.bounds(), -margin)).silhouette();
    // Baseline and margin are measured in enlarged pixels, so the move has to come before the
    // scaling.
    return shape.moved(-baseline - Point(margin, margin)).scaled(1 / kOversample);
}

float textAdvance(const std::string& line, float size, Face face) {
    int width = 0;
    TTF_SizeUTF8(letterFont(face, size), line.c_str(), &width, nullptr);
    return float(width) / kOversample;
}

Shape centered(const Shape& shape, Point center) { return shape.moved(center - shape.bounds.center()); }

Canvas emoji(const std::string& character) {
    Canvas picture = render(openFont("NotoColorEmoji.ttf", kEmojiSize), character);
    return picture.cropped(picture.paintedBounds());
}

}  // namespace art
