#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

// Premultiplied pixels, top row first. A plain value: everything here is safe on any thread.
struct Image {
    static constexpr int kMaxSide = 8192;

    int width = 0, height = 0;
    std::vector<Color4B> pixels;

    Image() = default;
    Image(int width, int height, Color4B fill = {})
        : width(width), height(height), pixels(std::size_t(width) * height, fill) {}

    // PNG or JPEG, told apart by content. Nothing, and nothing logged, for other or damaged bytes.
    static std::optional<Image> decode(std::string_view bytes);
    // Finds the file along the search paths; logs an error when it is missing or damaged.
    static std::optional<Image> load(const std::string& file);
    // The width and height that a PNG or JPEG's header gives, read without decoding; nothing for other bytes.
    static std::optional<std::pair<int, int>> measure(std::string_view bytes);

    std::string encodePng() const;
    [[nodiscard]] bool savePng(const std::string& path) const;

    Color4B& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Color4B& at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    void flipVertically();
};

}  // namespace engine
