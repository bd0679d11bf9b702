#pragma once

#include <functional>
#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

// The platform's dialog knows these three by number.
enum EditBoxInputMode {
    kEditBoxInputModeAny = 0,
    kEditBoxInputModeEmailAddr = 1,
    kEditBoxInputModeNumeric = 2,
    kEditBoxInputModePhoneNumber = 3,
    kEditBoxInputModeUrl = 4,
    kEditBoxInputModeDecimal = 5,
    kEditBoxInputModeSingleLine = 6,
};

enum EditBoxInputFlag {
    kEditBoxInputFlagPassword = 0,
    kEditBoxInputFlagSensitive = 1,
    kEditBoxInputFlagInitialCapsWord = 2,
    kEditBoxInputFlagInitialCapsSentence = 3,
    kEditBoxInputFlagInitialCapsAllCharacters = 4,
};

enum KeyboardReturnType {
    kKeyboardReturnTypeDefault = 0,
    kKeyboardReturnTypeDone = 1,
    kKeyboardReturnTypeSend = 2,
    kKeyboardReturnTypeSearch = 3,
    kKeyboardReturnTypeGo = 4,
};

struct TextRequest {
    std::string title, text;
    EditBoxInputMode mode = kEditBoxInputModeSingleLine;
    EditBoxInputFlag flag = kEditBoxInputFlagInitialCapsAllCharacters;
    KeyboardReturnType returnType = kKeyboardReturnTypeDefault;
    int maxLength = -1;  // in characters; below 1 there is no limit
    // Where the dialog should lie, in the frame's pixels with y upwards; its origin is the top left corner.
    Rect place{};
    float fontSize = 0;  // pixels
    Color3B color = kWhite;
};

// The way from an edit box to the platform's text dialog, and back. One dialog is open at a time.
class TextInput {
public:
    using Opener = std::function<void(const TextRequest&)>;

    // `onHide` is told when the dialog shows the text in the box's stead.
    static void open(const TextRequest& request, Callback<const std::string&> onResult, Callback<> onHide = {});

    // Closes the dialog when `opener`, the target of its result, opened it: what a view opened goes with it. The result
    // of a closed dialog goes nowhere. True when it closed one.
    static bool closeFor(const Object* opener);
    // The text as it stands in the dialog that `opener` opened, before it is confirmed; none when that has no dialog
    // open, or its platform tells only the result.
    static const std::string* typed(const Object* opener);

    // The platform's side.
    static void setOpener(Opener opener);
    static void setCloser(std::function<void()> closer);
    // Both go to whoever opened the last dialog, and are dropped when that has died.
    static void hide();
    // The text in the dialog, each time it changes.
    static void edit(const std::string& text);
    static void finish(const std::string& text);
};

}  // namespace engine
