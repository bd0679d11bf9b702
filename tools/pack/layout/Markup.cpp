/*
 * Parses XML into a tree of Tag values that own their text and remember their lines, so the
 * tinyxml2 document can go when parseMarkup() returns. Malformed XML, a missing or second root and
 * text between elements are refused there, which leaves later passes only names and attributes to
 * check.
 */
#include "tools/pack/layout/Markup.h"

#include <tinyxml2.h>

#include <sstream>

#include "engine/base/Text.h"

namespace pack {
namespace {

Tag convert(const tinyxml2::XMLElement& element, const Source& source) {
    Tag tag{source.at(element.GetLineNum()), element.Name(), {}, {}};
    for (auto* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
        tag.attributes.push_back({source.at(attribute->GetLineNum()), attribute->Name(), attribute->Value()});
    }
    for (auto* child = element.FirstChild(); child; child = child->NextSibling()) {
        // Nodes that are neither text nor element, such as comments, are passed over.
        if (child->ToText()) source.at(child->GetLineNum()).fail("stray text \"{}\"", engine::trim(child->Value()));
        if (child->ToElement()) tag.children.push_back(convert(*child->ToElement(), source));
    }
    return tag;
}

}  // namespace

const Attribute* Tag::find(const std::string& attribute) const {
    // Searches from the back, because merged tags list attributes weakest first: width=10 from a
    // style followed by width=20 from the element gives 20.
    auto found = std::ranges::find(attributes.rbegin(), attributes.rend(), attribute, &Attribute::name);
    return found == attributes.rend() ? nullptr : &*found;
}

std::optional<Attribute> Tag::take(const std::string& attribute) {
    if (!find(attribute)) return std::nullopt;
    // Copied before the erase, which would invalidate the pointer. Every attribute of that name
    // goes, or an overridden value would surface at the next lookup.
    Attribute taken = *find(attribute);
    std::erase_if(attributes, [&](const Attribute& other) { return other.name == attribute; });
    return taken;
}

std::string Tag::require(const std::string& attribute) {
    if (!find(attribute)) place.fail("<{}> needs {}=", name, attribute);
    return take(attribute)->value;
}

Tag parseMarkup(const Source& source) {
    tinyxml2::XMLDocument document;
    if (document.Parse(source.bytes.data(), source.bytes.size()) != tinyxml2::XML_SUCCESS) {
        source.at(std::max(1, document.ErrorLineNum())).fail("malformed XML ({})", document.ErrorName());
    }
    const tinyxml2::XMLElement* root = document.RootElement();
    if (!root) source.at(1).fail("there is no element");
    if (auto* second = root->NextSiblingElement()) source.at(second->GetLineNum()).fail("a second root element");
    return convert(*root, source);
}

std::vector<std::string> splitWords(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

}  // namespace pack
