/*
 * Measures what the player holds against a price and, when it falls short, posts an event through
 * the global event centre instead of opening a dialog itself. Nothing is deducted here; the checks
 * only answer true or false. Tips and confirmations go straight to the UI.
 */
#include "model/Prompts.h"

#include "components/BaseTips.h"
#include "components/DMessageBox.h"
#include "model/DataManager.h"
#include "model/item/ItemModel.h"
#include "model/user/UserModel.h"
#include "utils/Lang.h"

namespace prompts {

void tip(const std::string& text) { tips()->alert(text); }

void confirmIf(bool needed, const char* textKey, Callback<> action) {
    // Runs within this call, so the action may have finished before the caller's next line.
    if (!needed) return action();
    DMessageBox::confirm(localText(textKey), std::move(action));
}

bool hasCoins(std::uint64_t coins) {
    if (player()->getCoins() >= coins) return true;
    globalEvents()->postNotification(kNotEnoughCoin);
    return false;
}

bool hasPoints(unsigned points) {
    if (player()->getPoints() >= points) return true;
    globalEvents()->postNotification(kNotEnoughPoint);
    return false;
}

bool hasItems(unsigned itemId, unsigned count) {
    if (models()->getItemModel()->getItemNum(itemId) >= count) return true;
    // The id travels with the event so that observers know which item ran short.
    globalEvents()->postNotification(kNotEnoughItems, engine::Integer::create(static_cast<int>(itemId)));
    return false;
}

bool hasVipLevel(unsigned level, const std::string& text) {
    if (player()->getVipLevel() >= level) return true;
    const int cost = models()->getUserModel()->getToVipLevelCost(level);
    globalEvents()->postNotification(
        kNotEnoughVipLevel, engine::String::create(text.empty() ? localText("NEED_VIP%d%d", cost, level) : text));
    return false;
}

}  // namespace prompts
