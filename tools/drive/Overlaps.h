#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

// Texts that a reader cannot read for another text drawn over them.
namespace drive {

// The caption that an armature's picture shows: the packer names the bone of a text drawn into a picture after the
// text, in single quotes ('LV UP'). Nothing for any other node.
std::optional<std::string> captionOf(const engine::Node* node);

struct TextOverText {
    engine::Node* over;
    engine::Node* under;
};
// The texts on show and at rest (moved by no action, and shown by no armature in the middle of a movement), captions
// included, that lie over another such text of the same page (the screen,
// popup or view that holds both) and under the same cover; the one drawn later first.
std::vector<TextOverText> textsOverTexts();
// Logs each of those as an error, which fails a scenario: on every shot, when the scenario looks at a page at rest.
void logTextsOverTexts();

}  // namespace drive
