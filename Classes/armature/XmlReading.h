#pragma once

#include <tinyxml2.h>

#include <string>
#include <vector>

namespace sp {

// The child elements of that name, or all of them; none for no parent.
inline std::vector<const tinyxml2::XMLElement*> childElements(const tinyxml2::XMLElement* parent,
                                                              const char* name = nullptr) {
    std::vector<const tinyxml2::XMLElement*> children;
    for (auto* child = parent ? parent->FirstChildElement(name) : nullptr; child;
         child = child->NextSiblingElement(name)) {
        children.push_back(child);
    }
    return children;
}

// Empty when absent.
inline std::string textAttribute(const tinyxml2::XMLElement& element, const char* name) {
    const char* value = element.Attribute(name);
    return value ? value : "";
}

}  // namespace sp
