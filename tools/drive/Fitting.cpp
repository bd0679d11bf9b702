#include "tools/drive/Fitting.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

#include "components/BaseLayer.h"
#include "engine/scene/Director.h"
#include "engine/widget/Menu.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/TtfLabel.h"
#include "tools/drive/Inspect.h"

namespace drive {
namespace {

using engine::Rect;

constexpr float kSizeTolerance = 0.5f;
// The share of its font's size below which a name of a size group should have taken a second line.
constexpr float kGroupShare = 0.8f;
// The room that a text keeps from the edges of the picture that frames it: across, in parts of its size, and in
// parts of the frame's width; above and below its lines, which hold their own leading, in parts of its size.
constexpr float kMarginAcross = 0.25f, kWidestShare = 0.9f, kMarginAbove = 0.05f;
// The room between two texts side by side, in parts of the larger's size: less, and they read as one.
constexpr float kApartAcross = 0.5f;

Rect toWorldBox(const Node* node, const Rect& box) { return node->nodeToWorldTransform().apply(box); }

struct Text {
    engine::TtfLabel* label;
    float size;  // in points on the screen
    float own;   // that which it would take by itself, out of its size group
    float font;  // its font's size
};

struct Kind {
    std::string way;  // as the faults name it
    std::vector<Text> texts;
};

float onScreen(const engine::TtfLabel* label, float size) {
    const engine::AffineTransform toWorld = label->nodeToWorldTransform();
    return size * std::hypot(toWorld.c, toWorld.d);
}

// The way from the game's class that holds the label to it, by names or classes, and its place among its parent's
// children where it has no name of its own; so the same label of each cell of a list, or of each tab of a strip, goes
// the same way.
std::string wayTo(const engine::TtfLabel* label) {
    std::string way;
    for (const Node* node = label; node->getParent(); node = node->getParent()) {
        const Node* parent = node->getParent();
        // The place of an unnamed node among its parent's children tells apart the lines of one panel, but not the
        // cells of a list or the items of a menu, which are of one kind.
        const bool repeats = dynamic_cast<const engine::Menu*>(parent) ||
                             (parent->getParent() && dynamic_cast<const engine::ScrollView*>(parent->getParent()));
        // The game's class that holds it counts by its class, whatever member it is of its own holder.
        const bool holder = node != label && !isEngineClass(node);
        std::string step = node->getName().empty() || holder ? className(node) : node->getName();
        if (node->getName().empty() && !repeats && !holder) {
            int place = 0;
            for (Node* sibling : parent->getChildren()) {
                if (sibling == node) break;
                ++place;
            }
            step += "#" + std::to_string(place);
        }
        way = step + (way.empty() ? "" : "/" + way);
        if (holder) break;
    }
    return way;
}

// A label's kind: its way, on one page (the screen, popup or view that holds it), at one font size, since a caption of
// another size is of another kind of button.
std::string kindOf(const engine::TtfLabel* label, const std::string& way) {
    const Node* page = label;
    while (page->getParent() && !dynamic_cast<const BaseLayer*>(page)) page = page->getParent();
    return fmt::format("{} {} {:.1f}", static_cast<const void*>(page), way, onScreen(label, label->getFontSize()));
}

}  // namespace

std::vector<std::string> fittingFaults() {
    const engine::Size window = engine::Director::shared()->getWinSize();
    std::vector<Node*> nodes = nodesOnStage();
    std::vector<std::string> faults;
    std::map<std::string, Kind> kinds;
    for (std::size_t at = 0; at < nodes.size(); ++at) {
        auto* label = dynamic_cast<engine::TtfLabel*>(nodes[at]);
        if (!label || textOf(label).value_or("").empty()) continue;
        const std::optional<Rect> ink = inkedArea(label);
        if (!ink) continue;
        // A text that its list cuts off is still moving into view.
        const bool whole = label->getInkBox() && toWorldBox(label, *label->getInkBox()) == *ink;
        const float size = onScreen(label, label->getFittedSize());
        // A name of three words or more set smaller into a word a line, more lines than its box holds at its size,
        // stands in too narrow a box.
        const std::string words = textOf(label).value_or("");
        const auto count = std::ranges::count(words, ' ') + 1;
        const float font = label->getFontSize(), box = label->getDimensions().height;
        const float held = box > 0
                               ? std::max(1.0f, std::floor((box - font) / engine::TtfLabel::lineHeightFor(font) + 1))
                               : float(count);
        const long lines =
            label->getInkBox()
                ? std::lround(label->getInkBox()->size.height / engine::TtfLabel::lineHeightFor(label->getFittedSize()))
                : 0;
        if (count >= 3 && words.find('\n') == std::string::npos && lines >= count && float(lines) > held) {
            faults.push_back(fmt::format("\"{}\" ({:.0f},{:.0f} {:.0f}x{:.0f}) is broken into a word a line", words,
                                         ink->origin.x, ink->origin.y, ink->size.width, ink->size.height));
        }
        const std::string way = wayTo(label);
        Kind& kind = kinds[kindOf(label, way)];
        kind.way = way;
        kind.texts.push_back(
            {label, size, onScreen(label, label->getOwnFittedSize()), onScreen(label, label->getFontSize())});

        // The picture that frames it: the last drawn before it that holds the middle of its lines and is not much
        // taller than they are.
        for (std::size_t under = at; whole && under-- > 0;) {
            Node* picture = nodes[under];
            if (!isPicture(picture)) continue;
            const std::optional<Rect> box = visibleArea(picture);
            if (!box || !box->containsPoint(ink->center())) continue;
            if (*box != picture->worldBoundingBox()) break;
            // A text wider than the picture lies over it, as a caption over an icon, and is not framed by it.
            if (box->size.height > ink->size.height * 3 || box->size.width >= window.width ||
                box->size.width < ink->size.width)
                break;
            const float across = std::min(ink->minX() - box->minX(), box->maxX() - ink->maxX());
            const float above = std::min(ink->minY() - box->minY(), box->maxY() - ink->maxY());
            if (across < kMarginAcross * size || ink->size.width > kWidestShare * box->size.width ||
                above < kMarginAbove * size) {
                faults.push_back(fmt::format(
                    "\"{}\" ({:.0f},{:.0f} {:.0f}x{:.0f}) fills its frame {} ({:.0f},{:.0f} "
                    "{:.0f}x{:.0f}): {:.0f} points across, {:.0f} above and below",
                    *textOf(label), ink->origin.x, ink->origin.y, ink->size.width, ink->size.height, describe(picture),
                    box->origin.x, box->origin.y, box->size.width, box->size.height, across, above));
            }
            break;
        }
    }
    for (const auto& [key, kind] : kinds) {
        const auto [smallest, largest] = std::ranges::minmax_element(kind.texts, {}, &Text::size);
        if (largest->size - smallest->size > kSizeTolerance) {
            faults.push_back(fmt::format("\"{}\" is set in {:.1f} points, its sibling \"{}\" in {:.1f} ({})",
                                         *textOf(smallest->label), smallest->size, *textOf(largest->label),
                                         largest->size, kind.way));
        }
        // A long name takes a second line rather than set its siblings much smaller to fit it.
        const auto pulled =
            std::ranges::max_element(kind.texts, {}, [](const Text& text) { return text.own - text.size; });
        const auto tightest = std::ranges::min_element(kind.texts, {}, &Text::own);
        if (pulled->own - pulled->size > kSizeTolerance && pulled->size < kGroupShare * pulled->font - kSizeTolerance) {
            faults.push_back(fmt::format(
                "\"{}\" is set in {:.1f} points to match its sibling \"{}\", and fits in {:.1f} itself ({})",
                *textOf(pulled->label), pulled->size, *textOf(tightest->label), pulled->own, kind.way));
        }
    }
    return faults;
}

std::vector<std::string> crowdingFaults() {
    struct Shown {
        engine::TtfLabel* label;
        Rect ink;
        float size;
    };
    std::vector<Shown> shown;
    for (Node* node : nodesOnStage()) {
        auto* label = dynamic_cast<engine::TtfLabel*>(node);
        if (!label || textOf(label).value_or("").empty()) continue;
        if (const std::optional<Rect> ink = inkedArea(label)) {
            shown.push_back({label, *ink, onScreen(label, label->getFittedSize())});
        }
    }
    std::vector<std::string> faults;
    for (std::size_t first = 0; first < shown.size(); ++first) {
        for (std::size_t second = first + 1; second < shown.size(); ++second) {
            const Shown& a = shown[first];
            const Shown& b = shown[second];
            const float across = std::max(a.ink.minX(), b.ink.minX()) - std::min(a.ink.maxX(), b.ink.maxX());
            const float above = std::max(a.ink.minY(), b.ink.minY()) - std::min(a.ink.maxY(), b.ink.maxY());
            // Lines one over the other need only not touch; lines side by side keep a gap between their words.
            if (above >= 0 || across >= kApartAcross * std::max(a.size, b.size)) continue;
            faults.push_back(fmt::format(
                "\"{}\" ({:.0f},{:.0f} {:.0f}x{:.0f}) touches \"{}\" ({:.0f},{:.0f} "
                "{:.0f}x{:.0f}): {:.0f} points apart",
                *textOf(a.label), a.ink.origin.x, a.ink.origin.y, a.ink.size.width, a.ink.size.height, *textOf(b.label),
                b.ink.origin.x, b.ink.origin.y, b.ink.size.width, b.ink.size.height, std::max(across, 0.0f)));
        }
    }
    return faults;
}

}  // namespace drive
