#include "scenes/game/tutorials/steps/GuidePlace.h"

#include <algorithm>
#include <vector>

#include "armature/Armature.h"
#include "components/DClippingNode.h"
#include "components/DesignSize.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/widget/Label.h"
#include "engine/widget/RichText.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Sprite.h"
#include "engine/widget/TtfLabel.h"

namespace guide {
namespace {

using engine::Node;
using engine::Rect;

constexpr float kSmallest = 16;     // a side below this is a speck
constexpr float kStep = 4;          // between two heights tried
constexpr int kOverPointed = 1000;  // never over the spot or the hand, while any height leaves them free
constexpr float kCaptionWidth = 120, kCaptionShape = 3;

struct Seen {
    engine::Size window;
    std::vector<Read> read;
    std::vector<Node*> skipped;  // with what they hold
};

bool isText(Node* node) {
    if (node->getParent() && dynamic_cast<engine::RichText*>(node->getParent())) return false;
    if (auto* rich = dynamic_cast<engine::RichText*>(node)) return !rich->getPlainText().empty();
    auto* label = dynamic_cast<engine::Label*>(node);
    return label && !label->getPlainText().empty();
}

bool isReadPicture(Node* node, const Rect& box, const engine::Size& window) {
    if (!dynamic_cast<engine::Sprite*>(node)) return false;
    const float width = box.size.width, height = box.size.height;
    return width >= kSmallest && height >= kSmallest && width <= window.width * 3 / 4 &&
           width * height <= window.width * window.height / 8;
}

// A title that an effect shows, such as a level-up's or a victory's: a picture of a line of letters, flat and wide.
bool isCaption(const Rect& box) {
    return box.size.width >= kCaptionWidth && box.size.width >= kCaptionShape * box.size.height;
}

// A popup's dimming, or a screen's own backdrop of colour, or a page's opaque backdrop, a picture of the design area's
// size (not a larger one, such as a spotlight with a hole): what was drawn before it is not what the player reads now.
bool dimsAll(Node* node, const engine::Size& window) {
    const Rect box = node->worldBoundingBox();
    if (node->getDisplayedOpacity() == 0) return false;
    if (dynamic_cast<engine::Sprite*>(node)) {
        return node->getDisplayedOpacity() == 255 && std::abs(box.size.width - kDesignSize.width) < 1 &&
               std::abs(box.size.height - kDesignSize.height) < 1;
    }
    return dynamic_cast<engine::LayerColor*>(node) && box.size.width >= window.width &&
           box.size.height >= window.height;
}

bool clips(Node* node) {
    if (auto* scroll = dynamic_cast<engine::ScrollView*>(node)) return scroll->isClippingToBounds();
    return dynamic_cast<DClippingNode*>(node);
}

// In drawing order, as the renderer visits them.
void look(Node* node, Rect view, Seen& seen, bool moving = false) {
    if (!node->isVisible() || node->getDisplayedOpacity() == 0 || std::ranges::count(seen.skipped, node)) return;
    moving = moving || dynamic_cast<sp::Armature*>(node);
    if (clips(node)) view = view.intersection(node->worldBoundingBox());
    node->sortAllChildren();
    for (Node* child : node->getChildren()) {
        if (child->getZOrder() < 0) look(child, view, seen, moving);
    }
    if (dimsAll(node, seen.window)) seen.read.clear();
    const Rect box = node->worldBoundingBox();
    auto* label = dynamic_cast<engine::TtfLabel*>(node);
    const Rect inked = label && label->getInkBox() ? node->nodeToWorldTransform().apply(*label->getInkBox()) : box;
    const Rect shown = inked.intersection(view);
    const bool text = isText(node);
    if (!shown.isEmpty() && (text || ((!moving || isCaption(box)) && isReadPicture(node, box, seen.window)))) {
        seen.read.push_back({shown, text});
    }
    if (text) return;
    for (Node* child : node->getChildren()) {
        if (child->getZOrder() >= 0) look(child, view, seen, moving);
    }
}

bool overlaps(const Rect& a, const Rect& b) { return !a.intersection(b).isEmpty(); }

}  // namespace

std::vector<Read> readUnder(Node* over, std::optional<Rect> pointed, const std::vector<Node*>& withOver) {
    Node* layer = over;
    while (layer->getParent() && layer->getParent()->getParent() && layer->getParent()->getParent()->getParent()) {
        layer = layer->getParent();
    }
    Seen seen{engine::Director::shared()->getWinSize(), {}, withOver};
    seen.skipped.push_back(over);
    Node* game = layer->getParent();
    if (!game) return {};
    game->sortAllChildren();
    for (Node* below : game->getChildren()) {
        if (below == layer) break;
        look(below, Rect({}, seen.window), seen);
    }
    // The page's own, which the panel would hide or which would hide it; a backdrop or a dimming of the page hides
    // what lies under the tutorial.
    look(layer, Rect({}, seen.window), seen);
    if (pointed)
        std::erase_if(seen.read, [&](const Read& thing) { return pointed->containsPoint(thing.box.center()); });
    return seen.read;
}

int covered(const Rect& box, const std::vector<Read>& read, int textWeight) {
    int count = 0;
    for (const Read& thing : read) count += overlaps(box, thing.box) ? (thing.text ? textWeight : 1) : 0;
    return count;
}

void keepClear(Node* panel, engine::Point laidOut, std::optional<Rect> pointed, std::optional<Rect> hand,
               const std::vector<Node*>& withPanel) {
    Node* page = panel->getParent();
    if (!page || !panel->isVisibleInTree()) return;
    const std::vector<Read> read = readUnder(panel, pointed, withPanel);
    const Rect now = panel->worldBoundingBox();
    auto coveredAt = [&](float dy) {
        const Rect box(now.origin.x, now.origin.y + dy, now.size.width, now.size.height);
        int count = covered(box, read);
        for (const std::optional<Rect>& spot : {pointed, hand})
            count += spot && overlaps(box, *spot) ? kOverPointed : 0;
        return count;
    };
    // The design area, in the middle of the window: the border of a taller window covers the rest.
    const float bottom = std::max(0.f, (engine::Director::shared()->getWinSize().height - kDesignSize.height) / 2);
    const engine::Point world = page->convertToWorldSpace(panel->getPosition());
    const float home = page->convertToWorldSpace(laidOut).y - world.y;
    const int current = coveredAt(0);
    int fewest = current;
    float best = 0;
    for (float dy = bottom - now.origin.y; now.maxY() + dy <= bottom + kDesignSize.height; dy += kStep) {
        const int count = coveredAt(dy);
        const bool nearer = std::abs(dy - home) < std::abs(best - home);
        if (count < fewest || (count == fewest && fewest < current && nearer)) {
            fewest = count;
            best = dy;
        }
    }
    if (best != 0) panel->setPosition(page->convertToNodeSpace({world.x, world.y + best}));
}

}  // namespace guide
