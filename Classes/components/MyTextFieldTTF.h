#pragma once

#include "components/DEditBox.h"

namespace engine {
enum class TextAlignment;
}

// The game's text input of one or more lines: an edit box on a bare background that reads like a text field.
class MyTextFieldTTF : public DEditBox {
public:
    static constexpr int kMaxLength = 102;

    // Takes at most kMaxLength characters; the alignment is the box's own, left.
    static MyTextFieldTTF* textFieldWithPlaceHolder(const std::string& placeholder, engine::Size size,
                                                    engine::TextAlignment alignment, const std::string& fontName,
                                                    float fontSize);

    const std::string& getString() const { return getText(); }
    void setString(const char* text) { setText(text); }
    void setString(const std::string& text) { setText(text); }

    // Opens the text input, as a touch on the box does.
    bool attachWithIME();
    // The field keeps clear of the keyboard by itself.
    void setDEditBoxContainer(engine::Node*) override {}
};
