/*
 * Answers questions about the running scene and the overlay: what a node is, what it says, which
 * part of it is on view, what covers it and what lies over or beneath it. Questions of order rest
 * on `stage`, which flattens both trees into one list in drawing order, so that a later place
 * means nearer to the eye. That list, the covers and the words are kept in `look` until
 * `forgetLook`, so whatever changes the scene must forget the look before the next question. Facts
 * about classes are kept apart by `factsOf` and outlive a look. The checks at the end combine
 * these answers to find buttons and views that get in each other's way.
 */
#include "tools/drive/Inspect.h"

#include <cxxabi.h>

#include <array>
#include <cstdint>
#include <functional>
#include <typeinfo>
#include <unordered_map>

#include "armature/Armature.h"
#include "armature/DisplayManager.h"
#include "components/BaseLayer.h"
#include "components/DClippingNode.h"
#include "components/DesignSize.h"
#include "components/gui/DMarqueeView.h"
#include "engine/base/Text.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/widget/Control.h"
#include "engine/widget/Label.h"
#include "engine/widget/Menu.h"
#include "engine/widget/MenuItem.h"
#include "engine/widget/NineSlice.h"
#include "engine/widget/RichText.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Sprite.h"
#include "engine/widget/TtfLabel.h"
#include "scenes/game/Game.h"
#include "scenes/game/chat/ChatButton.h"

