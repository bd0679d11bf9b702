#include "tools/drive/Contrast.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "engine/render/Image.h"
#include "engine/render/View.h"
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

// The frame's whole pixels that an area of design points touches, from the top left; empty outside the frame.
struct Pixels {
    int left = 0, top = 0, right = 0, bottom = 0;

    static Pixels of(const engine::Rect& area) {
        const engine::Size frame = engine::View::shared().getFrameSize(),
                           window = engine::Director::shared()->getWinSize();
        const double sx = frame.width / window.width, sy = frame.height / window.height;
        const int width = int(frame.width), height = int(frame.height);
        return {std::max(0, int(area.minX() * sx)), std::max(0, int(height - area.maxY() * sy)),
                std::min(width, int(std::ceil(area.maxX() * sx))),
                std::min(height, int(std::ceil(height - area.minY() * sy)))};
    }
    bool isEmpty() const { return right <= left || bottom <= top; }
    long count() const { return isEmpty() ? 0 : long(right - left) * (bottom - top); }
    Pixels with(const Pixels& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    engine::Rect rect() const { return {float(left), float(top), float(right - left), float(bottom - top)}; }
};

// `with` and `without` hold the pixels of `painted`, a part of the frame that covers `area`.
Reading measure(const engine::Image& with, const engine::Image& without, const Pixels& painted, const Pixels& area) {
    std::vector<double> lit;
    double litSum = 0, behindSum = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const std::size_t at = std::size_t(y - painted.top) * with.width + (x - painted.left);
            const engine::Color4B one = with.pixels[at], other = without.pixels[at];
            if (std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b) < kChanged) continue;
            lit.push_back(luminance(one));
            litSum += lit.back();
            behindSum += luminance(other);
        }
    }
    Reading reading;
    if (lit.empty()) return reading;
    const double count = double(lit.size());
    std::ranges::sort(lit);
    const double light = lit[std::size_t(count * 0.9)], dark = lit[std::size_t(count * 0.1)];
    reading.contrast = std::max(ratio(litSum / count, behindSum / count), ratio(light, dark));
    return reading;
}

// The readings of the frame on show, by node, and the look that they are of.
std::map<engine::Node*, Reading> kept;
unsigned long keptLook = 0;

}  // namespace

std::vector<Reading> readings(const std::vector<engine::Node*>& nodes) {
    engine::Director* director = engine::Director::shared();
    if (keptLook != currentLook()) kept.clear();
    keptLook = currentLook();

    // The parts of the frame to paint: each node's own, those of nodes near one another joined where that paints
    // fewer pixels than two parts would twice over, since each part costs a visit of the scene besides its pixels.
    std::vector<engine::Node*> unread;
    std::vector<Pixels> areas;
    std::vector<std::pair<Pixels, std::vector<std::size_t>>> parts;
    for (engine::Node* node : nodes) {
        if (kept.contains(node) || std::ranges::find(unread, node) != unread.end()) continue;
        const std::optional<engine::Rect> visible = visibleArea(node);
        const Pixels area = visible ? Pixels::of(*visible) : Pixels{};
        unread.push_back(node);
        areas.push_back(area);
        kept[node] = Reading{.opacity = visible ? opacityWithin(node) : 0};
        if (area.isEmpty()) continue;
        auto near = std::ranges::find_if(parts, [&](const auto& part) {
            return part.first.with(area).count() <= 2 * (part.first.count() + area.count());
        });
        if (near == parts.end()) {
            parts.push_back({area, {unread.size() - 1}});
        } else {
            near->first = near->first.with(area);
            near->second.push_back(unread.size() - 1);
        }
    }
    for (const auto& [part, members] : parts) {
        const engine::Image with = director->captureFrame(part.rect());
        for (engine::Node* node : unread) node->setVisible(false);
        const engine::Image without = director->captureFrame(part.rect());
        for (engine::Node* node : unread) node->setVisible(true);
        for (std::size_t member : members) {
            const double opacity = kept[unread[member]].opacity;
            kept[unread[member]] = measure(with, without, part, areas[member]);
            kept[unread[member]].opacity = opacity;
        }
    }
    std::vector<Reading> found;
    for (engine::Node* node : nodes) found.push_back(kept[node]);
    return found;
}

}  // namespace drive
