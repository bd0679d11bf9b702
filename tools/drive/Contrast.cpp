#include "tools/drive/Contrast.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "tools/drive/Inspect.h"

namespace drive {
namespace {

constexpr int kChanged = 24;  // of the three channels together, what tells a pixel that the node paints

double luminance(engine::Color4B pixel) {
    auto linear = [](std::uint8_t channel) {
        double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(pixel.r) + 0.7152 * linear(pixel.g) + 0.0722 * linear(pixel.b);
}

double ratio(double one, double other) { return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05); }

// Of the most opaque of the node's leaves, which are what it draws.
double opacityWithin(engine::Node* node) {
    double most = -1;
    for (engine::Node* child : node->getChildren()) {
        if (child->isVisible()) most = std::max(most, opacityWithin(child));
    }
    return most < 0 ? node->getDisplayedOpacity() / 255.0 : most;
}

Reading measure(const engine::Image& with, const engine::Image& without, const engine::Rect& area) {
    const engine::Size window = engine::Director::shared()->getWinSize();
    const double sx = with.width / window.width, sy = with.height / window.height;
    const int left = std::max(0, int(area.minX() * sx)), right = std::min(with.width, int(std::ceil(area.maxX() * sx)));
    const int top = std::max(0, int(with.height - area.maxY() * sy)),
              bottom = std::min(with.height, int(std::ceil(with.height - area.minY() * sy)));
    std::vector<double> painted;
    double paintedSum = 0, behindSum = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const engine::Color4B one = with.pixels[std::size_t(y) * with.width + x];
            const engine::Color4B other = without.pixels[std::size_t(y) * with.width + x];
            if (std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b) < kChanged) continue;
            painted.push_back(luminance(one));
            paintedSum += painted.back();
            behindSum += luminance(other);
        }
    }
    Reading reading;
    if (painted.empty()) return reading;
    const double count = double(painted.size());
    std::ranges::sort(painted);
    const double light = painted[std::size_t(count * 0.9)], dark = painted[std::size_t(count * 0.1)];
    reading.contrast = std::max(ratio(paintedSum / count, behindSum / count), ratio(light, dark));
    return reading;
}

}  // namespace

std::vector<Reading> readings(const std::vector<engine::Node*>& nodes) {
    engine::Director* director = engine::Director::shared();
    const engine::Image with = director->captureFrame();
    std::vector<std::optional<engine::Rect>> areas;
    for (engine::Node* node : nodes) areas.push_back(visibleArea(node));
    for (engine::Node* node : nodes) node->setVisible(false);
    const engine::Image without = director->captureFrame();
    for (engine::Node* node : nodes) node->setVisible(true);
    std::vector<Reading> found;
    for (std::size_t each = 0; each < nodes.size(); ++each) {
        Reading reading = areas[each] ? measure(with, without, *areas[each]) : Reading{};
        reading.opacity = areas[each] ? opacityWithin(nodes[each]) : 0;
        found.push_back(reading);
    }
    return found;
}

}  // namespace drive
