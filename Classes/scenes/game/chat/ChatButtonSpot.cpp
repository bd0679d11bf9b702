#include "scenes/game/chat/ChatButtonSpot.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "components/DesignSize.h"
#include "engine/scene/Director.h"
#include "engine/widget/Control.h"
#include "engine/widget/Label.h"
#include "engine/widget/MenuItem.h"
#include "engine/widget/NineSlice.h"
#include "engine/widget/RichText.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Sprite.h"

using engine::Node;
using engine::Point;
using engine::Rect;

namespace {

constexpr float kStep = 10, kGap = 4, kSmallest = 16;

bool isMoving(Node* node) {
    for (; node; node = node->getParent()) {
        if (node->numberOfRunningActions() > 0) return true;
    }
    return false;
}

bool isText(Node* node) {
    std::string text;
    if (auto* rich = dynamic_cast<engine::RichText*>(node)) text = rich->getPlainText();
    if (auto* label = dynamic_cast<engine::Label*>(node)) text = label->getPlainText();
    return text.find_first_not_of(' ') != std::string::npos;
}

bool isButton(Node* node) { return dynamic_cast<engine::MenuItem*>(node) || dynamic_cast<engine::Control*>(node); }

bool holdsButton(Node* node) {
    if (isButton(node)) return true;
    for (Node* child : node->getChildren()) {
        if (holdsButton(child)) return true;
    }
    return false;
}

// A row's frame beside its texts: a panel and a text among the children of `row`.
bool isFramedRow(Node* row) {
    bool framed = false, texts = false;
    for (Node* child : row->getChildren()) {
        framed = framed || (child->isVisible() && dynamic_cast<engine::NineSlice*>(child));
        texts = texts || (child->isVisible() && isText(child));
    }
    return framed && texts;
}

// A part of a framed row that holds its buttons and is hidden for now, as a challenge out of reach: the row's end
// where they show again.
bool isHiddenButtonPlace(Node* node) {
    return !node->isVisible() && node->getParent() && isFramedRow(node->getParent()) && holdsButton(node);
}

// `inButton`: under a button, whose pictures are its own look rather than icons.
void collect(Node* node, std::optional<Rect> clip, const Rect& window, ChatButtonObstacles& obstacles,
             bool inButton = false) {
    if (!node->isVisible()) {
        // Outside the lists only: a list's rows are the list's.
        const Rect place = node->worldBoundingBox();
        if (!clip && !inButton && !place.isEmpty() && isHiddenButtonPlace(node)) obstacles.places.push_back(place);
        return;
    }
    const Rect box = node->worldBoundingBox();
    // A picture that is read, such as an icon or a head; not a backdrop or a panel.
    const bool icon = !inButton && dynamic_cast<engine::Sprite*>(node) && box.size.width >= kSmallest &&
                      box.size.height >= kSmallest && box.size.width <= window.size.width * 3 / 4 &&
                      box.size.width * box.size.height <= window.size.width * window.size.height / 8;
    const bool text = isText(node);
    const bool button = isButton(node);
    // A button as large as the window takes a touch anywhere and shows nothing to read.
    const bool wholeWindow = box.size.width >= window.size.width && box.size.height >= window.size.height;
    if ((text || button || icon) && !wholeWindow && !box.isEmpty()) {
        const Rect shown = clip ? box.intersection(*clip) : box;
        auto& kind = text ? obstacles.texts : button ? obstacles.buttons : obstacles.icons;
        if (!shown.isEmpty() && !isMoving(node)) kind.push_back(shown);
    }
    if (dynamic_cast<engine::Label*>(node) || dynamic_cast<engine::RichText*>(node)) return;
    if (auto* list = dynamic_cast<engine::ScrollView*>(node)) {
        const Rect area = clip ? box.intersection(*clip) : box;
        if (area.isEmpty()) return;
        obstacles.lists.push_back(area);
        if (list->isClippingToBounds()) clip = area;
    }
    for (Node* child : node->getChildren()) collect(child, clip, window, obstacles, inButton || button);
}

bool isClear(const Rect& spot, const std::vector<Rect>& obstacles) {
    return std::ranges::none_of(obstacles,
                                [&](const Rect& obstacle) { return !spot.intersection(obstacle).isEmpty(); });
}

float areaOf(const Rect& box) { return box.size.width * box.size.height; }

// A button stays usable under a corner of it: over its middle, or a quarter of it, it is hidden.
bool leavesUsable(const Rect& spot, const std::vector<Rect>& buttons) {
    return std::ranges::none_of(buttons, [&](const Rect& button) {
        const Rect overlap = spot.intersection(button);
        return spot.containsPoint(button.center()) || (!overlap.isEmpty() && areaOf(overlap) * 4 >= areaOf(button));
    });
}

}  // namespace