namespace drive {
namespace {

using engine::Director;
using engine::Rect;

// Children of negative order go in before their parent and the rest after it: with children at -1,
// 0 and 2 the list reads child -1, node, child 0, child 2. A hidden node takes its whole subtree
// with it unless `withHidden` is set, and a null root adds nothing.
void collect(Node* node, bool withHidden, std::vector<Node*>& nodes) {
    if (!node || !(withHidden || node->isVisible())) return;
    // Sorted before either pass, because both take the children in the order in which they stand.
    node->sortAllChildren();
    for (Node* child : node->getChildren()) {
        if (child->getZOrder() < 0) collect(child, withHidden, nodes);
    }
    nodes.push_back(node);
    for (Node* child : node->getChildren()) {
        if (child->getZOrder() >= 0) collect(child, withHidden, nodes);
    }
}

// What the driver has read of the stage in this look.
struct Look {
    // Unset means not read yet in this look, which differs from a stage that was read and found
    // empty.
    std::optional<std::vector<Node*>> shown, all;  // those on show, and those hidden too, in drawing order
    // Where each of those on show stands, and the places of those that dim the screen or take every touch.
    std::unordered_map<const Node*, std::size_t> places;
    // Indices into `shown`, in ascending order; `coverOf` fills them together with `places`.
    std::optional<std::vector<std::size_t>> covers;
    std::unordered_map<const Node*, Words> words;
};
// Holds plain pointers that keep no node alive, so nothing in it may be used once a node of the
// scene may have been deleted.
Look look;
// Goes up with each forgotten look, so a number noted earlier tells whether results kept beside it
// are still of this look.
unsigned long lookNumber = 0;

// The reference points into `look` and is good until the next `forgetLook`; callers that need a
// list of their own take a copy through `nodesOnStage`.
const std::vector<Node*>& stage(bool withHidden) {
    std::optional<std::vector<Node*>>& nodes = withHidden ? look.all : look.shown;
    if (!nodes) {
        nodes.emplace();
        collect(Director::shared()->getRunningScene(), withHidden, *nodes);
        // The overlay follows the scene, so its nodes count as drawn over those of the scene in
        // each comparison of places.
        collect(Director::shared()->getOverlay(), withHidden, *nodes);
    }
    return *nodes;
}

// Reads the tree afresh rather than from `look`. The root is part of the result, and its own
// ancestors are not asked whether they are visible.
std::vector<Node*> visibleTree(Node* root) {
    std::vector<Node*> nodes;
    collect(root, false, nodes);
    return nodes;
}

// What the driver asks of a node's class, found once a class: targets are matched against every node on stage many
// times a second, and a cast or a comparison of type names for each would cost more than the rest of the frame.
struct ClassFacts {
    std::string fullName, name;
    bool label = false, richText = false, armature = false, button = false, control = false, menuItem = false;
    bool scrollView = false, clipping = false, layerColor = false, picture = false;
};

const ClassFacts& factsOf(const Node* node) {
    // Keyed by the type's own record: one class has one, so no name is compared. The classes met last are kept at
    // hand, a slot for each, since a node, its parent and theirs are asked of in turn.
    static std::unordered_map<const std::type_info*, ClassFacts> known;
    // Points at values inside `known`, which stay where they are when the map grows.
    static std::array<std::pair<const std::type_info*, const ClassFacts*>, 64> recent{};
    const std::type_info* type = &typeid(*node);
    // The low bits of an address vary little, so they are shifted away before the slot is chosen.
    // Two classes that share a slot only push each other out, at the price of a lookup in `known`.
    auto& slot = recent[(reinterpret_cast<std::uintptr_t>(type) >> 4) % recent.size()];
    if (slot.first == type) return *slot.second;
    if (auto found = known.find(type); found != known.end()) {
        slot = {type, &found->second};
        return found->second;
    }
    ClassFacts facts;
    // The demangler allocates its result with malloc, hence `std::free` as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type->name(), {}, {}, {}), std::free);
    // `fullName` keeps the `engine::` prefix, by which `isEngineClass` tells the engine's classes;
    // `name` drops it, so `engine::Sprite` is matched and printed as `Sprite`.
    facts.fullName = engine::replaceAll(name.get(), "(anonymous namespace)::", "");
    facts.name = engine::replaceAll(facts.fullName, "engine::", "");
    facts.label = dynamic_cast<const engine::Label*>(node);
    facts.richText = dynamic_cast<const engine::RichText*>(node);
    facts.armature = dynamic_cast<const sp::Armature*>(node);
    facts.control = dynamic_cast<const engine::Control*>(node);
    facts.menuItem = dynamic_cast<const engine::MenuItem*>(node);
    facts.button = facts.control || facts.menuItem;
    facts.scrollView = dynamic_cast<const engine::ScrollView*>(node);
    facts.clipping = dynamic_cast<const DClippingNode*>(node);
    facts.layerColor = dynamic_cast<const engine::LayerColor*>(node);
    facts.picture = dynamic_cast<const engine::Sprite*>(node) || dynamic_cast<const engine::NineSlice*>(node);
    const ClassFacts& kept = known.emplace(type, std::move(facts)).first->second;
    slot = {type, &kept};
    return kept;
}

const std::string& fullClassName(const Node* node) { return factsOf(node).fullName; }

// A screen's child, which no touch passes while it is open.
bool takesEveryTouch(Node* node) {
    auto* layer = dynamic_cast<BaseLayer*>(node);
    return layer && layer->takesEveryTouch() && node->isVisibleInTree();
}

// Any opacity above zero counts, as long as the colour layer is at least as large as the window
// both ways.
bool dimsTheScreen(Node* node) {
    Rect box = node->worldBoundingBox();
    engine::Size screen = Director::shared()->getWinSize();
    return factsOf(node).layerColor && node->getDisplayedOpacity() > 0 && box.size.width >= screen.width &&
           box.size.height >= screen.height;
}

// The game is looked for only as the scene's first child; under a scene that starts with anything
// else the answer is null.
Game* runningGame() {
    engine::Scene* scene = Director::shared()->getRunningScene();
    return scene && !scene->getChildren().empty() ? dynamic_cast<Game*>(scene->getChildren().front()) : nullptr;
}

// Gives for instance `Label title "Sell"`. Line breaks inside the text are escaped, so that one
// node stays on one line of the dump.
std::string label(const Node* node) {
    std::string line = className(node);
    if (!node->getName().empty()) line += " " + node->getName();
    if (auto bone = boneOf(node)) line += " bone " + *bone;
    if (auto text = textOf(node)) line += " \"" + engine::replaceAll(*text, "\n", "\\n") + "\"";
    return line;
}

// Unlike `collect` it writes a parent before all of its children, since the dump shows nesting and
// not drawing order.
void dump(Node* node, bool withHidden, int depth, std::string& lines) {
    if (!node || !(withHidden || node->isVisible())) return;
    auto text = textOf(node);
    // A plain engine node without name, text or touch gets no line; its children are still visited
    // and move up to its depth.
    bool notable = !node->getName().empty() || (text && !text->empty()) || !isEngineClass(node) || isButton(node) ||
                   factsOf(node).scrollView;
    if (notable) {
        lines += std::string(depth, ' ') + label(node);
        if (auto area = visibleArea(node)) {
            lines += fmt::format(" @{:.0f},{:.0f} {:.0f}x{:.0f}", area->center().x, area->center().y, area->size.width,
                                 area->size.height);
        } else {
            // No visible area has two causes worth telling apart: the node or an ancestor is
            // hidden, or it is shown but clipped away, off the window or a text faded to nothing.
            lines += node->isVisibleInTree() ? " (out of view)" : " (hidden)";
        }
        lines += isDisabled(node) ? " (disabled)\n" : "\n";
    }
    // The words are already on the node's own line, so the parts that make up a text are not
    // listed.
    if (text) return;
    node->sortAllChildren();
    // `notable` adds 1 or 0, so the indent grows only below nodes that were written.
    for (Node* child : node->getChildren()) dump(child, withHidden, depth + notable, lines);
}

}  // namespace

// Needed after anything that may change the scene: otherwise the lists would still hold nodes that
// are gone, and texts as they were before.
void forgetLook() {
    look = {};
    ++lookNumber;
}

unsigned long currentLook() { return lookNumber; }

std::vector<Node*> nodesOnStage(bool withHidden) { return stage(withHidden); }

// A node counts as inside itself. A null node or a null ancestor gives false, which `coverOf`
// relies on for delegates that are no nodes.
bool isInside(const Node* node, const Node* ancestor) {
    while (node && node != ancestor) node = node->getParent();
    return node;
}

const std::string& className(const Node* node) { return factsOf(node).name; }

// Text and bone are read once a look, so a label changed since then still gives its old words
// until `forgetLook`. The reference stays good as more nodes are added.
const Words& wordsOf(const Node* node) {
    auto [found, added] = look.words.try_emplace(node);
    if (added) found->second = {textOf(node), boneOf(node)};
    return found->second;
}

bool isEngineClass(const Node* node) { return fullClassName(node).starts_with("engine::"); }

// An armature draws its bones through a batch node, so the node must be a direct child of that
// batch node, and the bone is the one whose display is this very node.
std::optional<std::string> boneOf(const Node* node) {
    const Node* holder = node->getParent();
    const Node* outer = holder ? holder->getParent() : nullptr;
    if (!outer || !factsOf(outer).armature) return std::nullopt;
    auto* armature = static_cast<const sp::Armature*>(outer);
    if (armature->getBatchNode() != holder) return std::nullopt;
    for (sp::Bone* bone : engine::ArrayOf<sp::Bone>(armature->getBoneList())) {
        if (bone->getDisplayManager()->getDisplayRenderNode() == node) return bone->getName();
    }
    return std::nullopt;
}

// No value means the node is no text, while an empty string is a text without words.
std::optional<std::string> textOf(const Node* node) {
    const ClassFacts& facts = factsOf(node);
    if (facts.richText) return static_cast<const engine::RichText*>(node)->getPlainText();
    // A label directly under a rich text is a piece of it; giving it no text of its own keeps the
    // same words from being counted twice.
    if (!facts.label || (node->getParent() && factsOf(node->getParent()).richText)) return std::nullopt;
    return static_cast<const engine::Label*>(node)->getPlainText();
}

// Joins the visible texts in drawing order with single spaces, so labels `Gold` and `25` give
// `Gold 25`. Without any text the result is empty.
std::string textWithin(Node* node) {
    if (auto own = textOf(node)) return *own;
    std::string joined;
    for (Node* part : visibleTree(node)) {
        std::string text = textOf(part).value_or("");
        if (!text.empty()) joined += (joined.empty() ? "" : " ") + text;
    }
    return joined;
}

// A result is never an empty rectangle, so callers may take its centre as a point on view.
std::optional<Rect> visibleArea(Node* node) {
    // A text at zero opacity is not on show, but other nodes at zero opacity keep their area, such
    // as a transparent press area.
    if (!node->isVisibleInTree() || (textOf(node) && node->getDisplayedOpacity() == 0)) return std::nullopt;
    // Stands in for a node that has no extent: one point by one at its origin, so it can still be
    // on view.
    Rect dot(node->convertToWorldSpace({}), {1, 1});
    Rect area = node->worldExtent().value_or(dot).intersection({{}, Director::shared()->getWinSize()});
    // Starts at the parent, so a clipping node does not clip itself; each clipping ancestor
    // narrows the area further.
    for (Node* outer = node->getParent(); outer; outer = outer->getParent()) {
        const ClassFacts& facts = factsOf(outer);
        bool clips = facts.scrollView ? static_cast<engine::ScrollView*>(outer)->isClippingToBounds() : facts.clipping;
        if (clips) area = area.intersection(outer->worldBoundingBox());
    }
    return area.isEmpty() ? std::nullopt : std::optional(area);
}

bool isButton(const Node* node) { return factsOf(node).button; }

// For a label with a known ink box, the area is narrowed from its full box to its glyphs. It can
// be unset although `visibleArea` is not, when only the blank part of the label is in view.
std::optional<Rect> inkedArea(Node* node) {
    std::optional<Rect> area = visibleArea(node);
    auto* label = dynamic_cast<engine::TtfLabel*>(node);
    if (!area || !label || !label->getInkBox()) return area;
    const Rect inked = area->intersection(node->nodeToWorldTransform().apply(*label->getInkBox()));
    return inked.isEmpty() ? std::nullopt : std::optional(inked);
}

bool isPicture(const Node* node) { return factsOf(node).picture && node->getDisplayedOpacity() > 0; }

// An action on an ancestor counts too, since it carries the node along. Any running action will
// do, even one that changes no position.
bool isMoving(Node* node) {
    for (Node* outer = node; outer; outer = outer->getParent()) {
        if (outer->numberOfRunningActions() > 0) return true;
    }
    return false;
}

// A picture of the design area's size, such as a page's backdrop; not a larger one, such as a spotlight with a hole.
bool isBackdrop(Node* node, const Rect& box) {
    return isPicture(node) && std::abs(box.size.width - kDesignSize.width) < 1 &&
           std::abs(box.size.height - kDesignSize.height) < 1;
}

// A colour layer or a page's own backdrop over the whole spot, of full opacity: what lies under it does not show.
bool hidesWhole(Node* node, const Rect& spot) {
    const Rect box = node->worldBoundingBox();
    const bool backdrop = isBackdrop(node, box);
    if (!(backdrop || factsOf(node).layerColor) || node->getDisplayedOpacity() < 255) return false;
    // Two opposite corners are enough, as both rectangles are upright.
    return box.containsPoint(spot.origin) && box.containsPoint({spot.maxX(), spot.maxY()});
}

// Climbs to `layer`, the ancestor two levels below the scene, and gathers the pictures and worded
// texts drawn before that layer which overlap the node's visible area. What the layer itself draws
// is not listed, since it belongs to the node's own view.
std::vector<Node*> beneath(Node* node) {
    engine::Scene* scene = Director::shared()->getRunningScene();
    Node* layer = node;
    while (layer && layer->getParent() && layer->getParent()->getParent() != scene) layer = layer->getParent();
    const std::optional<Rect> spot = visibleArea(node);
    std::vector<Node*> nodes = nodesOnStage(), under;
    if (!spot || !layer) return under;
    auto own = std::ranges::find(nodes, layer);
    // If something in the node's own layer, drawn before the node, already hides the spot, nothing
    // from further below can show through.
    for (auto it = own; it != nodes.end() && *it != node; ++it) {
        if (hidesWhole(*it, *spot)) return under;
    }
    // What a popup's dimming lies over is not what the player reads while the popup is open.
    auto from = std::find_if(std::make_reverse_iterator(own), nodes.rend(), dimsTheScreen).base();
    // The reverse search's `base()` is one past the dimming layer, so one step back starts at the
    // layer itself: found at place 4, `base()` is 5 and the scan runs from 4. Without a dimming
    // layer `from` is the beginning and must stay there.
    if (from != nodes.begin()) --from;
    for (auto it = from; it != own; ++it) {
        Node* below = *it;
        // Ancestors of the layer are left out, since they hold the node rather than lie under it.
        if (isInside(layer, below) || !(isPicture(below) || !textOf(below).value_or("").empty())) continue;
        const std::optional<Rect> area = inkedArea(below);
        if (area && !area->intersection(*spot).isEmpty()) under.push_back(below);
    }
    return under;
}

// The counterpart of `beneath`, but over the whole rest of the stage: parts of the node's own view
// that are drawn after it count as well.
std::vector<Node*> over(Node* node) {
    const std::optional<Rect> spot = visibleArea(node);
    std::vector<Node*> nodes = nodesOnStage(), above;
    if (!spot) return above;
    auto it = std::ranges::find(nodes, node);
    while (it != nodes.end() && (*it == node || isInside(*it, node))) ++it;
    for (; it != nodes.end(); ++it) {
        Node* later = *it;
        // An ancestor can come after the node in the list, when the node hangs from a child of
        // negative order; it is no cover of its own part.
        if (isInside(node, later) || !(isPicture(later) || !textOf(later).value_or("").empty())) continue;
        const std::optional<Rect> area = inkedArea(later);
        if (area && !area->intersection(*spot).isEmpty()) above.push_back(later);
    }
    return above;
}

bool isDisabled(const Node* button) {
    if (auto* control = dynamic_cast<const engine::Control*>(button)) return !control->isEnabled();
    auto* item = dynamic_cast<const engine::MenuItem*>(button);
    auto* menu = item ? dynamic_cast<const engine::Menu*>(item->getParent()) : nullptr;
    // A menu item is also out of action when its menu is. What is neither a control nor a menu
    // item is not disabled.
    return (item && !item->isEnabled()) || (menu && !menu->isEnabled());
}

// A label or picture on a button leads up to that button, whatever the point. Only when no
// ancestor is a button are the visible ones inside searched, and the last drawn at the point wins;
// null if there is none.
Node* buttonFor(Node* node, engine::Point point) {
    for (Node* outer = node; outer; outer = outer->getParent()) {
        if (isButton(outer)) return outer;
    }
    Node* topmost = nullptr;
    for (Node* inner : visibleTree(node)) {
        if (isButton(inner) && inner->containsWorldPoint(point)) topmost = inner;
    }
    return topmost;
}

std::vector<Node*> buttonsPastTheEdge() {
    constexpr float kRounding = 0.5f;
    const engine::Size window = Director::shared()->getWinSize();
    // Half a point of slack on each side: in a window 480 wide, a button that ends at 480.4 is
    // whole and one that ends at 481 is cut.
    const Rect screen({-kRounding, -kRounding}, {window.width + 2 * kRounding, window.height + 2 * kRounding});
    // A node under a running action may only be passing the edge, and one in a scroll view or
    // clipping node is expected to be cut.
    auto settledAndUnclipped = [](Node* node) {
        for (Node* outer = node; outer; outer = outer->getParent()) {
            const ClassFacts& facts = factsOf(outer);
            if (outer->numberOfRunningActions() > 0 || facts.scrollView || facts.clipping) return false;
        }
        return true;
    };
    // A press area without a picture of its own, such as a tutorial's spotlight, shows nothing to cut.
    auto showsItself = [](Node* button) {
        auto* item = dynamic_cast<engine::MenuItemSprite*>(button);
        return !item || (item->getNormalImage() && item->getNormalImage()->isVisible());
    };
    std::vector<Node*> cut;
    for (Node* node : nodesOnStage()) {
        if (!isButton(node) || Rect({}, node->getContentSize()).isEmpty() || !showsItself(node)) continue;
        const Rect box = node->worldBoundingBox();
        if (box.size.width >= window.width || box.size.height >= window.height) continue;  // a touch anywhere
        const bool whole = box.minX() >= screen.minX() && box.minY() >= screen.minY() && box.maxX() <= screen.maxX() &&
                           box.maxY() <= screen.maxY();
        // A button wholly outside the window is not reported; only one that straddles its edge is.
        if (!whole && !box.intersection(screen).isEmpty() && settledAndUnclipped(node)) cut.push_back(node);
    }
    return cut;
}

// Null means that nothing was found over the node, and also that the node is not on show, so
// callers check visibility themselves.
Node* coverOf(Node* node) {
    for (engine::TouchDelegate* delegate : engine::TouchDispatcher::shared()->swallowingDelegates()) {
        auto* layer = dynamic_cast<Node*>(delegate);
        // A delegate that holds the node, or lies within it, ends this search: those after it in
        // the list are not counted as covers.
        if (isInside(node, layer) || isInside(layer, node)) break;
        if (layer && layer->isVisibleInTree()) return layer;
    }
    const std::vector<Node*>& nodes = stage(false);
    if (!look.covers) {
        look.covers.emplace();
        for (std::size_t place = 0; place < nodes.size(); ++place) {
            look.places.emplace(nodes[place], place);
            if (dimsTheScreen(nodes[place]) || takesEveryTouch(nodes[place])) look.covers->push_back(place);
        }
    }
    // The first drawn from the node on that lies outside it.
    const auto place = look.places.find(node);
    if (place == look.places.end()) return nullptr;
    for (std::size_t cover : *look.covers) {
        // The places ascend, so the first match is the lowest cover drawn after the node; its own
        // parts do not count.
        if (cover >= place->second && !isInside(nodes[cover], node)) return nodes[cover];
    }
    return nullptr;
}

// Adds the nearest ancestor of a class outside the engine, as in `Label "Sell" in ShopView`. A
// button passes over its own class, so that the view it sits in is named.
std::string describe(const Node* node) {
    const Node* owner = node;
    while (owner && (isEngineClass(owner) || (owner == node && isButton(node)))) owner = owner->getParent();
    return label(node) + (owner && owner != node ? " in " + className(owner) : "");
}

namespace {

ChatButton* chatButton(const std::vector<Node*>& nodes) {
    for (Node* node : nodes) {
        if (auto* button = dynamic_cast<ChatButton*>(node)) return button;
    }
    return nullptr;
}

// The views opened over the screen, and over them, that lie under the node: drawn before it, and on its spot.
std::vector<Node*> viewsUnder(Node* over, const std::vector<Node*>& nodes) {
    const std::optional<Rect> spot = visibleArea(over);
    Game* running = runningGame();
    auto* screen = running ? dynamic_cast<Observing*>(running->getShownScreen()) : nullptr;
    if (!spot || !screen) return {};
    const auto drawn = std::ranges::find(nodes, over);
    std::vector<Node*> under;
    std::function<void(const Observing&)> visit = [&](const Observing& view) {
        for (Node* child : view.viewsOver()) {
            const std::optional<Rect> area = visibleArea(child);
            // The search stops at `drawn`, so reaching it means that the child is drawn later or
            // is not on the stage at all.
            const bool drawnBefore = std::find(nodes.begin(), drawn, child) != drawn;
            if (area && drawnBefore && !area->intersection(*spot).isEmpty()) under.push_back(child);
            // Inner views are visited even when the outer one misses the spot, as they may reach
            // further than it does.
            if (auto* inner = dynamic_cast<const Observing*>(child)) visit(*inner);
        }
    };
    visit(*screen);
    return under;
}

}  // namespace

std::vector<Node*> childrenUnderTheChatButton() {
    std::vector<Node*> nodes = nodesOnStage();
    ChatButton* button = chatButton(nodes);
    // A button under way is not judged, since the spot it passes is not where it will rest.
    if (!button || isMoving(button)) return {};
    return viewsUnder(button, nodes);
}

namespace {

// Looks at hidden descendants too, because the place it is asked about is hidden itself.
bool holdsButton(const Node* node) {
    if (isButton(node)) return true;
    for (const Node* child : node->getChildren()) {
        if (holdsButton(child)) return true;
    }
    return false;
}

// A hidden part of a row outside the lists (a panel beside a text) that holds the row's buttons, such as a challenge
// out of reach for now: the place where they show again.
bool isHiddenButtonPlace(Node* node) {
    Node* row = node->getParent();
    // The node must be hidden by its own flag while its row is on show; a row that is hidden as a
    // whole does not count.
    if (node->isVisible() || !row || !row->isVisibleInTree() || !holdsButton(node)) return false;
    for (Node* above = row; above; above = above->getParent()) {
        if (dynamic_cast<engine::ScrollView*>(above)) return false;
    }
    bool framed = false, texts = false;
    for (Node* child : row->getChildren()) {
        framed = framed || (child->isVisible() && dynamic_cast<engine::NineSlice*>(child));
        texts = texts || (child->isVisible() && textOf(child).value_or("").find_first_not_of(' ') != std::string::npos);
    }
    return framed && texts;
}

}  // namespace

std::vector<Node*> coveredByTheChatButton() {
    constexpr float kTouching = 2;  // points of overlap that hide nothing
    std::vector<Node*> nodes = nodesOnStage();
    ChatButton* button = chatButton(nodes);
    const std::optional<Rect> spot = button && !isMoving(button) ? visibleArea(button) : std::nullopt;
    if (!spot || coverOf(button)) return {};
    const engine::Size window = Director::shared()->getWinSize();
    std::vector<Node*> covered;
    // Needs no check for the end, because the button was found in this same list.
    for (auto it = nodes.begin(); *it != button; ++it) {
        Node* node = *it;
        const bool text = textOf(node).value_or("").find_first_not_of(' ') != std::string::npos;
        if (!(text || isButton(node)) || isMoving(node)) continue;
        const std::optional<Rect> area = inkedArea(node);
        if (!area || area->size.width >= window.width || area->size.height >= window.height) continue;
        // A text is hidden by any overlap of more than `kTouching` both ways. For a button of 100
        // by 40, an overlap of 40 by 25 is just a quarter and counts, while 40 by 20 counts only
        // if it takes in the centre.
        const Rect overlap = area->intersection(*spot);
        if (overlap.size.width <= kTouching || overlap.size.height <= kTouching) continue;
        // A button under a corner of it stays usable: one is hidden where it lies over its middle or a quarter of it.
        const bool hidden = text || spot->containsPoint(area->center()) ||
                            overlap.size.width * overlap.size.height * 4 >= area->size.width * area->size.height;
        if (hidden) covered.push_back(node);
    }
    // A second pass over the hidden nodes as well, which the first list lacks. It measures with
    // the bounding box, since `visibleArea` gives nothing for a hidden node.
    const std::vector<Node*>& all = stage(true);
    for (auto it = all.begin(); it != all.end() && *it != button; ++it) {
        const Rect overlap = (*it)->worldBoundingBox().intersection(*spot);
        const bool touching = overlap.size.width <= kTouching || overlap.size.height <= kTouching;
        if (!touching && isHiddenButtonPlace(*it)) covered.push_back(*it);
    }
    return covered;
}

bool chatButtonFindsNoPlace() {
    std::vector<Node*> nodes;
    // Collected with the hidden nodes, because the button in question is one that does not show;
    // the overlay is not searched.
    collect(Director::shared()->getRunningScene(), true, nodes);
    ChatButton* button = chatButton(nodes);
    return button && !button->isVisible() && !button->isMoving() && button->isPlaceless();
}

std::vector<Node*> childrenUnderTheNoticeBar() {
    std::vector<Node*> nodes = nodesOnStage();
    Game* running = runningGame();
    for (Node* node : nodes) {
        // Only a marquee exactly two levels below the game is taken for the bar; others deeper in
        // a screen are passed over.
        const bool ofTheBar = node->getParent() && node->getParent()->getParent() == running;
        if (ofTheBar && dynamic_cast<DMarqueeView*>(node)) return viewsUnder(node, nodes);
    }
    return {};
}

// Names the screen that the game shows, or else the scene's first child, as before the game
// starts; empty without a scene or children.
std::string screenName() {
    engine::Scene* scene = Director::shared()->getRunningScene();
    if (!scene || scene->getChildren().empty()) return {};
    Game* running = runningGame();
    return className(running && running->getShownScreen() ? running->getShownScreen() : scene->getChildren().front());
}

// Walks the live trees rather than the kept lists, so hidden nodes can be included without reading
// them into the look.
std::string dumpTree(bool withHidden) {
    std::string lines;
    dump(Director::shared()->getRunningScene(), withHidden, 0, lines);
    dump(Director::shared()->getOverlay(), withHidden, 0, lines);
    return lines;
}

}  // namespace drive
