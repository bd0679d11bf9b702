#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {

struct Image;

// Scripts and content name these by number.
enum class PixelFormat { kRGBA8888 = 0, kRGB888 = 1, kA8 = 2, kRGB565 = 3, kRGBA4444 = 6 };

// A picture for drawing, one pixel to a point. It goes to GL when it is first drawn, so making one needs no context.
class Texture : public Object {
public:
    Texture(const Image& image, PixelFormat format);
    Texture(const Texture&) = delete;
    ~Texture() override;
    static Texture* create(const Image& image, PixelFormat format = getDefaultPixelFormat()) {
        return construct<Texture>(image, format);
    }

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

    // Overwrites a part that lies inside the texture.
    void write(const Image& part, int x, int y);

    // Binds it to the active texture unit, and returns its GL name.
    unsigned bind(bool repeat = false);

private:
    int m_width, m_height;
    PixelFormat m_format;
    bool m_smooth = true;
    unsigned m_name = 0;
    std::vector<std::uint8_t> m_waiting;  // the pixels, until they are in GL
};

}  // namespace engine