ChatButtonObstacles chatButtonObstacles(const std::vector<Node*>& layers) {
    ChatButtonObstacles obstacles;
    for (Node* layer : layers) {
        if (layer && layer->isVisibleInTree())
            collect(layer, std::nullopt, Rect({}, engine::Director::shared()->getWinSize()), obstacles);
    }
    return obstacles;
}

std::optional<Point> chatButtonSpot(Point rest, engine::Size size, engine::Size window,
                                    const ChatButtonObstacles& obstacles) {
    const float minX = (window.width - kDesignSize.width) / 2, maxX = minX + kDesignSize.width - size.width;
    const float minY = (window.height - kDesignSize.height) / 2, maxY = minY + kDesignSize.height - size.height;
    auto spotAt = [&](Point at) {
        return Rect({at.x - kGap, at.y - kGap}, {size.width + 2 * kGap, size.height + 2 * kGap});
    };
    // The place where it rests, then along its own side edge, nearest first, then along the other; where none of
    // them will do, along the nearer of the bottom and top edges, then the farther, where it glides to as well.
    auto edge = [&](auto placeAt, float from, float to) {
        std::vector<Point> places;
        for (float along = from; along <= to; along += kStep) places.push_back(placeAt(along));
        places.push_back(placeAt(to));
        // Along an edge one coordinate is the same for all.
        std::ranges::stable_sort(places, {},
                                 [&](Point at) { return std::abs(at.x - rest.x) + std::abs(at.y - rest.y); });
        return places;
    };
    std::vector<Point> sides{rest}, ends;
    const bool left = rest.x + size.width / 2 < window.width / 2;
    for (float x : {left ? minX : maxX, left ? maxX : minX})
        std::ranges::copy(edge([x](float y) { return Point(x, y); }, minY, maxY), std::back_inserter(sides));
    const bool bottom = rest.y + size.height / 2 < window.height / 2;
    for (float y : {bottom ? minY : maxY, bottom ? maxY : minY})
        std::ranges::copy(edge([y](float x) { return Point(x, y); }, minX, maxX), std::back_inserter(ends));
    // Each way of keeping clear, from the most to the least that it keeps clear of; texts and buttons always, and an
    // icon before a corner of a button.
    const std::vector<std::vector<const std::vector<Rect>*>> ways{
        {&obstacles.icons, &obstacles.lists, &obstacles.buttons},
        {&obstacles.icons, &obstacles.buttons},
        {&obstacles.icons},
        {}};
    for (const std::vector<Point>* places : {&sides, &ends}) {
        for (const auto& kinds : ways) {
            for (Point at : *places) {
                const Rect spot = spotAt(at);
                auto clearOf = [&](const std::vector<Rect>* kind) { return isClear(spot, *kind); };
                const bool clear = isClear(spot, obstacles.texts) && isClear(spot, obstacles.places) &&
                                   leavesUsable(spot, obstacles.buttons) && std::ranges::all_of(kinds, clearOf);
                if (clear) return at;
            }
        }
    }
    return std::nullopt;
}
