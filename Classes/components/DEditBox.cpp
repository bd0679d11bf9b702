/*
 * The box stores the placeholder, fonts and maximum length itself and leaves showing and editing
 * the text to `m_impl`. That object is made in `initWithSizeAndBackgroundSprite`, so no text or
 * style setter may run earlier. A tap calls `touchDownAction`, which opens the dialog with
 * `onDialogResult` as its callback. The result is stored first, then reported to the delegate and
 * after that to the script.
 */
#include "components/DEditBox.h"

#include "components/DEditBoxImpl.h"

DEditBox* DEditBox::create(engine::Size size, engine::NineSlice* normal, engine::NineSlice* pressed,
                           engine::NineSlice* disabled) {
    auto* box = engine::construct<DEditBox>();
    if (!box->initWithSizeAndBackgroundSprite(size, normal)) return nullptr;
    if (pressed) box->setBackgroundSpriteForState(pressed, engine::kControlStateHighlighted);
    if (disabled) box->setBackgroundSpriteForState(disabled, engine::kControlStateDisabled);
    return box;
}

bool DEditBox::initWithSizeAndBackgroundSprite(engine::Size size, engine::NineSlice* background) {
    if (!ControlButton::init(background)) return false;
    m_impl = __createSystemEditBox(this, size);
    setZoomOnTouchDown(false);
    setPreferredSize(size);
    setPosition(0, 0);
    // Fires when the finger is lifted inside the box, so a touch that slides off opens no dialog.
    addTarget({this, &DEditBox::touchDownAction}, engine::kControlEventTouchUpInside);
    return true;
}

const std::string& DEditBox::getText() const { return m_impl->getText(); }

void DEditBox::setText(const char* text) {
    if (text) m_impl->setText(text);
}

void DEditBox::setText(const std::string& text) { m_impl->setText(text); }

void DEditBox::setPlaceHolder(const char* text) {
    if (text) setPlaceHolder(std::string(text));
}

void DEditBox::setPlaceHolder(const std::string& text) {
    m_placeholder = text;
    m_impl->setPlaceHolder(text);
}

void DEditBox::setFont(const char* name, int size) {
    if (!name) return;
    m_font = {name, size};
    // On a new box `setFontName("a")` arrives here with size -1: the name is stored and nothing is
    // passed on. A later `setFontSize(20)` finds the name and sends both. The placeholder font
    // works the same way.
    if (size != Font::kNoSize) m_impl->setFont(m_font.name, size);
}

void DEditBox::setFontSize(int size) {
    m_font.size = size;
    if (!m_font.name.empty()) m_impl->setFont(m_font.name, size);
}

void DEditBox::setPlaceholderFont(const char* name, int size) {
    if (!name) return;
    m_placeholderFont = {name, size};
    if (size != Font::kNoSize) m_impl->setPlaceholderFont(m_placeholderFont.name, size);
}

void DEditBox::setPlaceholderFontSize(int size) {
    m_placeholderFont.size = size;
    if (!m_placeholderFont.name.empty()) m_impl->setPlaceholderFont(m_placeholderFont.name, size);
}

const std::string& DEditBox::typedText() const {
    const std::string* typed = engine::TextInput::typed(this);
    return typed ? *typed : getText();
}

void DEditBox::setFontColor(engine::Color3B color) { m_impl->setFontColor(color); }

void DEditBox::setPlaceholderFontColor(engine::Color3B color) { m_impl->setPlaceholderFontColor(color); }

void DEditBox::setInputMode(engine::EditBoxInputMode mode) { m_impl->setInputMode(mode); }

void DEditBox::setInputFlag(engine::EditBoxInputFlag flag) { m_impl->setInputFlag(flag); }

void DEditBox::setReturnType(engine::KeyboardReturnType type) { m_impl->setReturnType(type); }

void DEditBox::setMaxLength(int length) {
    m_maxLength = length;
    m_impl->setMaxLength(length);
}

void DEditBox::touchDownAction() {
    // The delegate or the script may take the box off its parent; this reference keeps it alive
    // until the dialog has been opened.
    RefPtr<DEditBox> held = this;
    if (m_delegate) m_delegate->editBoxEditingDidBegin(this);
    tellScript("began");
    m_impl->openKeyboard({this, &DEditBox::onDialogResult});
}

void DEditBox::onExit() {
    engine::ControlButton::onExit();
    // The labels may be hidden while the dialog is open. Without this call a box that is put back
    // on stage could stay blank.
    if (engine::TextInput::closeFor(this)) m_impl->onEndEditing();
}

void DEditBox::onDialogResult(const std::string& text) {
    // Comes before the reports, so that a handler calling `getText` already finds the new text.
    setText(text);
    // `m_delegate` is weak, so the object is held through all three calls. The pointer is still
    // tested before each one, because a handler may set another delegate or none.
    RefPtr<engine::Object> held = m_delegate.hold();
    if (m_delegate) m_delegate->editBoxTextChanged(this, text);
    if (m_delegate) m_delegate->editBoxEditingDidEnd(this);
    if (m_delegate) m_delegate->editBoxReturn(this);
    for (const char* event : {"changed", "ended", "return"}) tellScript(event);
    m_impl->onEndEditing();
}

void DEditBox::tellScript(const char* event) {
    if (auto* scripts = m_scriptHandler.engine()) scripts->executeEvent(m_scriptHandler.id(), event, this, "DEditBox");
}

void DEditBox::keyboardWillShow(const engine::KeyboardInfo& info) {
    constexpr float kClearance = 4;
    engine::Rect box = worldBoundingBox();
    // Moves the tested rectangle down by the clearance. With the keyboard's top at 300 and the
    // box's bottom at 280, `minY` is 276 and the distance 24, which would leave the box 4 points
    // above the keyboard.
    box.origin.y -= kClearance;
    if (!box.intersectsRect(info.end)) return;
    m_adjustHeight = info.end.maxY() - box.minY();
    m_impl->doAnimationWhenKeyboardMove(info.duration, m_adjustHeight);
}

void DEditBox::keyboardWillHide(const engine::KeyboardInfo& info) {
    m_impl->doAnimationWhenKeyboardMove(info.duration, -m_adjustHeight);
}
