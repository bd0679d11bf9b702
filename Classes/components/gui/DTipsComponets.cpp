#include "components/gui/DTipsComponets.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/widget/NineSlice.h"
#include "engine/widget/TtfLabel.h"

using namespace engine;

namespace {

constexpr const char* kBackground = "ui/common/bg_warning.png";
constexpr std::size_t kLongText = 130;  // bytes
constexpr float kWideMargin = 100, kNarrowMargin = 50, kVerticalMargin = 30;
constexpr float kInset = 25, kLineGap = 1, kFadeSeconds = 0.5f;

}  // namespace

bool DTipsComponets::init(int maxLines, int showTime, const std::string& font, int fontSize, Color3B color) {
    m_maxLines = maxLines;
    m_showTime = showTime;
    m_font = font;
    m_fontSize = fontSize;
    m_color = color;
    return true;
}

void DTipsComponets::append(const std::string& text, Color3B color) {
    if (text.empty()) return;
    if (!m_lines.empty() && std::ssize(m_lines) >= m_maxLines) {
        m_lines.front()->removeFromParent();
        m_lines.pop_front();
    }
    addChild(m_lines.emplace_back(makeLine(text, color)));
    refresh();
}

Node* DTipsComponets::makeLine(const std::string& text, Color3B color) {
    float margin = text.size() <= kLongText ? kWideMargin : kNarrowMargin;
    TtfLabel* label = TtfLabel::create(text, m_font, m_fontSize, {}, TextAlignment::kCenter);
    label->setColor(color);
    // A text that is wider than the window wraps.
    float room = Director::shared()->getWinSize().width - margin;
    if (label->getContentSize().width > room) label->setDimensions({room, 0});
    label->runAction(Sequence::create({DelayTime::create(m_showTime), FadeOut::create(kFadeSeconds),
                                       CallFunc::create({this, &DTipsComponets::eraseFromAction})}));

    Size size(label->getContentSize().width + margin, label->getContentSize().height + kVerticalMargin);
    NineSlice* background = NineSlice::create();
    background->init(kBackground);
    background->setInsets({kInset, kInset, kInset, kInset});
    background->setContentSize(size);
    background->runAction(Sequence::create({DelayTime::create(m_showTime), FadeOut::create(kFadeSeconds)}));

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
    std::erase(m_lines, line.get());
    removeChild(line);
}

void DTipsComponets::clear() {
    m_lines.clear();
    removeAllChildren();
}

void DTipsComponets::cleanup() {
    clear();
    Node::cleanup();
}

void DTipsComponets::refresh() {
    if (!getParent()) return;
    Point place = getParent()->getContentSize().center();
    for (auto line = m_lines.rbegin(); line != m_lines.rend(); ++line) {
        (*line)->setPosition(place);
        place.y += (*line)->getContentSize().height + kLineGap;
    }
}
