/*
 * Edits a text as code points in m_text, with m_caret as an index from 0 to its length, and draws
 * it with a few stacked nodes. Input comes through type, press and clear, each of which ends in
 * refresh; refresh rebuilds the label, reports the text through native and lays out the box again.
 * accept and cancel end the dialog through finish, which takes it off the scene before it reports.
 * m_selected marks the opening text as replaceable as a whole, until the first typing or key.
 */
#include "host/desktop/TextDialog.h"

#include "engine/base/Text.h"
#include "engine/input/TextInput.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/widget/TtfLabel.h"
#include "host/Native.h"
#include "host/desktop/Palette.h"

namespace host {
namespace {

constexpr float kFontSize = 24, kHintSize = 16;
constexpr float kBorder = 2, kPadding = 12, kHintHeight = 22, kLeastWidth = 320;
constexpr float kFieldInset = 5;  // where a field writes its text
constexpr char32_t kCaret = U'|', kHidden = U'●';

}  // namespace

bool TextDialog::init(const TextDialogRequest& request, engine::Rect box) {
    m_request = request;
    m_box = box.isEmpty() ? engine::Rect(engine::Director::shared()->getWinSize().center(), {}) : box;
    m_text = engine::decodeUtf8(request.text);
    m_caret = m_text.size();
    m_selected = !m_text.empty();

    // On a field the text is typed into the field itself, in its font and colour; elsewhere into a box of its own.
    const bool onField = !box.isEmpty() && request.fontSize > 0;
    m_border = engine::LayerColor::create(palette::kGold);
    m_field = engine::LayerColor::create(palette::kNight);
    m_field->setPosition(kBorder, kBorder);
    float fontSize = onField ? float(request.fontSize) / engine::View::shared().getScale() : kFontSize;
    m_label = engine::TtfLabel::create("", "", fontSize);
    m_label->setColor(onField ? request.color : palette::kParchment);
    m_label->setAnchorPoint({0, 1});
    m_selection = engine::LayerColor::create(palette::kSelection);
    m_hint = engine::TtfLabel::create("Enter: done    Esc: cancel", "", kHintSize);
    m_hint->setColor(palette::kFaint);
    m_hint->setAnchorPoint({0, 0});
    m_hint->setPosition(kPadding, kPadding / 2);
    for (Node* part : std::initializer_list<Node*>{m_border, m_field, m_selection, m_label, m_hint}) addChild(part);
    if (onField) {
        m_border->setVisible(false);
        m_field->setVisible(false);
        m_hint->setVisible(false);
    }
    m_onField = onField;
    refresh();
    return true;
}

bool TextDialog::allows(char32_t character) const {
    auto isDigitOr = [character](std::u32string_view others) {
        return (character >= U'0' && character <= U'9') || others.find(character) != others.npos;
    };
    switch (m_request.inputMode) {
    case engine::kEditBoxInputModeNumeric: return isDigitOr(U"-");
    case engine::kEditBoxInputModeDecimal: return isDigitOr(U"-.");
    case engine::kEditBoxInputModePhoneNumber: return isDigitOr(U"+-() ");
    case engine::kEditBoxInputModeAny: return character >= U' ' || character == U'\n';
    default: return character >= U' ';
    }
}

void TextDialog::type(std::string_view text) {
    if (m_selected && !text.empty()) clear();
    for (char32_t character : engine::decodeUtf8(text)) {
        // The limit counts characters, not UTF-8 bytes, and 0 or less means none. With 5 allowed
        // and an unselected "abcd" present, pasting "xyz" adds just the "x".
        if (m_request.maxLength > 0 && std::ssize(m_text) >= m_request.maxLength) break;
        if (allows(character)) m_text.insert(m_caret++, 1, character);
    }
    refresh();
}

void TextDialog::press(Key key) {
    if (m_selected && (key == Key::kBackspace || key == Key::kDelete)) return clear();
    m_selected = false;
    switch (key) {
    // Subtracting the bool stops at 0, where the unsigned index would wrap.
    case Key::kLeft: m_caret -= m_caret > 0; break;
    case Key::kRight: m_caret += m_caret < m_text.size(); break;
    case Key::kHome: m_caret = 0; break;
    case Key::kEnd: m_caret = m_text.size(); break;
    // At the end of the text this erases nothing; erase accepts an index equal to the length.
    case Key::kDelete: m_text.erase(m_caret, 1); break;
    case Key::kBackspace:
        if (m_caret > 0) m_text.erase(--m_caret, 1);
    }
    refresh();
}

void TextDialog::clear() {
    m_text.clear();
    m_caret = 0;
    m_selected = false;
    refresh();
}

void TextDialog::accept() { finish(engine::encodeUtf8(m_text)); }

void TextDialog::cancel() { finish(m_request.text); }

// Takes a copy because removal may free the dialog, and m_request.text with it. No member may be
// touched after that.
void TextDialog::finish(std::string text) {
    removeFromParent();
    native::finishTextDialog(text);
}

// On a field: the field's own box, the text where the field writes it, growing downwards when it wraps. Elsewhere:
// covers the box from its top edge, grows with the text, and stays on the screen.
void TextDialog::refresh() {
    bool secret = m_request.inputFlag == engine::kEditBoxInputFlagPassword;
    std::u32string shown = secret ? std::u32string(m_text.size(), kHidden) : m_text;
    // The caret goes into this shown copy, never into m_text: "abc" with the caret at 1 shows as
    // "a|bc".
    m_label->setString(engine::encodeUtf8(shown.insert(m_caret, 1, kCaret)));
    native::editTextDialog(engine::encodeUtf8(m_text));

    engine::Size screen = engine::Director::shared()->getWinSize();
    if (m_onField) {
        m_label->setDimensions({m_box.size.width - 2 * kFieldInset, 0});
        float height = std::max(m_box.size.height, m_label->getContentSize().height);
        setContentSize({m_box.size.width, height});
        setPosition(m_box.minX(), m_box.maxY() - height);
        // A box 40 high with 30 of text puts the label's top at 35, which centres it; with 60 of
        // text the dialog is 60 high and the label starts at its top.
        m_label->setPosition(kFieldInset,
                             height - std::max(0.f, (m_box.size.height - m_label->getContentSize().height) / 2));
        return placeSelection();
    }
    float width = std::min(std::max(m_box.size.width, kLeastWidth), screen.width);
    m_label->setDimensions({width - 2 * kPadding, 0});
    // 30 of text gives 30 + 22 + 18 = 70, which leaves 6 above the text and 34 below it for the
    // hint.
    float height = std::max(m_box.size.height, m_label->getContentSize().height + kHintHeight + 1.5f * kPadding);

    setContentSize({width, height});
    // The width is at most the screen's, so clamp's upper bound is not below 0. On a screen 640
    // wide, a box 320 wide around x 600 would start at 440 and is moved to 320.
    setPosition(std::clamp(m_box.center().x - width / 2, 0.0f, screen.width - width),
                std::max(0.0f, std::min(m_box.maxY(), screen.height) - height));
    m_border->setContentSize({width, height});
    m_field->setContentSize({width - 2 * kBorder, height - 2 * kBorder});
    m_label->setPosition(kPadding, height - kPadding / 2);
    placeSelection();
}

// Behind the label's text while it is selected.
void TextDialog::placeSelection() {
    m_selection->setVisible(m_selected);
    engine::Size text = m_label->getContentSize();
    m_selection->setContentSize(text);
    // The label's position is its top edge, so its height leads down to the lower one; the label
    // must therefore be placed before this runs.
    m_selection->setPosition(m_label->getPositionX(), m_label->getPositionY() - text.height);
}

}  // namespace host
