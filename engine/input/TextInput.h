#pragma once

#include <functional>
#include <string>

#include "engine/base/Callback.h"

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
};

// The way from an edit box to the platform's text dialog, and back. One dialog is open at a time.
class TextInput {
public:
    using Opener = std::function<void(const TextRequest&)>;

    static void open(const TextRequest& request, Callback<const std::string&> onResult);

    // The platform's side.
    static void setOpener(Opener opener);
    // Dropped when no dialog is open or whoever opened it has died.
    static void finish(const std::string& text);
};

}  // namespace engine
