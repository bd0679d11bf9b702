/*
 * Packs pictures into a GL pixel format and moves the bytes into a GL texture on first use. A
 * texture starts with its bytes in memory and no GL name; bind runs upload, which makes the GL
 * texture and drops the bytes unless write has changed them. From then on, write goes into the
 * kept bytes and marks rows for the next upload, or straight to GL when no bytes were kept. An
 * awaited texture has no bytes until fill, which upload brings about through
 * TextureCache::finishAwaited.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

PixelFormat defaultFormat = PixelFormat::kRGBA8888;
// The sum of getBytes over living textures. Size and format are fixed at construction, so the
// destructor takes off exactly what was added; an awaited texture counts before it has pixels.
std::size_t livingBytes = 0;

struct Storage {
    int bytes;
    GLenum format, type;
};

Storage storageOf(PixelFormat format) {
    switch (format) {
    case PixelFormat::kRGB888: return {3, GL_RGB, GL_UNSIGNED_BYTE};
    case PixelFormat::kRGB565: return {2, GL_RGB, GL_UNSIGNED_SHORT_5_6_5};
    case PixelFormat::kA8: return {1, GL_ALPHA, GL_UNSIGNED_BYTE};
    case PixelFormat::kRGBA4444: return {2, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4};
    default: return {4, GL_RGBA, GL_UNSIGNED_BYTE};
    }
}

// Ordered dithering keeps gradients from banding in the 16-bit formats: each pixel's channels are cut under one of
// 16 thresholds, by its place in a 4 by 4 pattern.
constexpr int kPattern[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
using CutTable = std::array<std::array<std::uint8_t, 256>, 16>;

// Each channel value cut to that many bits, under each threshold.
template <int kBits>
const CutTable& cuts() {
    // Made at the first call; C++ lets one thread build a static while others wait, and packing
    // may run on several.
    static const CutTable table = [] {
        CutTable made{};
        for (int level = 0; level < 16; ++level) {
            for (int channel = 0; channel < 256; ++channel) {
                // For 5 bits, a channel of 100 comes to 3100 / 255, about 12.2: thresholds 0 to 12
                // give 12, and 13 to 15 give 13. The offset runs from 8 to 248, below 255, so 0
                // stays 0 and 255 gives 31 under every threshold.
                made[level][channel] = std::uint8_t((channel * ((1 << kBits) - 1) + level * 16 + 8) / 255);
            }
        }
        return made;
    }();
    return table;
}

template <class Pack>
void pack16(const Image& image, std::uint8_t* out, Pack pack) {
    for (int y = 0; y < image.height; ++y) {
        const int* levels = kPattern[y & 3];
        const Color4B* row = image.pixels.data() + std::size_t(y) * image.width;
        for (int x = 0; x < image.width; ++x, out += sizeof(std::uint16_t)) {
            const std::uint16_t packed = pack(row[x], levels[x & 3]);
            std::memcpy(out, &packed, sizeof packed);
        }
    }
}

std::vector<std::uint8_t> convert(const Image& image, PixelFormat format) {
    int size = storageOf(format).bytes;
    if (size == sizeof(Color4B)) {
        auto* first = reinterpret_cast<const std::uint8_t*>(image.pixels.data());
        return {first, first + image.pixels.size() * size};
    }
    std::vector<std::uint8_t> bytes(image.pixels.size() * size);
    std::uint8_t* out = bytes.data();
    if (format == PixelFormat::kRGB565) {
        pack16(image, out, [&five = cuts<5>(), &six = cuts<6>()](Color4B pixel, int level) {
            return std::uint16_t(five[level][pixel.r] << 11 | six[level][pixel.g] << 5 | five[level][pixel.b]);
        });
    } else if (format == PixelFormat::kRGBA4444) {
        pack16(image, out, [&four = cuts<4>()](Color4B pixel, int level) {
            // The four channels go through the same row of cuts, which does not fall as the value
            // rises, so a colour that is not above its alpha stays so.
            return std::uint16_t(four[level][pixel.r] << 12 | four[level][pixel.g] << 8 | four[level][pixel.b] << 4 |
                                 four[level][pixel.a]);
        });
    } else {
        for (Color4B pixel : image.pixels) {
            if (format == PixelFormat::kA8) {
                *out = pixel.a;
            } else {
                std::memcpy(out, &pixel, 3);
            }
            out += size;
        }
    }
    return bytes;
}

}  // namespace

PackedImage PackedImage::pack(const Image& image, PixelFormat format) {
    return {image.width, image.height, format, convert(image, format)};
}

Texture::Texture(const Image& image, PixelFormat format) : Texture(PackedImage::pack(image, format)) {}

Texture::Texture(PackedImage packed)
    : m_width(packed.width), m_height(packed.height), m_format(packed.format), m_waiting(std::move(packed.bytes)) {
    livingBytes += getBytes();
}

Texture* Texture::createAwaited(int width, int height, PixelFormat format) {
    Texture* texture = construct<Texture>(PackedImage{width, height, format, {}});
    texture->m_awaited = true;
    return texture;
}

void Texture::fill(PackedImage packed) {
    // Later calls, and calls on a texture that was not awaited, change nothing.
    if (!std::exchange(m_awaited, false)) return;
    if (packed.width == m_width && packed.height == m_height && packed.format == m_format) {
        m_waiting = std::move(packed.bytes);
    } else {
        // Zeros are clear where the format has alpha and black where it has none.
        m_waiting.assign(getBytes(), 0);
    }
}

Texture::~Texture() {
    livingBytes -= getBytes();
    if (m_name) glDeleteTextures(1, &m_name);
}

PixelFormat Texture::getDefaultPixelFormat() { return defaultFormat; }
void Texture::setDefaultPixelFormat(PixelFormat format) { defaultFormat = format; }
std::size_t Texture::totalBytes() { return livingBytes; }

std::size_t Texture::getBytes() const { return std::size_t(m_width) * m_height * storageOf(m_format).bytes; }

Rect Texture::texCoordsOf(const Rect& pixels) const {
    return {pixels.minX() / m_width, pixels.minY() / m_height, pixels.size.width / m_width,
            pixels.size.height / m_height};
}

void Texture::write(const Image& part, int x, int y) {
    Storage storage = storageOf(m_format);
    std::vector<std::uint8_t> bytes = convert(part, m_format);
    // No bytes here means that GL has them or, for an awaited texture, that bind fetches and
    // uploads them first.
    if (m_waiting.empty()) {
        bind();
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, part.width, part.height, storage.format, storage.type, bytes.data());
        return;
    }
    std::size_t rowSize = std::size_t(part.width) * storage.bytes;
    for (int row = 0; row < part.height; ++row) {
        std::memcpy(&m_waiting[(std::size_t(y + row) * m_width + x) * storage.bytes], &bytes[row * rowSize], rowSize);
    }
    m_written = true;
    // One band covers separate writes: rows 2 to 4 and 10 to 12, ends excluded, become 2 to 12.
    m_staleRows = {std::min(m_staleRows.first, y), std::max(m_staleRows.second, y + part.height)};
}

void Texture::upload() {
    if (m_awaited) TextureCache::shared()->finishAwaited();
    Storage storage = storageOf(m_format);
    if (m_name) {
        // Rows go stale only when write found bytes in memory, and those are kept from then on, so
        // there is something to send from below.
        auto [top, bottom] = std::exchange(m_staleRows, kNoRows);
        if (top >= bottom) return;
        glBindTexture(GL_TEXTURE_2D, m_name);
        // Rows are packed without padding: 5 pixels of 3 bytes take 15 bytes, where GL's default
        // alignment of 4 expects 16.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, m_width, bottom - top, storage.format, storage.type,
                        &m_waiting[std::size_t(top) * m_width * storage.bytes]);
        return;
    }
    glGenTextures(1, &m_name);
    glBindTexture(GL_TEXTURE_2D, m_name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, storage.format, m_width, m_height, 0, storage.format, storage.type,
                 m_waiting.data());
    m_staleRows = kNoRows;
    // Assigning a new vector gives the memory back, which clear would not.
    if (!m_written) m_waiting = std::vector<std::uint8_t>();
}

unsigned Texture::bind(bool repeat) {
    upload();
    glBindTexture(GL_TEXTURE_2D, m_name);
    GLint filter = m_smooth ? GL_LINEAR : GL_NEAREST, wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // GL's default minifying filter wants mipmaps, and upload fills level 0 alone.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return m_name;
}

}  // namespace engine
