/*
 * Flows texts and nodes along lines. The add methods just record elements and invalidate the
 * layout; updateLayout then joins them into one string, with an advance and an owner for each
 * character, breaks it into lines and cuts each line into pieces of one owner. A node counts as a
 * single character, so wrapping treats it like text. Labels are made anew by each layout, while
 * added nodes are kept and moved.
 */
#include "engine/widget/RichText.h"

#include "engine/base/Text.h"
#include "engine/render/Font.h"
#include "engine/widget/LineBreaker.h"
#include "engine/widget/Sprite.h"
#include "engine/widget/TtfLabel.h"

namespace engine {
namespace {

// Not the virtual bounding box, which for an animation changes with every pose.
Rect roomOf(const Node* node) { return node->Node::boundingBox(); }

}  // namespace

RichText::RichText() {
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
}

void RichText::addText(const std::string& text, float fontSize, Color3B color, std::uint8_t opacity,
                       const std::string& fontName) {
    m_elements.push_back({decodeUtf8(text), nullptr, fontName, fontSize, color, opacity});
    invalidateLayout();
}

void RichText::addImage(const std::string& file) { addNode(Sprite::create(file)); }

void RichText::addNode(Node* node) {
    if (!node) return;
    Element& element = m_elements.emplace_back();
    element.text = kObjectCharacter;
    element.node = node;
    addChild(node);
    invalidateLayout();
}

void RichText::removeAllElements() {
    m_elements.clear();
    removeAllChildren();
    invalidateLayout();
}

// Laid out at once, so that its labels ask the threads for their glyphs before it is drawn.
void RichText::onEnter() {
    // Goes first, because updateLayout asks isRunning whether to make labels.
    Node::onEnter();
    if (m_placed) return;
    invalidateLayout();
    // The size itself is not needed; asking for it runs the layout just invalidated.
    getContentSize();
}

void RichText::setWrapWidth(float width) {
    m_wrapWidth = width;
    invalidateLayout();
}

std::string RichText::getPlainText() const {
    std::string text;
    for (const Element& element : m_elements) {
        if (!element.node) text += encodeUtf8(element.text);
    }
    return text;
}

Node* RichText::nodeFor(const Element& element, std::u32string_view part) {
    // A node is its own piece. A text gets one label for each piece, so one that wraps over three
    // lines has three, noted in m_labels for the next layout to remove.
    if (element.node) return element.node;
    TtfLabel* label = TtfLabel::create(encodeUtf8(part), element.fontName, element.fontSize);
    label->setColor(element.color);
    label->setOpacity(element.opacity);
    m_labels.add(label);
    addChild(label);
    return label;
}

// What a piece of the element takes on its line; a text's label is one line high.
float RichText::heightOf(const Element& element) {
    return element.node ? roomOf(element.node).size.height : TtfLabel::lineHeightFor(std::max(1.0f, element.fontSize));
}

void RichText::updateLayout() {
    for (Node* label : m_labels) removeChild(label);
    m_labels.clear();
    m_placed = isRunning();

    std::u32string text;
    std::vector<float> advances;
    std::vector<const Element*> owners;
    for (const Element& element : m_elements) {
        Font& font = Font::named(element.fontName);
        for (char32_t character : element.text) {
            text += character;
            advances.push_back(element.node ? roomOf(element.node).size.width
                                            : font[character].advance * element.fontSize);
            // The pointers hold because m_elements does not change during the layout.
            owners.push_back(&element);
        }
    }

    // Lines go down from 0, and are lifted once the height is known.
    std::vector<std::pair<Node*, Point>> leftMiddles;
    std::vector<TextLine> lines = breakLines(text, advances, m_wrapWidth);
    float height = 0;
    for (const TextLine& line : lines) {
        std::size_t firstPiece = leftMiddles.size();
        float x = 0, lineHeight = 0;
        // Neighbouring characters of one owner form a piece: owners A, A, B give [0, 2) and [2,
        // 3), the second starting after both advances of A.
        for (std::size_t begin = line.begin, end = begin; begin < line.end; begin = end) {
            Point start(x, 0);
            while (end < line.end && owners[end] == owners[begin]) x += advances[end++];
            lineHeight = std::max(lineHeight, heightOf(*owners[begin]));
            if (m_placed)
                leftMiddles.emplace_back(nodeFor(*owners[begin], std::u32string_view(text).substr(begin, end - begin)),
                                         start);
        }
        if (line.begin == line.end) {
            // An empty line takes the font size of the character at its start. After a final line
            // break that index is past the end: with 4 characters, begin is 4 and the last one, 3,
            // is used.
            lineHeight = TtfLabel::lineHeightFor(owners[std::min(line.begin, text.size() - 1)]->fontSize);
        }
        // The middles wait for the tallest piece of the line. With 20 above and a line height of
        // 10, they lie at -25.
        for (std::size_t i = firstPiece; i < leftMiddles.size(); ++i)
            leftMiddles[i].second.y = -height - lineHeight / 2;
        height += lineHeight;
    }

    setContentSize({m_wrapWidth > 0 ? m_wrapWidth : std::ceil(widestOf(lines)), height});
    for (auto [piece, leftMiddle] : leftMiddles) {
        Rect room = roomOf(piece);
        // The correction is measured from where the piece now stands, so its anchor does not
        // matter and repeated layouts do not drift. In a height of 50, a middle of -25 puts the
        // piece's centre at 25.
        piece->setPosition(piece->getPosition() + leftMiddle + Point(-room.minX(), height - room.center().y));
    }
}

}  // namespace engine
