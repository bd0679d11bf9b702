#include "engine/widget/EditBox.h"

#include "engine/base/Text.h"
#include "engine/render/Font.h"
#include "engine/render/View.h"
#include "engine/widget/TtfLabel.h"

namespace engine {
namespace {

constexpr float kPadding = 5;
constexpr float kFontShare = 0.6f;  // of the box's height
constexpr char32_t kEllipsis = U'…';

}  // namespace

bool EditBox::init(Size size, NineSlice* background) {
    ControlButton::init(background);
    setZoomOnTouchDown(false);
    setPreferredSize(size);
    addTarget({this, &EditBox::openKeyboard});

    m_label = TtfLabel::create("", "", size.height * kFontShare);
    m_label->setAnchorPoint({0, 0.5f});
    m_label->setPosition(kPadding, size.height / 2);
    addChild(m_label);
    return true;
}

void EditBox::setText(const std::string& text) {
    m_request.text = text;
    showText();
}

void EditBox::setPlaceHolder(const std::string& text) {
    m_request.title = text;
    showText();
}

void EditBox::setFont(const std::string& name, float size) {
    m_label->setFontName(name);
    m_label->setFontSize(size);
    showText();
}

void EditBox::setFontColor(Color3B color) {
    m_textColor = color;
    showText();
}

void EditBox::setPlaceholderFontColor(Color3B color) {
    m_placeholderColor = color;
    showText();
}

void EditBox::setInputFlag(EditBoxInputFlag flag) {
    m_request.flag = flag;
    showText();
}

void EditBox::showText() {
    const bool empty = getText().empty();
    std::u32string shown = decodeUtf8(replaceAll(empty ? getPlaceHolder() : getText(), "\n", " "));
    if (!empty && m_request.flag == kEditBoxInputFlagPassword) shown.assign(shown.size(), U'●');
    m_label->setColor(empty ? m_placeholderColor : m_textColor);

    const float room = getContentSize().width - 2 * kPadding;
    m_label->setString(encodeUtf8(shown));
    if (shown.empty() || m_label->getContentSize().width <= room) return;
    // The longest start that fits with the ellipsis, measured letter by letter in one pass: laid out again for each
    // letter taken off, a pasted text would take time that grows with the square of its length.
    Font& font = Font::named(m_label->getFontName());
    const float size = m_label->getFontSize();
    float used = font[kEllipsis].advance * size;
    std::size_t fits = 0;
    while (fits < shown.size() && used + font[shown[fits]].advance * size <= room) {
        used += font[shown[fits++]].advance * size;
    }
    shown.resize(fits);
    shown.push_back(kEllipsis);
    m_label->setString(encodeUtf8(shown));
}

// The text is edited in the box itself: the dialog gets its place, its font size and its colour, and the box's own
// text makes way for it.
void EditBox::openKeyboard() {
    if (m_delegate) m_delegate->editBoxEditingDidBegin(this);
    const View& view = View::shared();
    Rect world = worldBoundingBox();
    m_request.place = view.worldToPixels({{world.minX(), world.maxY()}, {world.size.width, world.size.height}});
    float drawn = getContentSize().height > 0 ? world.size.height / getContentSize().height : 1;
    m_request.fontSize = m_label->getFontSize() * drawn * view.getScale();
    m_request.color = m_textColor;
    TextInput::open(m_request, {this, &EditBox::onResult}, {this, &EditBox::hideText});
}

void EditBox::onExit() {
    ControlButton::onExit();
    if (TextInput::closeFor(this)) showText();
}

void EditBox::hideText() { m_label->setVisible(false); }

void EditBox::onResult(const std::string& text) {
    m_label->setVisible(true);
    setText(getMaxLength() > 0 ? utf8Cut(text, getMaxLength()) : text);
    RefPtr<Object> held = m_delegate.hold();
    if (m_delegate) m_delegate->editBoxTextChanged(this, std::string(getText()));
    if (m_delegate) m_delegate->editBoxEditingDidEnd(this);
    if (m_delegate) m_delegate->editBoxReturn(this);
}

}  // namespace engine
