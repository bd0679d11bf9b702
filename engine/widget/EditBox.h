#pragma once

#include <string>

#include "engine/input/TextInput.h"
#include "engine/widget/ControlButton.h"

namespace engine {

class EditBox;
class TtfLabel;

// A finished dialog is reported as changed, ended and return, in that order.
class EditBoxDelegate {
public:
    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*, const std::string&) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    virtual void editBoxReturn(EditBox*) {}

protected:
    virtual ~EditBoxDelegate() = default;
};

// Shows one line of text; a tap opens the platform's dialog to edit it.
class EditBox : public ControlButton {
public:
    static EditBox* create(Size size, NineSlice* background = nullptr) { return make<EditBox>(size, background); }
    bool init(Size size, NineSlice* background);

    const std::string& getText() const { return m_request.text; }
    void setText(const std::string& text);
    const std::string& getPlaceHolder() const { return m_request.title; }
    void setPlaceHolder(const std::string& text);

    // Of the placeholder too.
    void setFont(const std::string& name, float size);
    void setFontColor(Color3B color);
    void setPlaceholderFontColor(Color3B color);

    // In characters; it limits what is typed, not `setText`.
    int getMaxLength() const { return m_request.maxLength; }
    void setMaxLength(int length) { m_request.maxLength = length; }
    void setInputMode(EditBoxInputMode mode) { m_request.mode = mode; }
    void setInputFlag(EditBoxInputFlag flag);
    void setReturnType(KeyboardReturnType type) { m_request.returnType = type; }
    void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }

    void openKeyboard();
    // The dialog that the box opened goes with it.
    void onExit() override;

private:
    void onResult(const std::string& text);
    void showText();
    void hideText();

    TextRequest m_request;
    RefPtr<TtfLabel> m_label;
    Color3B m_textColor = kWhite, m_placeholderColor = kGray;
    WeakRef<EditBoxDelegate> m_delegate;
};

}  // namespace engine
