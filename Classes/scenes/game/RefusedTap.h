#pragma once

#include <string_view>

// A button that looks ready promises that its tap acts. The game's refusals (too few gems, coins or items, too low a
// VIP level, a screen still closed) call this, which logs, in the checked builds, a refused tap of a button that did
// not look disabled: its screen should have marked it with `setReady(false)`.
void checkRefusedTap(std::string_view why);
