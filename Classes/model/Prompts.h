#pragma once

#include "utils/Core.h"
#include "utils/EventName.h"

// What the game scene answers with an offer of more.
inline const EventName kNotEnoughCoin{"not enough coin"};
inline const EventName kNotEnoughItems{"not enough items"};
inline const EventName kNotEnoughPoint{"not enough point"};
inline const EventName kNotEnoughVipLevel{"not enough vip level"};

// How models address the player.
namespace prompts {

void tip(const std::string& text);
// Asks first when `needed`, and acts on OK only; otherwise acts at once.
void confirmIf(bool needed, const char* textKey, Callback<> action);

// Cost checks: true when the player has enough, so that the caller goes ahead; otherwise the game's "not enough ..."
// prompt is posted, which offers the way to more, and the caller stops:
//
//     if (!prompts::hasPoints(price)) return;
bool hasCoins(std::uint64_t coins);
bool hasPoints(unsigned points);
bool hasItems(unsigned itemId, unsigned count = 1);
// Below the level the prompt names the recharge still needed ("NEED_VIP%d%d"), or says `text` when given.
bool hasVipLevel(unsigned level, const std::string& text = {});

}  // namespace prompts
