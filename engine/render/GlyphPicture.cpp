#include "engine/render/GlyphPicture.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Color4B whiteOf(int alpha) {
    auto value = static_cast<std::uint8_t>(alpha);
    return {value, value, value, value};
}

int alphaAt(const Image& image, int x, int y) {
    return x >= 0 && x < image.width && y >= 0 && y < image.height ? image.at(x, y).a : 0;
}

// The mean of a box of pixels, whose edges may cut through some.
Color4B meanOf(const Image& image, float left, float top, float right, float bottom) {
    Color4F sum;
    for (int y = top; y < std::min<float>(bottom, image.height); ++y) {
        for (int x = left; x < std::min<float>(right, image.width); ++x) {
            float share = (std::min<float>(right, x + 1) - std::max<float>(left, x)) *
                          (std::min<float>(bottom, y + 1) - std::max<float>(top, y));
            Color4B pixel = image.at(x, y);
            sum = {sum.r + pixel.r * share, sum.g + pixel.g * share, sum.b + pixel.b * share, sum.a + pixel.a * share};
        }
    }
    auto mean = [area = (right - left) * (bottom - top)](float total) { return std::uint8_t(total / area + 0.4f); };
    return {mean(sum.r), mean(sum.g), mean(sum.b), mean(sum.a)};
}

// Lowers each cell to its distance in pixels from the nearest low one, in one sweep each way: a cell takes the least
// of itself and of its neighbours already swept, each plus the step to it. The cells lie in a frame of far ones,
// `kMargin` wide, which lowers nothing, so that no step needs a test of the edges; and the steps from the row swept
// before go along a whole row at once.
constexpr int kMarginX = 4, kMarginY = 1;

void spreadDistances(std::vector<float>& cells, int width, int height) {
    struct Step {
        int x;
        float length = std::hypot(float(x) / GlyphPicture::kColumnsPerPixel, 1.0f);
    };
    static const Step kFromRowBefore[] = {{0}, {-1}, {1}, {-2}, {2}, {-4}, {4}};
    constexpr float kAlongRow = 1.0f / GlyphPicture::kColumnsPerPixel;
    const int stride = width + 2 * kMarginX;
    // The second sweep goes from the end, each step turned round.
    for (int direction : {1, -1}) {
        for (int row = 0; row < height; ++row) {
            const int y = direction > 0 ? row : height - 1 - row;
            float* line = cells.data() + (y + kMarginY) * stride + kMarginX;
            const float* before = line - direction * stride;
            for (const Step& step : kFromRowBefore) {
                const float* from = before + direction * step.x;
                for (int x = 0; x < width; ++x) line[x] = std::min(line[x], from[x] + step.length);
            }
            if (direction > 0) {
                for (int x = 0; x < width; ++x) line[x] = std::min(line[x], line[x - 1] + kAlongRow);
            } else {
                for (int x = width - 1; x >= 0; --x) line[x] = std::min(line[x], line[x + 1] + kAlongRow);
            }
        }
    }
}

}  // namespace

GlyphPicture GlyphPicture::ofInk(const Image& line, int penColumn, int baselineRow) {
    int left = line.width, right = -1, top = line.height, bottom = -1;
    for (int y = 0; y < line.height; ++y) {
        for (int x = 0; x < line.width; ++x) {
            if (line.at(x, y).a == 0) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = y;
        }
    }
    if (right < 0) return {};

    // Each column is averaged with its neighbour, to cover a whole pixel.
    Image image(right - left + 2, bottom - top + 1);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            image.at(x, y) = whiteOf((alphaAt(line, left + x - 1, top + y) + alphaAt(line, left + x, top + y)) / 2);
        }
    }
    return {std::move(image), penColumn - left, baselineRow - top};
}

GlyphPicture GlyphPicture::ofColor(const Image& picture, float width, float top) {
    float step = picture.width / width, columnStep = step / kColumnsPerPixel;
    Image image(std::ceil(picture.width / columnStep), std::ceil(picture.height / step));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            image.at(x, y) = meanOf(picture, x * columnStep, y * step, x * columnStep + step, (y + 1) * step);
        }
    }
    return {std::move(image), 0, static_cast<int>(std::lround(top))};
}

GlyphPicture GlyphPicture::grown(float spread, float blur) const {
    if (image.pixels.empty()) return {};
    int rows = std::ceil(spread + blur), columns = rows * kColumnsPerPixel;
    Image result(image.width + 2 * columns, image.height + 2 * rows);

    // A partly covered cell counts as that much short of the ink.
    constexpr float kFar = 1e6f;
    const int stride = result.width + 2 * kMarginX;
    std::vector<float> distances(std::size_t(stride) * (result.height + 2 * kMarginY), kFar);
    for (int y = 0; y < image.height; ++y) {
        const Color4B* ink = &image.at(0, y);
        float* cell = distances.data() + (y + rows + kMarginY) * stride + kMarginX + columns;
        for (int x = 0; x < image.width; ++x) {
            if (ink[x].a) cell[x] = 1 - ink[x].a / 255.0f;
        }
    }
    spreadDistances(distances, result.width, result.height);
    for (int y = 0; y < result.height; ++y) {
        const float* cell = distances.data() + (y + kMarginY) * stride + kMarginX;
        std::transform(cell, cell + result.width, &result.at(0, y), [=](float distance) {
            float cover = std::clamp(1 - (distance - spread) / (1 + blur), 0.0f, 1.0f);
            return whiteOf(std::lround(255 * (blur > 0 ? cover * cover : cover)));
        });
    }
    return {std::move(result), penColumn + columns, baselineRow + rows};
}

}  // namespace engine
