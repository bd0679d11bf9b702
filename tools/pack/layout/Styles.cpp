#include "tools/pack/layout/Styles.h"

#include <set>
#include <utility>

#include "tools/pack/Range.h"
#include "tools/pack/layout/Schema.h"

namespace pack {
namespace {

constexpr int kDeepestNesting = 40;

// Replaces each `$name` below `tag` by that attribute of `styled`, and notes the names.
void substitute(Tag& tag, const Tag& styled, std::set<std::string>& parameters) {
    std::vector<Attribute> kept;
    bool wanted = true;
    for (Attribute& attribute : tag.attributes) {
        if (attribute.value.starts_with('$')) {
            const Attribute* given = styled.find(*parameters.insert(attribute.value.substr(1)).first);
            if (attribute.name == "if") wanted = given && !given->value.empty() && given->value != "false";
            if (!given || attribute.name == "if") continue;
            attribute = {given->place, attribute.name, given->value};
        }
        kept.push_back(attribute);
    }
    tag.attributes = std::move(kept);
    for (Tag& child : tag.children) substitute(child, styled, parameters);
    if (!wanted) tag.name.clear();
}

// A nested repeat keeps its braces for its own turns.
void fill(Tag& tag, const std::string& current, std::size_t turn) {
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
        fill(copies.back(), current, copies.size() - 1);
    }
    return copies;
}

}  // namespace

void Styles::define(Tag tag) {
    if (!isDefinition(tag)) tag.place.fail("expected <Style> or <Color>, not <{}>", tag.name);
    std::string name = tag.require("name");
    if (tag.name == "Color" && !tag.find("value")) tag.place.fail("<Color> needs value=");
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
    return definition ? &definition->find("value")->value : nullptr;
}

// Each style once, behind those that it extends.
void Styles::collect(const Attribute& names, Chain& chain, int depth) const {
    if (depth > kDeepestNesting) names.place.fail("the style \"{}\" extends itself", names.value);
    for (const std::string& name : splitWords(names.value)) {
        const Tag* style = find("Style", name);
        if (!style) names.place.fail("there is no style \"{}\"", name);
        if (const Attribute* base = style->find("extends")) collect(*base, chain, depth + 1);
        if (std::ranges::find(chain, style) == chain.end()) chain.push_back(style);
    }
}

void Styles::merge(Tag& tag) const {
    Chain chain, defaults;
    for (int depth = 0; find("Style", tag.name); ++depth) {
        Chain more;
        collect({tag.place, "style", tag.name}, more, depth);
        const Attribute* type = nullptr;
        for (const Tag* each : more) type = each->find("type") ? each->find("type") : type;
        bool isDefault = !type || type->value == tag.name;
        Chain& target = isDefault ? defaults : chain;
        target.insert(target.begin(), more.begin(), more.end());
        if (isDefault) break;
        tag.name = type->value;
    }
    if (auto names = tag.take("style")) collect(*names, chain, 0);

    // A default gives its children only to an element that no other style furnishes.
    bool furnished = std::ranges::any_of(chain, [](const Tag* style) {
        return std::ranges::any_of(style->children, [](const Tag& child) { return !isTimelineTag(child.name); });
    });
    Tag merged{tag.place, tag.name, {}, {}};
    std::set<std::string> parameters;
    for (const Chain* styles : {&defaults, &chain}) {
        for (const Tag* style : *styles) {
            merged.attributes.insert(merged.attributes.end(), style->attributes.begin(), style->attributes.end());
            if (styles == &defaults && furnished) {
                for (const Attribute& attribute : style->attributes) parameters.insert(attribute.name);
                continue;
            }
            merged.children.insert(merged.children.end(), style->children.begin(), style->children.end());
        }
    }
    merged.take("extends");
    merged.take("type");
    merged.attributes.insert(merged.attributes.end(), tag.attributes.begin(), tag.attributes.end());
    for (Tag& child : merged.children) substitute(child, merged, parameters);
    for (const std::string& name : parameters) {
        if (name == "menu" || !findRule(merged.name, name)) merged.take(name);
    }
    merged.children.insert(merged.children.end(), tag.children.begin(), tag.children.end());
    tag = std::move(merged);
}

Tag Styles::resolve(Tag tag, int depth) const {
    if (depth > kDeepestNesting) tag.place.fail("<{}> is nested too deeply; does its style contain itself?", tag.name);
    merge(tag);
    for (Tag& child : std::exchange(tag.children, {})) {
        for (Tag& copy : unroll(std::move(child))) tag.children.push_back(resolve(std::move(copy), depth + 1));
    }
    return tag;
}

}  // namespace pack
