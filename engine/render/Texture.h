#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {

struct Image;

// Scripts and content name these by number.
enum class PixelFormat { kRGBA8888 = 0, kRGB888 = 1, kA8 = 2, kRGB565 = 3, kRGBA4444 = 6 };

// Pixels in a texture's own format, ready for GL. Packing touches nothing shared, so it may happen on any thread.
struct PackedImage {
    int width = 0, height = 0;
    PixelFormat format = PixelFormat::kRGBA8888;
    std::vector<std::uint8_t> bytes;

    static PackedImage pack(const Image& image, PixelFormat format);
};

// A picture for drawing, one pixel to a point. It goes to GL when it is first drawn, so making one needs no context.
class Texture : public Object {
public:
    Texture(const Image& image, PixelFormat format);
    explicit Texture(PackedImage packed);
    Texture(const Texture&) = delete;
    ~Texture() override;
    static Texture* create(const Image& image, PixelFormat format = getDefaultPixelFormat()) {
        return construct<Texture>(image, format);
    }
    static Texture* create(PackedImage packed) { return construct<Texture>(std::move(packed)); }
    // One of that size whose pixels are still being decoded: `fill` gives them before it is first drawn.
    static Texture* createAwaited(int width, int height, PixelFormat format);
    // The pixels of an awaited texture, of its size and format; a picture that could not be decoded leaves it clear.
    void fill(PackedImage packed);

    static PixelFormat getDefaultPixelFormat();
    static void setDefaultPixelFormat(PixelFormat format);
    // Of all living textures.
    static std::size_t totalBytes();

    int getPixelsWide() const { return m_width; }
    int getPixelsHigh() const { return m_height; }
    Size getContentSize() const { return Size(m_width, m_height); }
    PixelFormat getPixelFormat() const { return m_format; }
    std::size_t getBytes() const;
    // From pixels to texture coordinates; both start at the top left.
    Rect texCoordsOf(const Rect& pixels) const;

    // Linear sampling, the default, or else nearest-neighbour.
    void setSmooth(bool smooth) { m_smooth = smooth; }
    bool isSmooth() const { return m_smooth; }

    // Overwrites a part that lies inside the texture. One that is written before it goes to GL keeps its pixels, and
    // the rows that were written since go up together when it is next bound.
    void write(const Image& part, int x, int y);

    // Binds it to the active texture unit, and returns its GL name.
    unsigned bind(bool repeat = false);
    // Sends the pixels to GL now rather than when it is first drawn.
    void upload();

private:
    int m_width, m_height;
    PixelFormat m_format;
    bool m_smooth = true;
    static constexpr std::pair<int, int> kNoRows{1 << 30, 0};

    unsigned m_name = 0;
    std::vector<std::uint8_t> m_waiting;  // the pixels, until they are in GL or for good once written
    bool m_written = false;
    bool m_awaited = false;
    std::pair<int, int> m_staleRows = kNoRows;  // from the top, the last one excluded
};

}  // namespace engine
