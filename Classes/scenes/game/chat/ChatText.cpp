/*
 * Fills the rich text of a chat bubble. A typed message is filtered and then cut at its brackets
 * into words and emoticons, while a voice becomes an icon and its seconds. wrap() belongs after
 * either of them, because it measures what has been added.
 */
#include "scenes/game/chat/ChatText.h"

#include "armature/Armature.h"
#include "components/ResourceManager.h"
#include "engine/widget/RichText.h"
#include "engine/widget/TtfLabel.h"
#include "model/DataManager.h"
#include "model/chat/ChatModel.h"
#include "model/config/FilterModel.h"

namespace chatText {
namespace {

constexpr engine::Size kVoiceIcon{23, 34};

void addWords(engine::RichText* text, std::string_view words, const engine::TtfLabel& look) {
    text->addText(std::string(words), look.getFontSize(), look.getFontFillColor(), look.getOpacity());
}

// An animation takes the room that its row gives it, with the animation in the middle.
engine::Node* framed(sp::Armature* animation, engine::Size size) {
    auto* frame = engine::Node::create();
    frame->setContentSize(size);
    // Without an animation the empty frame is still returned, so the line keeps its spacing.
    if (animation) {
        animation->setPosition(size.center());
        frame->addChild(animation);
    }
    return frame;
}

void addEmoticon(engine::RichText* text, const chat::ChatEmoticonInfo& emoticon) {
    // Type 0 is a still picture and type 1 an animation; another type adds nothing.
    if (emoticon.getType() == 0) return text->addImage(emoticon.getRes());
    if (emoticon.getType() == 1) {
        text->addNode(
            framed(resources()->getUIAnimate(emoticon.getRes()), {emoticon.getWidth(), emoticon.getHeight()}));
    }
}

}  // namespace

// Reads digits up to the first other character: "12a" gives 12 and "a12" gives 0.
unsigned emoticonId(std::string_view inside) {
    unsigned id = 0;
    for (char digit : inside) {
        if (digit < '0' || digit > '9') break;
        id = id * 10 + unsigned(digit - '0');
        // Checked after each digit, so id stays at or below 999999999 and cannot overflow 32 bits.
        if (id > 99999999) break;  // no emoticon has a longer id
    }
    return id;
}

void addMessage(engine::RichText* text, const std::string& message, const engine::TtfLabel& look) {
    const std::string filtered = models()->getFilterModel()->filter(message);
    // The views cut below point into filtered, which therefore has to live as long as the loop.
    std::string_view rest = filtered;
    while (!rest.empty()) {
        const std::size_t open = rest.find('[');
        const std::size_t close = open == std::string_view::npos ? open : rest.find(']', open);
        // Without a complete pair of brackets ahead, the remainder is plain words.
        if (close == std::string_view::npos) return addWords(text, rest, look);
        const chat::ChatEmoticonInfo* emoticon =
            models()->getChatModel()->getChatEmoticonInfoById(emoticonId(rest.substr(open + 1, close - open - 1)));
        if (emoticon) {
            if (open > 0) addWords(text, rest.substr(0, open), look);
            addEmoticon(text, *emoticon);
        } else {
            // The words before the bracket go along with it: "hi [x] you" adds "hi [x]" and leaves
            // " you" for the next round, if 0 names no emoticon.
            addWords(text, rest.substr(0, close + 1), look);
        }
        rest.remove_prefix(close + 1);
    }
}

sp::Armature* addVoice(engine::RichText* text, unsigned seconds, const engine::TtfLabel& look) {
    sp::Armature* icon = resources()->getUIAnimate("yuyin");
    text->addNode(framed(icon, kVoiceIcon));
    addWords(text, fmt::format("  {}\"", seconds), look);
    return icon;
}

void wrap(engine::RichText* text) {
    // Width 0 lifts an earlier limit, so the natural width is measured and a short text keeps a
    // narrow bubble.
    text->setWrapWidth(0);
    if (text->getContentSize().width > kWrapWidth) text->setWrapWidth(kWrapWidth);
}

}  // namespace chatText
