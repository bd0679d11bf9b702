#pragma once

#include "utils/Core.h"

// How models address the player.
namespace prompts {

void tip(const std::string& text);
// Asks first when `needed`, and acts on OK only; otherwise acts at once.
void confirmIf(bool needed, const char* textKey, Callback<> action);

}  // namespace prompts
