#include "tools/drive/Overlaps.h"

#include <algorithm>

#include "armature/Animation.h"
#include "armature/Armature.h"
#include "components/BaseLayer.h"
#include "engine/base/Log.h"
#include "engine/widget/RichText.h"
#include "engine/widget/TtfLabel.h"
#include "tools/drive/Inspect.h"

namespace drive {
namespace {

using engine::Node;
using engine::Rect;

constexpr float kTouching = 2;  // points of overlap that hide nothing
// Lines hold their own leading above and below the letters: texts one above the other hide nothing where their boxes
// meet by less than this part of the smaller box's height.
constexpr float kLeading = 0.25f;

struct Text {
    Node* node;
    Rect ink;
    const Node* page;
    const Node* cover;
};

// An armature that plays a movement still moves what it shows; one that has played it to its end, or stands paused,
// is at rest.
bool isAnimating(const Node* node) {
    for (const Node* outer = node; outer; outer = outer->getParent()) {
        auto* armature = dynamic_cast<const sp::Armature*>(outer);
        const sp::Animation* animation = armature ? armature->getAnimation() : nullptr;
        if (animation && !animation->getIsComplete() && !animation->getIsPause()) return true;
    }
    return false;
}

const Node* pageOf(const Node* node) {
    while (node->getParent() && !dynamic_cast<const BaseLayer*>(node)) node = node->getParent();
    return node;
}

}  // namespace

std::optional<std::string> captionOf(const Node* node) {
    std::optional<std::string> bone = boneOf(node);
    if (!bone || bone->size() < 3 || bone->front() != '\'' || bone->back() != '\'') return std::nullopt;
    return bone->substr(1, bone->size() - 2);
}

std::vector<TextOverText> textsOverTexts() {
    std::vector<Text> texts;
    for (Node* node : nodesOnStage()) {
        // A rich text's lines are its labels, each set where its words lie; its own box holds the gaps between.
        if (dynamic_cast<engine::RichText*>(node)) continue;
        Node* owner =
            node->getParent() && dynamic_cast<engine::RichText*>(node->getParent()) ? node->getParent() : node;
        const bool caption = captionOf(node) && isPicture(node);
        if (!caption && textOf(owner).value_or("").find_first_not_of(" \n") == std::string::npos) continue;
        if (owner != node && !dynamic_cast<engine::TtfLabel*>(node)) continue;
        if (isMoving(node) || isAnimating(node)) continue;
        if (std::optional<Rect> ink = caption ? visibleArea(node) : inkedArea(node)) {
            texts.push_back({owner, *ink, pageOf(node), coverOf(node)});
        }
    }
    std::vector<TextOverText> found;
    for (std::size_t upper = 0; upper < texts.size(); ++upper) {
        const Text& over = texts[upper];
        for (std::size_t lower = 0; lower < upper; ++lower) {
            const Text& under = texts[lower];
            if (over.page != under.page || over.cover != under.cover) continue;
            if (isInside(over.node, under.node) || isInside(under.node, over.node)) continue;
            const Rect overlap = over.ink.intersection(under.ink);
            const float leading = kLeading * std::min(over.ink.size.height, under.ink.size.height);
            if (overlap.size.width > kTouching && overlap.size.height > std::max(kTouching, leading)) {
                found.push_back({over.node, under.node});
            }
        }
    }
    return found;
}

void logTextsOverTexts() {
    auto words = [](const Node* node) { return textOf(node) ? *textOf(node) : captionOf(node).value_or(""); };
    for (const TextOverText& pair : textsOverTexts()) {
        const Rect box = inkedArea(pair.under).value_or(Rect{});
        engine::logError("the text \"{}\" ({}) lies over the text \"{}\" ({}) of {}, at {:.0f},{:.0f} {:.0f}x{:.0f}",
                         words(pair.over), describe(pair.over), words(pair.under), describe(pair.under), screenName(),
                         box.origin.x, box.origin.y, box.size.width, box.size.height);
    }
}

}  // namespace drive
