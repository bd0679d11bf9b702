#pragma once

#include "engine/input/Keyboard.h"
#include "engine/input/TextInput.h"
#include "engine/script/ScriptHandler.h"
#include "engine/widget/ControlButton.h"
#include "utils/Core.h"

class DEditBox;
class DEditBoxImpl;

// A finished dialog is reported as changed, ended and return, in that order.
class DEditBoxDelegate {
public:
    virtual ~DEditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(DEditBox*) {}
    virtual void editBoxEditingDidEnd(DEditBox*) {}
    virtual void editBoxTextChanged(DEditBox*, const std::string& /*text*/) {}
    virtual void editBoxReturn(DEditBox* box) = 0;
};

// Shows a text of one or more lines, or a placeholder; a tap hands the editing to the device's text dialog.
class DEditBox : public engine::ControlButton, public engine::KeyboardDelegate {
public:
    static DEditBox* create(engine::Size size, engine::NineSlice* normal, engine::NineSlice* pressed = nullptr,
                            engine::NineSlice* disabled = nullptr);
    bool initWithSizeAndBackgroundSprite(engine::Size size, engine::NineSlice* background);

    DEditBoxDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(DEditBoxDelegate* delegate) { m_delegate = delegate; }
    // The function gets "began", "changed", "ended" or "return", and the box.
    void registerScriptEditBoxHandler(int handler) { m_scriptHandler.reset(handler); }
    void unregisterScriptEditBoxHandler() { m_scriptHandler.reset(); }

    // A null text or font name changes nothing.
    const std::string& getText() const;
    // The text as it is typed in the box's open dialog, else its own.
    const std::string& typedText() const;
    void setText(const char* text);
    void setText(const std::string& text);
    const std::string& getPlaceHolder() const { return m_placeholder; }
    void setPlaceHolder(const char* text);
    void setPlaceHolder(const std::string& text);

    // Of the placeholder too. A name or size given alone applies once the other is known.
    void setFont(const char* name, int size);
    void setFontName(const char* name) { setFont(name, m_font.size); }
    void setFontSize(int size);
    void setPlaceholderFont(const char* name, int size);
    void setPlaceholderFontName(const char* name) { setPlaceholderFont(name, m_placeholderFont.size); }
    void setPlaceholderFontSize(int size);
    void setFontColor(engine::Color3B color);
    void setPlaceholderFontColor(engine::Color3B color);

    void setInputMode(engine::EditBoxInputMode mode);
    void setInputFlag(engine::EditBoxInputFlag flag);
    void setReturnType(engine::KeyboardReturnType type);
    int getMaxLength() const { return m_maxLength; }
    void setMaxLength(int length);

    engine::Node* getDEditBoxContainer() const { return m_container; }
    virtual void setDEditBoxContainer(engine::Node* container) { m_container = container; }

    // Opens the dialog.
    void touchDownAction();
    // The dialog that the box opened goes with it.
    void onExit() override;

    void keyboardWillShow(const engine::KeyboardInfo& info) override;
    void keyboardWillHide(const engine::KeyboardInfo& info) override;

private:
    struct Font {
        static constexpr int kNoSize = -1;
        std::string name;
        int size = kNoSize;
    };

    void onDialogResult(const std::string& text);
    void tellScript(const char* event);

    RefPtr<DEditBoxImpl> m_impl;
    WeakRef<DEditBoxDelegate> m_delegate;
    engine::ScriptHandler m_scriptHandler;
    RefPtr<engine::Node> m_container;
    std::string m_placeholder;
    Font m_font, m_placeholderFont;
    int m_maxLength = 0;
    float m_adjustHeight = 0;
};
