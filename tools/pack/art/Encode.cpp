/*
 * Turns a canvas into bytes, either raw or as PNG or JPEG through SDL_image. Both formats go
 * through encode(), which wraps the raw pixels in a surface and lets the given saver write into a
 * memory stream.
 */
#include <SDL_image.h>

#include <stdexcept>

#include "tools/pack/art/Canvas.h"

namespace art {
namespace {

constexpr int kJpegQuality = 90;

std::string encode(const Canvas& canvas, int (*save)(SDL_Surface*, SDL_RWops*)) {
    // A memory stream cannot grow, so the buffer gets twice the raw size plus room for headers.
    // The surface only borrows `pixels`, which must outlive it.
    std::string pixels = canvas.rgba(), file(pixels.size() * 2 + 4096, '\0');
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), canvas.width(), canvas.height(), 32,
                                                              canvas.width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_RWops* stream = SDL_RWFromMem(file.data(), int(file.size()));
    bool saved = save(surface, stream) == 0;
    // The stream's position is the length written, so it is read before closing.
    file.resize(std::size_t(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    SDL_FreeSurface(surface);
    // Thrown only after both SDL objects are released.
    if (!saved) throw std::runtime_error(fmt::format("cannot encode the picture: {}", IMG_GetError()));
    return file;
}

}  // namespace

std::string Canvas::rgba() const {
    std::string bytes;
    bytes.reserve(m_pixels.size() * 4);
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            Color color = pixel(x, y);
            // Adding 0.5 rounds to nearest: 0.5 becomes 128.
            for (float channel : {color.r, color.g, color.b, color.a}) bytes += char(int(channel * 255 + 0.5f));
        }
    }
    return bytes;
}

std::string Canvas::png() const {
    // The final 0 leaves the stream open for encode() to measure and close.
    return encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::string Canvas::jpeg() const {
    return encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) {
        return IMG_SaveJPG_RW(surface, stream, 0, kJpegQuality);
    });
}

}  // namespace art
