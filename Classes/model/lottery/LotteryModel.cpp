/*
 * Holds the state of each recruit draw: fixed values come from a table at init, and the server's
 * updates are laid over them by type. Once a full list has arrived, getCardInfo asks no more. A
 * single update posts its own event but does not mark the model as synced.
 */
#include "model/lottery/LotteryModel.h"

#include "model/DataManager.h"
#include "model/lottery/LotteryEvents.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"
#include "utils/TimeUtil.h"

namespace card {

void CardInfo::update(JsonView state) {
    state.read("times", m_times);
    state.read("ts", m_lastFree);
    state.read("price", m_price);
    state.read("is_paid", m_paid);
    m_flag = true;
    postNotification(kCardInfoChanged);
}

unsigned CardInfo::getPrice() const { return models()->getUserModel()->getDiscountedPrice(m_price); }

// Reckoned wide: a cool-down that ends beyond the clock's range is still to come, never free.
std::int64_t CardInfo::getWaitTime() const {
    // Last free draw at 1000, a cool-down of 600 and the clock at 1200 leave 400 seconds.
    return std::max<std::int64_t>(0, std::int64_t{m_lastFree} + m_coolDown - serverTime());
}

}  // namespace card

bool LotteryModel::init() {
    m_cards = readRecordsById<card::CardInfo>("data/lottery");
    return Model::init();
}

void LotteryModel::getCardInfo() {
    askUnlessSynced([] { httpClient()->getCardInfo(); });
}

void LotteryModel::updateCard(JsonView state) {
    // A type that the table lacks is ignored.
    if (card::CardInfo* card = getCardInfoByType(state["type"].asUInt())) card->update(state);
}

void LotteryModel::updateCards(JsonView cards) {
    for (JsonView card : cards.elements()) updateCard(card);
    setSynced();
    postNotification(kCardInited);
}

int LotteryModel::getMinCD() const {
    // Tomorrow is the upper bound. With 7200 seconds left today and waits of 9000 and 600, the
    // result is 600.
    int seconds = TimeUtil::getTimeDiffToTomorrow(serverTime());
    for (card::CardInfo* card : m_cards) {
        // A draw without a cool-down never counts, nor does one granted two or more free draws
        // with none left.
        bool returnsToday = card->getCD() != 0 && (card->getTimes() > 0 || card->getFreeTimes() < 2);
        if (returnsToday) seconds = static_cast<int>(std::min<std::int64_t>(seconds, card->getWaitTime()));
    }
    return seconds;
}
