#pragma once

#include <string>

// The typed accounts that entered on this device, each with the name that its player goes by in the game, which can
// be shorter than the account (a name keeps fewer characters) or changed since. It lets the way in recognise a
// player who types the name the game showed them.
namespace knownAccounts {

// Keeps the player's name for the account; an empty one is not kept.
void remember(const std::string& account, const std::string& playerName);
bool isKnown(const std::string& account);
// The other account whose player goes by that name, or empty when none or more than one does.
std::string accountOf(const std::string& playerName);

}  // namespace knownAccounts
