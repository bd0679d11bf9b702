/*
 * Turns PNG and JPEG bytes into premultiplied pixels and back again. On the way in, the decoded
 * SDL surface passes to takeSurface, which frees it after copying its rows out. On the way out the
 * premultiplying is undone and the PNG is gathered in a string before any file is touched.
 * Decoding and measuring hold to the same largest side, and failure shows as an empty optional or
 * string.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

#include "engine/base/FileUtils.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Surface.h"

namespace engine {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The library would otherwise start each codec at its first use, which is not safe on two threads.
void startCodecs() { [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

// Undoes the premultiplying, rounding to nearest: a channel of 64 at alpha 128 gives (64 * 255 +
// 64) / 128 = 128. The cap keeps a channel brighter than its alpha from wrapping round in the
// byte, and the test of zero avoids a division by it.
Color4B straightened(Color4B pixel) {
    if (pixel.a == 0) return {};
    auto scale = [&](int channel) { return std::uint8_t(std::min(255, (channel * 255 + pixel.a / 2) / pixel.a)); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

// A JPEG's pixels, which need neither a conversion nor premultiplying.
Image opaqueOf(const SDL_Surface& surface) {
    Image image(surface.w, surface.h);
    for (int y = 0; y < image.height; ++y) {
        // Rows start `pitch` bytes apart, which may be more than three times the width.
        const auto* from = static_cast<const std::uint8_t*>(surface.pixels) + std::size_t(y) * surface.pitch;
        for (Color4B* to = &image.at(0, y); to != &image.at(0, y) + image.width; ++to, from += 3)
            *to = {from[0], from[1], from[2], 255};
    }
    return image;
}

// SDL expects the number of items written, not of bytes, so `count` reports full success.
size_t appendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

}  // namespace

// Owns `surface` from here on, so it is freed on every way out; null gives nothing.
std::optional<Image> takeSurface(SDL_Surface* surface) {
    SurfacePtr source(surface, SDL_FreeSurface);
    if (!source || source->w > Image::kMaxSide || source->h > Image::kMaxSide) return {};
    if (source->format->format == SDL_PIXELFORMAT_RGB24) return opaqueOf(*source);
    if (source->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion runs before `reset` frees the old surface, so `surface` is still alive
        // while it is read.
        source.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
        if (!source) return {};
    }
    Image image(source->w, source->h);
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<const Color4B*>(static_cast<const char*>(source->pixels) + y * source->pitch);
        std::transform(row, row + image.width, image.pixels.begin() + y * image.width,
                       [](Color4B pixel) { return pixel.a == 255 ? pixel : premultiplied(pixel.rgb(), pixel.a); });
    }
    return image;
}

std::optional<Image> Image::decode(std::string_view bytes) {
    startCodecs();
    // The stream reads `bytes` in place, so they must stay alive until it is closed. The format
    // tests below put it back where it stood, so the loader starts at the first byte.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return {};
    // The JPEG decoder fills a cut picture with grey, so its end marker is looked for here.
    SDL_Surface* surface = IMG_isPNG(stream)                                  ? IMG_LoadPNG_RW(stream)
                           : IMG_isJPG(stream) && bytes.ends_with("\xFF\xD9") ? IMG_LoadJPG_RW(stream)
                                                                              : nullptr;
    SDL_RWclose(stream);
    return takeSurface(surface);
}

std::optional<Image> Image::load(const std::string& file) {
    auto bytes = FileUtils::shared().getFileData(file);
    auto image = bytes ? decode(*bytes) : std::nullopt;
    if (!image) logError("picture {} is {}", file, bytes ? "damaged" : "missing");
    return image;
}

namespace {

// Does not check the length, so callers first make sure that `at + size` lies within the bytes.
// The bytes 0x01 0x02 give 258.
unsigned bigEndian(std::string_view bytes, std::size_t at, int size) {
    unsigned value = 0;
    for (int i = 0; i < size; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Compares while still unsigned, so a four-byte side too large for an int is refused before it is
// narrowed.
std::optional<std::pair<int, int>> sideChecked(unsigned width, unsigned height) {
    if (width == 0 || height == 0 || width > Image::kMaxSide || height > Image::kMaxSide) return {};
    return std::pair<int, int>(width, height);
}

}  // namespace

std::optional<std::pair<int, int>> Image::measure(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1a\n") && bytes.size() >= 24 && bytes.substr(12, 4) == "IHDR")
        return sideChecked(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
    if (!bytes.starts_with("\xff\xd8")) return {};
    // The segments up to the frame's header, which holds the height and then the width.
    for (std::size_t at = 2; at + 9 <= bytes.size();) {
        if (static_cast<unsigned char>(bytes[at]) != 0xff) return {};
        unsigned marker = static_cast<unsigned char>(bytes[at + 1]);
        // A marker may be preceded by any number of 0xff fill bytes, passed over one at a time.
        if (marker == 0xff) {
            ++at;
            continue;
        }
        // 0xc4, 0xc8 and 0xcc lie in the range of frame markers but do not start a frame.
        bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) return sideChecked(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2));
        // A segment's length counts its own two bytes but not the marker's: a length of 16 moves
        // on by 18.
        at += 2 + bigEndian(bytes, at + 2, 2);
    }
    return {};
}

std::string Image::encodePng() const {
    startCodecs();
    std::vector<Color4B> straight(pixels.size());
    std::ranges::transform(pixels, straight.begin(), straightened);
    // The surface borrows the memory of `straight`, which is declared first and so outlives it.
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);

    std::string bytes;
    SDL_RWops stream{};
    stream.write = appendToString;
    stream.hidden.unknown.data1 = &bytes;
    return surface && IMG_SavePNG_RW(surface.get(), &stream, 0) == 0 ? bytes : std::string();
}

bool Image::savePng(const std::string& path) const {
    std::string bytes = encodePng();
    return !bytes.empty() && writeFileAtomically(path, bytes);
}

void Image::flipVertically() {
    // The middle row of an odd height stays put: of 5 rows, 0 swaps with 4 and 1 with 3.
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(&at(0, y), &at(0, y) + width, &at(0, height - 1 - y));
}

}  // namespace engine
