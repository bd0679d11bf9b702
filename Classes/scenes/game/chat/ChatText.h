#pragma once

#include <string>

namespace engine {
class RichText;
class TtfLabel;
}  // namespace engine
namespace sp {
class Armature;
}

// How a chat message reads in its bubble. Texts take the template label's colour, opacity and size; an emoticon is
// written "[id]" in the text, and markup that names no emoticon stays as it was typed.
namespace chatText {

inline constexpr float kWrapWidth = 450;

void addMessage(engine::RichText* text, const std::string& message, const engine::TtfLabel& look);
// The voice icon and the length; returns the icon, whose movement 1 plays while the voice does.
sp::Armature* addVoice(engine::RichText* text, unsigned seconds, const engine::TtfLabel& look);
// Lines longer than kWrapWidth wrap there.
void wrap(engine::RichText* text);
// The id at the start of the text between an emoticon's brackets; 0 without a digit.
unsigned emoticonId(std::string_view inside);

}  // namespace chatText
