/*
 * Parses an XML property list into nested dictionaries of strings. The top `dict` is read by a
 * function that calls itself for each `dict` inside, and textProperty then looks single strings up
 * in the result.
 */
#include "engine/render/PropertyList.h"

#include <tinyxml2.h>

#include "engine/base/Boxed.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

Dictionary* readDictionary(const tinyxml2::XMLElement& element) {
    Dictionary* dictionary = Dictionary::create();
    for (auto* key = element.FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        const auto* value = key->NextSiblingElement();
        if (!key->GetText() || !value) continue;
        const std::string kind = value->Name();
        if (kind == "dict") {
            dictionary->setObject(readDictionary(*value), key->GetText());
        } else if (kind == "true" || kind == "false") {
            // A boolean's element has no text; its name is the value.
            dictionary->setObject(String::create(kind), key->GetText());
        } else if (value->GetText()) {
            // An element without text of its own, such as an array or an empty string, is dropped,
            // key and all.
            dictionary->setObject(String::create(value->GetText()), key->GetText());
        }
    }
    return dictionary;
}

}  // namespace

Dictionary* loadPropertyList(const std::string& file) {
    const auto xml = FileUtils::shared().getFileData(file);
    tinyxml2::XMLDocument document;
    if (xml && document.Parse(xml->data(), xml->size()) == tinyxml2::XML_SUCCESS) {
        // The handle passes a null along the chain, so a missing element needs only the one test
        // at the end.
        auto* top = tinyxml2::XMLHandle(document).FirstChildElement("plist").FirstChildElement("dict").ToElement();
        if (top) return readDictionary(*top);
    }
    logError("property list {} is {}", file, xml ? "damaged" : "missing");
    return nullptr;
}

std::string textProperty(const Dictionary* properties, const std::string& key) {
    // The cast gives null for a nested dictionary, which therefore reads as empty text.
    const auto* text = properties ? dynamic_cast<String*>(properties->objectForKey(key)) : nullptr;
    return text ? text->getValue() : std::string();
}

}  // namespace engine
