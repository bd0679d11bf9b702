/*
 * Compiles a tree of layout tags into the document that the engine loads. Definitions are taken
 * out of the tree first, then styles are resolved, timelines declared, and the elements compiled
 * from the root down. For each attribute, a rule found by tag and attribute name decides which
 * property it fills and how its text is parsed. Texts, files and layouts are looked up in the
 * catalogue, so a wrong reference is reported here.
 */
#include "tools/pack/layout/Compiler.h"

#include <utility>

#include "engine/base/Text.h"
#include "tools/pack/layout/Timelines.h"
#include "tools/pack/layout/Values.h"

namespace pack {
namespace {

using engine::LayoutValue;
using engine::LayoutValues;

constexpr const char* kTextTable = "data/local.tsv";

// A position that an element gives replaces the edges that its style gave, and the other way round.
const std::multimap<std::string, std::string> kReplaces{
    {"x", "left"}, {"x", "right"},  {"left", "x"}, {"right", "x"},
    {"y", "top"},  {"y", "bottom"}, {"top", "y"},  {"bottom", "y"},
};

void setLength(const std::string& property, const Attribute& attribute, LayoutValues& values) {
    // Erases the rivals of the property before setting it, so the later attribute wins: x after
    // left and right leaves only x.
    for (auto [rule, end] = kReplaces.equal_range(property); rule != end; ++rule) values.erase(rule->second);
    values[property].numbers = parseLength(attribute);
}

void refusePercentages(const Tag& tag, const LayoutValues& values) {
    for (const char* name : {"x", "y", "left", "right", "top", "bottom", "width", "height"}) {
        auto length = values.find(name);
        // The first number is the share of the parent's size. Plain lengths have 0 there and pass,
        // and so does exactly one half.
        if (length == values.end() || length->second.numbers[0] == 0 || length->second.numbers[0] == 0.5f) continue;
        tag.place.fail("{} is a percentage of a <Node> that has no size", name);
    }
}

// Runs after the attributes have been set; try_emplace fills only the gaps, so a label's own
// values stay.
void addLabelDefaults(LayoutValues& values) {
    // A loader keeps these from one label to the next, so each label states them.
    values.try_emplace("enableStroke");
    values.try_emplace("enableShadow");
    values.try_emplace("strokeUsingTextColor");
    // Without a box to align in, the alignment tells which end of the text is placed.
    auto alignment = values.find("horizontalAlignment");
    if (alignment != values.end() && values.contains("x") && !values.contains("width")) {
        // A label held by its top edge is anchored at its top (1), one held by its bottom at 0,
        // any other at half its height.
        float y = values.contains("top") ? 1 : values.contains("bottom") ? 0 : 0.5f;
        // Halving turns the choices 0, 1 and 2 into 0, 0.5 and 1. Choice 1 with a top edge gives
        // the anchor (0.5, 1).
        values.try_emplace("anchor", LayoutValue{{}, {alignment->second.numbers[0] / 2, y}});
    }
}

}  // namespace

engine::LayoutDocument Compiler::compile(Tag root) {
    // Definitions are collected from the whole tree before anything is resolved, so a style may be
    // defined after the tag that uses it.
    takeDefinitions(root);
    root = m_styles.resolve(std::move(root));
    declareTimelines(root, m_document);
    m_document.root = compileElement(root, true);
    // Moves the document out of the compiler, so one Compiler serves for one layout.
    return std::move(m_document);
}

void Compiler::takeDefinitions(Tag& tag) {
    // Takes the children out and puts back those that are not definitions, in their old order.
    // Adding to the list while looping over it would break the loop.
    for (Tag& child : std::exchange(tag.children, {})) {
        if (Styles::isDefinition(child)) {
            m_styles.define(std::move(child));
        } else {
            // Goes on in the child at its new place, so nested definitions are found too; what
            // lies inside a definition is left to Styles.
            takeDefinitions(tag.children.emplace_back(std::move(child)));
        }
    }
}

engine::LayoutElement Compiler::compileElement(const Tag& tag, bool parentHasSize) {
    engine::LayoutElement element{loaderName(tag.name), {}, {}, {}};
    LayoutValues& values = element.values;
    for (const Attribute& attribute : tag.attributes) {
        // What a later attribute overrides is never used, so it need not be valid.
        if (tag.find(attribute.name) == &attribute) m_problems.attempt([&] { setProperty(tag, attribute, values); });
    }
    // Needs the finished values: an edge that a later attribute replaced must not be refused.
    if (!parentHasSize) refusePercentages(tag, values);
    if (tag.name.ends_with("Label")) addLabelDefaults(values);

    // Only a <Node> can lack a size. A width, a height or two opposite edges give it one; left
    // alone does not. The answer goes to the children, whose percentages depend on it.
    bool hasSize = tag.name != "Node" || values.contains("width") || values.contains("height") ||
                   (values.contains("left") && values.contains("right")) ||
                   (values.contains("top") && values.contains("bottom"));
    for (const Tag& child : tag.children) {
        // Keys add their tracks to the element around them and the document; timeline tags do not
        // become child elements.
        if (child.name == "Keys") addTracks(child, m_styles, m_document, element);
        if (!isTimelineTag(child.name)) element.children.push_back(compileElement(child, hasSize));
    }
    return element;
}

void Compiler::setProperty(const Tag& tag, const Attribute& attribute, LayoutValues& values) const {
    // Custom attributes skip the rules and keep their text as written, even when it is empty.
    if (attribute.name.starts_with("custom.")) {
        values[attribute.name].text = attribute.value;
        return;
    }
    const Rule* rule = findRule(tag.name, attribute.name);
    if (!rule) {
        // When the attribute comes from another file than the tag, the message also names the tag
        // that was styled with it.
        std::string user = attribute.place.file == tag.place.file ? "" : " (styled at " + tag.place.text() + ")";
        attribute.place.fail("<{}> takes no {}={}", tag.name, attribute.name, user);
    }
    if (attribute.value.empty() && rule->kind != Kind::kText) return;  // takes back what a style gave
    switch (rule->kind) {
    case Kind::kLength: return setLength(rule->property, attribute, values);
    case Kind::kLengths:
        // The rule names two properties. With a single piece, front and back are the same, so "10"
        // sets both, while "10 20" sets one each.
        setLength(splitWords(rule->property).front(), pieces(attribute, 1, 2).front(), values);
        return setLength(splitWords(rule->property).back(), pieces(attribute, 1, 2).back(), values);
    case Kind::kStroke: return setStroke(attribute, values);
    case Kind::kShadow: return setShadow(attribute, values);
    default: values[rule->property] = parse(*rule, attribute);
    }
}

LayoutValue Compiler::parse(const Rule& rule, const Attribute& attribute) const {
    const std::string& text = attribute.value;
    switch (rule.kind) {
    case Kind::kText: {
        // The first number tells that the text is a key.
        bool isKey = text.size() > 1 && text.starts_with('@') && !text.starts_with("@@");
        // The comparison counts as 0 or 1 and so drops one sign of a doubled one: "@@home" becomes
        // "@home". A lone "@" stays as it is.
        if (!isKey) return {engine::replaceAll(text.substr(text.starts_with("@@")), "\\n", "\n")};
        // The key is looked up, and later stored, without its leading sign.
        if (!m_catalogue.tables.hasKey(kTextTable, text.substr(1)))
            attribute.place.fail("no text has the key {}", text);
        return {text.substr(1), {1}};
    }
    case Kind::kFile:
        if (!m_catalogue.files.contains(text)) attribute.place.fail("no source makes the file {}", text);
        return {text};
    case Kind::kLayout:
        if (!m_catalogue.layouts.contains(text)) attribute.place.fail("there is no layout {}", text);
        return {text};
    case Kind::kFlag: return {{}, {float(parseFlag(attribute))}};
    case Kind::kNumber: return {{}, {parseNumber(attribute)}};
    case Kind::kPair: return {{}, parsePair(attribute)};
    case Kind::kInsets: return {{}, parseInsets(attribute)};
    case Kind::kAnchor: return {{}, parseAnchor(attribute)};
    case Kind::kColor: return {{}, parseColor(attribute, m_styles)};
    case Kind::kChoice: return {{}, {float(parseChoice(attribute, rule.choices))}};
    default: return {text};
    }
}

void Compiler::setStroke(const Attribute& attribute, LayoutValues& values) const {
    auto parts = pieces(attribute, 1, 2);
    values["enableStroke"].numbers = {1};
    values["strokeColor"].numbers = parseColor(parts[0], m_styles);
    // A colour alone gives a stroke of size 1.
    values["strokeSize"].numbers = {parts.size() > 1 ? parseNumber(parts[1]) : 1};
}

void Compiler::setShadow(const Attribute& attribute, LayoutValues& values) const {
    auto parts = pieces(attribute, 1, 3);
    values["enableShadow"].numbers = {1};
    values["shadowColor"].numbers = parseColor(parts[0], m_styles);
    // Each missing offset has its own default: a colour followed by 3 gives (3, -2).
    values["shadowOffset"].numbers = {parts.size() > 1 ? parseNumber(parts[1]) : 0,
                                      parts.size() > 2 ? parseNumber(parts[2]) : -2};
}

}  // namespace pack
