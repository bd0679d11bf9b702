/*
 * Expands an element into plain markup by merging in styles, filling in parameters and unrolling
 * repeats. resolve() lets merge() treat the element first and then descends into its children,
 * including those that styles supplied, so styles may build on other styles. Attributes are
 * layered by position, weakest first, because Tag::find() takes the last of a name. Lookups try
 * this object's definitions before the shared ones.
 */
#include "tools/pack/layout/Styles.h"

#include <set>
#include <utility>

#include "tools/pack/Range.h"
#include "tools/pack/layout/Schema.h"

namespace pack {
namespace {

// Bounds chains of extends=, element styles that lead to one another, and the nesting of elements,
// so that a cycle ends in an error instead of endless recursion.
constexpr int kDeepestNesting = 40;

// Replaces each `$name` below `tag` by that attribute of `styled`, and notes the names.
void substitute(Tag& tag, const Tag& styled, std::set<std::string>& parameters) {
    std::vector<Attribute> kept;
    bool wanted = true;
    for (Attribute& attribute : tag.attributes) {
        if (attribute.value.starts_with('$')) {
            // The name is noted even when no value was given; insert() returns the stored string
            // whether or not it is new.
            const Attribute* given = styled.find(*parameters.insert(attribute.value.substr(1)).first);
            // if="$title" keeps the tag only when title is given, is not empty and is not "false".
            if (attribute.name == "if") wanted = given && !given->value.empty() && given->value != "false";
            // Without a value the whole attribute is dropped, so the child falls back on its own
            // styles or defaults.
            if (!given || attribute.name == "if") continue;
            // Takes the place of the given value, so that an error points to where the value was
            // written.
            attribute = {given->place, attribute.name, given->value};
        }
        kept.push_back(attribute);
    }
    tag.attributes = std::move(kept);
    for (Tag& child : tag.children) substitute(child, styled, parameters);
    // An empty name marks the tag for unroll() to drop. This comes after the children, so their
    // parameters are noted even when the tag goes.
    if (!wanted) tag.name.clear();
}

// Fills in the children that styles gave, and drops the attributes that the element itself has no use for: their
// parameters, and what a style holds for other kinds of element.
void handOnParameters(Tag& styled, const Tag& written) {
    std::set<std::string> parameters;
    // merge() adds the element's own children only after this call, so a `$name` in those is left
    // alone.
    for (Tag& child : styled.children) substitute(child, styled, parameters);
    std::erase_if(styled.attributes, [&](const Attribute& attribute) {
        const std::string& name = attribute.name;
        // An attribute that the element takes serves both it and the child that asks for it.
        // "menu" is the exception: once a child uses $menu, the element gives it up.
        if (findRule(styled.name, name)) return name == "menu" && parameters.contains(name);
        // An attribute that no element knows stays, whether a style or the element wrote it,
        // unless it is a parameter.
        return parameters.contains(name) || (isKnownAttribute(name) && !written.find(name));
    });
}

template <class T>
void append(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

// A nested repeat keeps its braces for its own turns.
void fill(Tag& tag, const std::string& current, std::size_t turn) {
    // unroll() has already taken the outer repeat= off, so the copy itself is filled and only a
    // repeat further down stops the descent.
    if (tag.find("repeat")) return;
    for (Attribute& each : tag.attributes) each.value = fillRange(each.value, current, turn, each.place);
    for (Tag& child : tag.children) fill(child, current, turn);
}

std::vector<Tag> unroll(Tag tag) {
    if (tag.name.empty()) return {};
    auto repeat = tag.take("repeat");
    if (!repeat) return {tag};
    std::vector<Tag> copies;
    for (const std::string& current : expandRange(repeat->value, repeat->place)) {
        copies.push_back(tag);
        // Turns count from 0.
        fill(copies.back(), current, copies.size() - 1);
    }
    return copies;
}

}  // namespace

void Styles::define(Tag tag) {
    if (!isDefinition(tag)) tag.place.fail("expected <Style> or <Color>, not <{}>", tag.name);
    // Taking the name out also keeps it from being merged into the elements that use the style.
    std::string name = tag.require("name");
    if (tag.name == "Color" && !tag.find("value")) tag.place.fail("<Color> needs value=");
    // Keyed by kind as well, so a style and a colour may share a name. try_emplace() leaves the
    // first definition in place, and the error can tell where it stands.
    auto [first, isNew] = m_definitions.try_emplace({tag.name, name}, tag);
    if (!isNew) tag.place.fail("\"{}\" is already defined at {}", name, first->second.place.text());
}

const Tag* Styles::find(const std::string& kind, const std::string& name) const {
    auto found = m_definitions.find({kind, name});
    if (found != m_definitions.end()) return &found->second;
    return m_shared ? m_shared->find(kind, name) : nullptr;
}

const std::string* Styles::color(const std::string& name) const {
    const Tag* definition = find("Color", name);
    // define() refuses a <Color> without value=, so the inner lookup can't give null.
    return definition ? &definition->find("value")->value : nullptr;
}

// Each style once, behind those that it extends.
void Styles::collect(const Attribute& names, Chain& chain, int depth) const {
    if (depth > kDeepestNesting) names.place.fail("the style \"{}\" extends itself", names.value);
    for (const std::string& name : splitWords(names.value)) {
        const Tag* style = find("Style", name);
        if (!style) names.place.fail("there is no style \"{}\"", name);
        // Bases go in first, so that the extending style overrides them. With a and b both
        // extending base, "a b" gives base, a, b.
        if (const Attribute* base = style->find("extends")) collect(*base, chain, depth + 1);
        if (std::ranges::find(chain, style) == chain.end()) chain.push_back(style);
    }
}

// Follows elements that styles define down to one that the game knows, and gathers those styles.
Styles::Chain Styles::takeElementStyles(Tag& tag) const {
    Chain chain;
    for (int depth = 0; find("Style", tag.name); ++depth) {
        Chain own;
        collect({tag.place, "style", tag.name}, own, depth);
        std::string type = tag.name;
        for (const Tag* style : own) type = style->find("type") ? style->find("type")->value : type;
        // A style named after the final element stops the loop before it joins the chain; merge()
        // then applies it as a default. With Buy of type Button, the chain holds Buy, and a style
        // called Button is left to the defaults.
        if (type == tag.name) break;
        // Styles nearer the built-in element go to the front, where they are weaker.
        chain.insert(chain.begin(), own.begin(), own.end());
        tag.name = type;
    }
    return chain;
}

void Styles::merge(Tag& tag) const {
    // This must run first, since it renames the tag to the element whose defaults are looked up
    // below. Styles listed in style= join the same chain later and so override these.
    Chain named = takeElementStyles(tag), defaults;
    if (auto names = tag.take("style")) collect(*names, named, 0);
    if (find("Style", tag.name)) collect({tag.place, "style", tag.name}, defaults, 0);

    // A default gives its children only to an element that no other style furnishes.
    bool furnished = std::ranges::any_of(named, [](const Tag* style) {
        return std::ranges::any_of(style->children, [](const Tag& child) { return !isTimelineTag(child.name); });
    });
    Tag merged{tag.place, tag.name, {}, {}};
    for (const Chain* chain : {&defaults, &named}) {
        for (const Tag* style : *chain) {
            append(merged.attributes, style->attributes);
            if (chain == &named || !furnished) append(merged.children, style->children);
        }
    }
    // Both only steer the lookup of styles. They go before the element's own attributes are added,
    // so a type= written on the element itself survives.
    merged.take("extends");
    merged.take("type");
    append(merged.attributes, tag.attributes);
    handOnParameters(merged, tag);
    append(merged.children, tag.children);
    tag = std::move(merged);
}

Tag Styles::resolve(Tag tag, int depth) const {
    if (depth > kDeepestNesting) tag.place.fail("<{}> is nested too deeply; does its style contain itself?", tag.name);
    merge(tag);
    // The old list is moved out so that the results can be pushed into the emptied one. Parameters
    // were filled in by merge(), so repeat="$count" already holds its value here.
    for (Tag& child : std::exchange(tag.children, {})) {
        for (Tag& copy : unroll(std::move(child))) tag.children.push_back(resolve(std::move(copy), depth + 1));
    }
    return tag;
}

}  // namespace pack
