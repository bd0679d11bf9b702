#pragma once

#include "engine/input/TextInput.h"
#include "utils/Core.h"

namespace engine {
class Node;
}

// The platform's half of a DEditBox: it shows the text inside the box and has it edited.
class DEditBoxImpl : public engine::Object {
public:
    virtual const std::string& getText() const = 0;
    virtual void setText(const std::string& text) = 0;
    virtual void setPlaceHolder(const std::string& text) = 0;

    virtual void setFont(const std::string& name, int size) = 0;
    virtual void setFontColor(engine::Color3B color) = 0;
    virtual void setPlaceholderFont(const std::string& name, int size) = 0;
    virtual void setPlaceholderFontColor(engine::Color3B color) = 0;

    virtual void setInputMode(engine::EditBoxInputMode mode) = 0;
    virtual void setInputFlag(engine::EditBoxInputFlag flag) = 0;
    virtual void setReturnType(engine::KeyboardReturnType type) = 0;
    virtual void setMaxLength(int length) = 0;

    virtual void openKeyboard(Callback<const std::string&> onResult) = 0;
    virtual void onEndEditing() = 0;
    // For a platform that edits in place, and must keep the box clear of its keyboard.
    virtual void doAnimationWhenKeyboardMove(float /*duration*/, float /*distance*/) {}
};

// Autoreleased; the box must hold it.
DEditBoxImpl* __createSystemEditBox(engine::Node* box, engine::Size size);
