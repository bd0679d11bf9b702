#include "components/gui/DTipsComponets.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "components/DEditBox.h"
#include "engine/action/Actions.h"
#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widget/Control.h"
#include "engine/widget/EditBox.h"
#include "engine/widget/MenuItem.h"
#include "engine/widget/NineSlice.h"
#include "engine/widget/TtfLabel.h"

using namespace engine;

namespace {

constexpr const char* kBackground = "ui/common/bg_warning.png";
constexpr std::size_t kLongText = 130;  // bytes
constexpr float kWideMargin = 100, kNarrowMargin = 50, kVerticalMargin = 30;
constexpr float kInset = 25, kLineGap = 1, kFadeSeconds = 0.5f;
// A slow reader's pace, with a moment to notice the line at all; a touch takes a line away once it could be read, and
// a long one after a few seconds, but none before the show time.
constexpr float kClearance = 12;  // between the lines and a text box
constexpr float kNoticeSeconds = 1.0f, kSecondsPerCharacter = 0.06f, kLongestHold = 3.0f;

constexpr float kStep = 4;           // between two heights tried
constexpr float kLook = 0.1f;        // seconds between two looks at the text boxes under the lines
constexpr float kPageShare = 0.75f;  // of the window's width and height, that a text box's page fills at least

bool isTextBox(const Node* node) { return dynamic_cast<const EditBox*>(node) || dynamic_cast<const DEditBox*>(node); }

// The text boxes on show under `node`, in world space, with the pages that hold them: the player reads what he types
// there, and the page's title and words around it.
// The page that holds a node: the nearest that fills most of the window, as a popup's layer or a screen does.
Node* pageOf(Node* node) {
    const Size window = Director::shared()->getWinSize();
    while (node->getParent() && (node->getContentSize().width < kPageShare * window.width ||
                                 node->getContentSize().height < kPageShare * window.height)) {
        node = node->getParent();
    }
    return node;
}

void collectTextBoxes(Node* node, std::vector<Rect>& boxes, std::vector<Node*>& pages) {
    if (!node->isVisible()) return;
    if (isTextBox(node)) {
        const Rect box = node->worldBoundingBox();
        boxes.emplace_back(box.origin.x, box.origin.y - kClearance, box.size.width, box.size.height + 2 * kClearance);
        Node* page = pageOf(node);
        if (!std::ranges::count(pages, page)) pages.push_back(page);
    }
    for (Node* child : node->getChildren()) collectTextBoxes(child, boxes, pages);
}

// The words and buttons on show under `node`, in world space; those of a text box are counted with the box.
void collectTexts(const Node* node, const Node* lines, std::vector<Rect>& texts) {
    if (!node->isVisible() || isTextBox(node) || node == lines) return;
    auto* label = dynamic_cast<const Label*>(node);
    const bool words = label && !label->getPlainText().empty() && node->getDisplayedOpacity() > 0;
    if (words || dynamic_cast<const MenuItem*>(node) || dynamic_cast<const Control*>(node)) {
        texts.push_back(node->worldBoundingBox());
    }
    for (const Node* child : node->getChildren()) collectTexts(child, lines, texts);
}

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
    // A line said again, as by a second tap on the same button, starts its time anew rather than crowding out others.
    std::erase_if(m_lines, [&](const Line& line) {
        if (line.text != text) return false;
        removeChild(line.node);
        return true;
    });
    if (!m_lines.empty() && std::ssize(m_lines) >= m_maxLines) {
        m_lines.front().node->removeFromParent();
        m_lines.pop_front();
    }
    const float hold = std::min(secondsFor(text), std::max(kLongestHold, float(m_showTime)));
    const auto reading = static_cast<std::int64_t>(hold * 1e6f);
    addChild(m_lines.emplace_back(Line{makeLine(text, color), text, Clock::microseconds() + reading}).node);
    // A line that answers a tap speaks of the page of that button, whose words and buttons it leaves readable.
    MenuItem* tapped = MenuItem::activating();
    m_about = tapped && tapped->isRunning() ? pageOf(tapped) : nullptr;
    refresh();
    scheduleOnce({this, &DTipsComponets::placeAgain}, 0);
    schedule({this, &DTipsComponets::follow}, kLook);
}

// A text box that opens or closes under the lines, or moves, moves them: they stand in the middle again once it is
// gone.
void DTipsComponets::follow(float) {
    if (m_lines.empty()) return unschedule(&DTipsComponets::follow);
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
    if (!getParent() || m_lines.empty()) return;
    const Size room = getParent()->getContentSize();
    float width = 0, height = -kLineGap;
    for (const Line& line : m_lines) {
        width = std::max(width, line.node->getContentSize().width);
        height += line.node->getContentSize().height + kLineGap;
    }
    const float newest = m_lines.back().node->getContentSize().height;
    Rect stack(room.width / 2 - width / 2, room.height / 2 - newest / 2, width, height);
    stack.origin.y = clearOfTextBoxes(stack, room.height);
    Point place(room.width / 2, stack.minY() + newest / 2);
    for (auto line = m_lines.rbegin(); line != m_lines.rend(); ++line) {
        line->node->setPosition(place);
        place.y += line->node->getContentSize().height + kLineGap;
    }
}

// Lines that would cover a text box, or the words and buttons of the page whose button they answer, stand at the
// nearest height clear of the boxes and of the words and buttons of their pages, such as a title above the box, or
// clear of the boxes alone where no height is; they stay in the middle otherwise.
float DTipsComponets::clearOfTextBoxes(const Rect& stack, float roomHeight) const {
    std::vector<Rect> boxes, texts;
    std::vector<Node*> pages;
    if (Scene* scene = Director::shared()->getRunningScene()) collectTextBoxes(scene, boxes, pages);
    if (Node* about = m_about.get(); about && about->isRunning() && !std::ranges::count(pages, about))
        pages.push_back(about);
    for (Node* page : pages) collectTexts(page, this, texts);
    const AffineTransform toRoom = getParent()->worldToNodeTransform();
    auto covers = [&](const std::vector<Rect>& things, float y) {
        const Rect at(stack.origin.x, y, stack.size.width, stack.size.height);
        return std::ranges::any_of(things, [&](const Rect& world) { return at.intersectsRect(toRoom.apply(world)); });
    };
    if (!covers(boxes, stack.minY()) && !covers(texts, stack.minY())) return stack.minY();
    std::optional<float> clearOfBoxes;
    for (float dy = 0; dy <= roomHeight; dy += kStep) {
        for (float y : {stack.minY() - dy, stack.minY() + dy}) {
            if (y < 0 || y + stack.size.height > roomHeight || covers(boxes, y)) continue;
            if (!covers(texts, y)) return y;
            if (!clearOfBoxes) clearOfBoxes = y;
        }
    }
    return clearOfBoxes.value_or(stack.minY());
}
