#pragma once

#include <string>

namespace engine {
class EditBox;
class MenuItem;
class Node;
class Object;
}  // namespace engine

// The gift-code entry that the settings and the strategy guide share.
namespace giftcode {

// A box of at most 50 characters that fills the container, in black; `submit`, the button that sends the code, looks
// shut while the box is empty.
engine::EditBox* addInput(engine::Node* container, const std::string& placeholder, engine::MenuItem* submit);
// Sends the code as typed and empties the box; an empty code is refused with a tip. The gifts show when the reply
// comes, while `owner` lives.
void submit(engine::EditBox* input, engine::Object* owner);

}  // namespace giftcode
