/*
 * Finds the nodes on the stage that a target describes, and explains why there are none.
 * `visibleMatches` filters by name, text, `within` and `near`; `matches` narrows the result to the
 * innermost nodes and sorts it; `find` picks one by index. The nested targets are resolved by the
 * same functions, so a search recurses through them.
 */
#include "tools/drive/Target.h"

#include <cmath>

#include "engine/base/Text.h"

namespace drive {
namespace {

using Nodes = std::vector<Node*>;

// The cheap tests first: this runs for every node on stage each time a target is looked for.
bool hasName(const Node* node, const std::string& name) {
    if (className(node) == name) return true;
    const std::string& names = node->getName();
    // A node's name may hold several words, and only a whole one counts. Looking for "ok" in
    // "okButton ok", the hit at 0 is refused because a 'B' follows it, and the one at 9 is
    // accepted.
    for (std::size_t at = names.find(name); at != names.npos; at = names.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || names[at - 1] == ' ') && (end == names.size() || names[end] == ' ')) return true;
    }
    const Words& words = wordsOf(node);
    return words.text == name || words.bone == name;
}

bool fits(const Target& target, Node* node) {
    if (!target.name.empty() && !hasName(node, target.name)) return false;
    if (target.containing.empty()) return true;
    // With a name given, the text may be anywhere within the node, as with a button and its label.
    // Without one, only the node's own text counts, or the containers around it would match too.
    std::string text = target.name.empty() ? wordsOf(node).text.value_or("") : textWithin(node);
    return text.find(target.containing) != text.npos;
}

// Keeps the nodes that pass, unless none does.
template <class Test>
void prefer(Nodes& nodes, Test passes) {
    Nodes kept;
    std::ranges::copy_if(nodes, std::back_inserter(kept), passes);
    if (!kept.empty()) nodes = std::move(kept);
}

void keepClosest(Nodes& nodes, Node* anchor) {
    // Climbs from the anchor to the first node that has a match inside it and drops the matches
    // outside. For an anchor in one row of a list, the climb ends at that row if it holds a match,
    // so those of other rows go.
    auto shares = [&](Node* node) { return isInside(node, anchor); };
    while (anchor && std::ranges::none_of(nodes, shares)) anchor = anchor->getParent();
    std::erase_if(nodes, std::not_fn(shares));
}

Nodes visibleMatches(const Target& target) {
    Nodes nodes = nodesOnStage();
    std::erase_if(nodes, [&](Node* node) { return !fits(target, node) || !visibleArea(node); });
    if (target.within) {
        Nodes outers = visibleMatches(*target.within);
        if (target.within->indexed) outers = Nodes{target.within->find()};
        std::erase_if(nodes, [&](Node* node) {
            return std::ranges::none_of(outers, [node](Node* outer) { return isInside(node, outer); });
        });
    }
    if (target.near) keepClosest(nodes, target.near->find());
    return nodes;
}

}  // namespace

Nodes Target::matches() const {
    Nodes nodes = visibleMatches(*this);
    if (nodes.size() < 2) return nodes;
    prefer(nodes, [](Node* node) { return !coverOf(node); });
    // A widget and its button may carry the same name.
    Nodes all = nodes;
    // Keeps the innermost nodes. The test looks in the copy because `erase_if` moves the elements
    // of `nodes` while it runs.
    std::erase_if(nodes, [&](Node* node) {
        return std::ranges::any_of(all, [node](Node* inner) { return inner != node && isInside(inner, node); });
    });
    // The y axis points up, so its negation puts the top first. Rounding puts centers at 300.2 and
    // 299.8 on one line, ordered by x. The area can be dereferenced because `visibleMatches`
    // dropped nodes without one.
    std::ranges::stable_sort(nodes, {}, [](Node* node) {
        engine::Point center = visibleArea(node)->center();
        return std::pair(-std::lround(center.y), center.x);
    });
    return nodes;
}

Node* Target::find(bool preferButtons) const {
    Nodes nodes = matches();
    // Done before the index is applied, so where there are buttons, number 2 means the second
    // button.
    if (preferButtons) prefer(nodes, [](Node* node) { return buttonFor(node, visibleArea(node)->center()); });
    return index >= 1 && index <= std::ssize(nodes) ? nodes[index - 1] : nullptr;
}

std::string Target::explainAbsence() const {
    // If the ancestor or neighbour is itself not found, that is the cause to report, however
    // deeply it is nested.
    for (const Target* other : {within.get(), near.get()}) {
        if (other && !other->find()) return other->explainAbsence();
    }
    if (auto count = matches().size()) return fmt::format("{} has only {} on show", toString(), count);

    Nodes nodes = nodesOnStage(true);
    auto found = std::ranges::find_if(nodes, [this](Node* node) { return fits(*this, node); });
    // This search ignores `within` and `near`, so a node that is visible here may have been ruled
    // out by them and is reported as absent.
    if (found == nodes.end() || visibleArea(*found))
        return fmt::format("{} is absent from {}", toString(), screenName());
    for (Node* node = *found; node; node = node->getParent()) {
        if (!node->isVisible()) return fmt::format("{} is hidden: {} is not visible", toString(), describe(node));
    }
    return toString() + " is out of view: off the screen, scrolled away, or faded out";
}

std::string Target::toString() const {
    std::string text = name.empty() ? "a text" : '"' + name + '"';
    if (!containing.empty()) text += " containing \"" + containing + '"';
    if (index != 1) text += fmt::format(" number {}", index);
    if (within) text += " within " + within->toString();
    if (near) text += " near " + near->toString();
    return text;
}

}  // namespace drive
