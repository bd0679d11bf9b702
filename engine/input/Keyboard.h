#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// The on-screen keyboard's move, in world points.
struct KeyboardInfo {
    Rect begin, end;
    float duration = 0;
};

// Hears of the on-screen keyboard for as long as it exists.
class KeyboardDelegate {
public:
    using Notice = void (KeyboardDelegate::*)(const KeyboardInfo&);

    // The platform's side: `broadcast(&KeyboardDelegate::keyboardWillShow, info)`.
    static void broadcast(Notice notice, const KeyboardInfo& info);

    virtual void keyboardWillShow(const KeyboardInfo&) {}
    virtual void keyboardDidShow(const KeyboardInfo&) {}
    virtual void keyboardWillHide(const KeyboardInfo&) {}
    virtual void keyboardDidHide(const KeyboardInfo&) {}

protected:
    KeyboardDelegate();
    KeyboardDelegate(const KeyboardDelegate&) = delete;
    virtual ~KeyboardDelegate();
};

}  // namespace engine
