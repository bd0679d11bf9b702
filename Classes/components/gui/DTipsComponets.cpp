#include "components/gui/DTipsComponets.h"

#include "engine/action/Actions.h"
#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "engine/widget/NineSlice.h"
#include "engine/widget/TtfLabel.h"

using namespace engine;

namespace {

constexpr const char* kBackground = "ui/common/bg_warning.png";
constexpr std::size_t kLongText = 130;  // bytes
constexpr float kWideMargin = 100, kNarrowMargin = 50, kVerticalMargin = 30;
constexpr float kInset = 25, kLineGap = 1, kFadeSeconds = 0.5f;
// A slow reader's pace, with a moment to notice the line at all; a touch takes a line away once it has been on show
// long enough for a short sentence.
constexpr float kNoticeSeconds = 1.0f, kSecondsPerCharacter = 0.06f, kLongestHold = 1.5f;
// A tip is a sentence or two: the rest of a longer text (a script's megabyte, say) would never be read, and laying it
// out would stall the game.
constexpr std::size_t kMostCharacters = 300;

std::string shortened(const std::string& text) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && ++characters > kMostCharacters) {
            return text.substr(0, at) + "...";
        }
    }
    return text;
}

}  // namespace

bool DTipsComponets::init(int maxLines, int showTime, const std::string& font, int fontSize, Color3B color) {
    m_maxLines = maxLines;
    m_showTime = showTime;
    m_font = font;
    m_fontSize = fontSize;
    m_color = color;
    return true;
}

void DTipsComponets::append(const std::string& whole, Color3B color) {
    if (whole.empty()) return;
    const std::string text = shortened(whole);
    if (!m_lines.empty() && std::ssize(m_lines) >= m_maxLines) {
        m_lines.front().node->removeFromParent();
        m_lines.pop_front();
    }
    const auto reading = static_cast<std::int64_t>(std::min(secondsFor(text), kLongestHold) * 1e6f);
    addChild(m_lines.emplace_back(Line{makeLine(text, color), Clock::microseconds() + reading}).node);
    refresh();
}

float DTipsComponets::secondsFor(const std::string& text) const {
    std::size_t characters = 0;
    for (unsigned char byte : text) characters += (byte & 0xC0) != 0x80;
    return std::max(float(m_showTime), kNoticeSeconds + kSecondsPerCharacter * float(characters));
}

Node* DTipsComponets::makeLine(const std::string& text, Color3B color) {
    float margin = text.size() <= kLongText ? kWideMargin : kNarrowMargin;
    TtfLabel* label = TtfLabel::create(text, m_font, m_fontSize, {}, TextAlignment::kCenter);
    label->setColor(color);
    // A text that is wider than the window wraps.
    float room = Director::shared()->getWinSize().width - margin;
    if (label->getContentSize().width > room) label->setDimensions({room, 0});
    const float shown = secondsFor(text);
    label->runAction(Sequence::create({DelayTime::create(shown), FadeOut::create(kFadeSeconds),
                                       CallFunc::create({this, &DTipsComponets::eraseFromAction})}));

    Size size(label->getContentSize().width + margin, label->getContentSize().height + kVerticalMargin);
    NineSlice* background = NineSlice::create();
    background->init(kBackground);
    background->setInsets({kInset, kInset, kInset, kInset});
    background->setContentSize(size);
    background->runAction(Sequence::create({DelayTime::create(shown), FadeOut::create(kFadeSeconds)}));

    Node* line = Node::create();
    line->setContentSize(size);
    line->setAnchorPoint({0.5f, 0.5f});
    for (Node* part : std::array<Node*, 2>{background, label}) {
        part->setPosition(size.center());
        line->addChild(part);
    }
    return line;
}

void DTipsComponets::eraseFromAction(Node* label) {
    RefPtr<Node> line = label->getParent();
    std::erase_if(m_lines, [&](const Line& each) { return each.node == line; });
    removeChild(line);
}

void DTipsComponets::clear() {
    m_lines.clear();
    removeAllChildren();
}

void DTipsComponets::clearRead() {
    const std::int64_t now = Clock::microseconds();
    std::erase_if(m_lines, [&](const Line& line) {
        if (line.readBy > now) return false;
        removeChild(line.node);
        return true;
    });
    refresh();
}

void DTipsComponets::cleanup() {
    clear();
    Node::cleanup();
}

void DTipsComponets::refresh() {
    if (!getParent()) return;
    Point place = getParent()->getContentSize().center();
    for (auto line = m_lines.rbegin(); line != m_lines.rend(); ++line) {
        line->node->setPosition(place);
        place.y += line->node->getContentSize().height + kLineGap;
    }
}
