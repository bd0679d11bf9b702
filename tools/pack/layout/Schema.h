#pragma once

#include <string>

namespace pack {

enum class Kind {
    kName,    // any text, as it stands
    kText,    // shown to the player; "@Key" is a text key
    kFile,    // a packed file
    kLayout,  // another layout
    kFlag,
    kNumber,
    kPair,    // one number stands for both
    kInsets,  // one, two or four numbers
    kLength,
    kLengths,  // two lengths, for the two properties named
    kAnchor,
    kColor,
    kChoice,
    kStroke,
    kShadow,
};

// How one attribute is read, and the property that it becomes.
struct Rule {
    std::string attribute;
    Kind kind;
    std::string property = attribute;
    std::string choices = {};  // separated by blanks; a choice is stored as its index
};

// The name that the game knows an element by.
std::string loaderName(const std::string& element);
// Null when the element takes no such attribute. An element that is not built in is a game widget.
const Rule* findRule(const std::string& element, const std::string& attribute);
// Whether any element takes it.
bool isKnownAttribute(const std::string& attribute);

inline bool isTimelineTag(const std::string& element) { return element == "Timeline" || element == "Keys"; }

}  // namespace pack
