/*
 * Joins the prize table with two bit masks of claims, one for login days and one for levels.
 * parsePrize takes the masks from the server's state, and a later draw sets a single bit.
 * openPrizes works out what is still open from the masks and the player's progress on each call.
 */
#include "model/prize/PrizeModel.h"

#include "model/config/ConfigModel.h"
#include "model/prize/PrizeEvents.h"
#include "network/HttpClient.h"
#include "utils/Bits.h"

using namespace prize;

bool PrizeModel::init() {
    loadPrizeData();
    return Model::init();
}

void PrizeModel::loadPrizeData() {
    m_prizes = readRecords<PrizeItem>("data/prize");
    m_tips = readRecords<PrizeItemCheckerLevelTips>("data/user_levelup");
}

void PrizeModel::syncFromServer() {
    if (!isSynced()) httpClient()->activityGetAward();
}

void PrizeModel::parsePrize(JsonView state) {
    state.read("lvAward", m_levelClaims);
    state.read("tLoginAward", m_loginClaims);
    state.read("tLoginTimes", m_loginDays);
    // Set before the event, so that observers already find the model synced.
    setSynced();
    postNotification(kPrizeInit);
}

void PrizeModel::onTLoginPrizeDrawn(unsigned days) {
    // Repeating a draw leaves the mask as it is.
    m_loginClaims |= nthBit(days);
    postNotification(kPrizeUpdate);
}

void PrizeModel::onLevelPrizeDrawn(unsigned level) {
    m_levelClaims |= nthBit(level);
    postNotification(kPrizeUpdate);
}

bool PrizeModel::isPrizeDrawn(const PrizeItem* item) const {
    switch (item ? item->getCheckerType() : 0) {
    case kCheckLoginDays: return m_loginClaims & nthBit(item->getThreshold());
    case kCheckLevel: return m_levelClaims & nthBit(item->getThreshold());
    // A null item or an unknown condition counts as drawn, so it can't keep isDone from turning
    // true.
    default: return true;
    }
}

ArrayOf<PrizeItem> PrizeModel::openPrizes(bool qualified) const {
    return m_prizes.filter([&](PrizeItem* item) { return !isPrizeDrawn(item) && item->isQualified() == qualified; });
}

engine::Array* PrizeModel::getNotDrawnPrizeList() const {
    ArrayOf<PrizeItem> open = openPrizes(true);
    open.addAll(openPrizes(false));
    return open.autoreleased();
}

// Once m_done is set, the list is no longer built.
bool PrizeModel::isDone() { return m_done = m_done || getNotDrawnPrizeList()->empty(); }

bool PrizeModel::isXueNvDrawn() const {
    unsigned id = configUInt("PRIZE_XUENV");
    return isPrizeDrawn(m_prizes.find([=](PrizeItem* item) { return item->getId() == id; }));
}
