/*
 * Keeps the wish slots and turns them into paid draws. doWish() checks and sends a wish,
 * doWishComplete() gathers the winnings in m_results, and settle() books cost and souls in one go
 * and posts the result. m_batchesLeft ties the steps together: at 0 a reply belongs to a single
 * wish, above 0 to a hundred-wish whose next batch goes out as a reply comes in. A failed request
 * or refused reply ends such a run through abandonHundredWish().
 */
#include "model/wish/WishModel.h"

#include <map>

#include "components/BaseTips.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/RequestEvents.h"
#include "model/config/ConfigModel.h"
#include "model/item/ItemModel.h"
#include "model/platform/AnalyticsManager.h"
#include "model/user/UserModel.h"
#include "model/warrior/WarriorModel.h"
#include "model/wish/WishEvents.h"
#include "network/HttpClient.h"
#include "utils/Lang.h"

using engine::Integer;
using wish::WishItem;

namespace {

// By slot index: at VIP 3, slots 0 to 2 are open. The levels never fall from one slot to the next,
// so the open slots come first and an id's place in a sent list is also its slot index.
constexpr std::uint8_t kSlotVipLevels[] = {0, 0, 3, 7, 9};
constexpr unsigned kBatchSize = 10, kMaxBatches = 10;

unsigned skyLightId() { return configUInt("ITEM_SKYLIGHT"); }
unsigned skyLights() { return models()->getItemModel()->getItemNum(skyLightId()); }
unsigned costPerWish() { return configUInt("WISH_SKY_LIGHT_NUM_PER_TIME"); }

// Turns the id of a warrior the player does not have into 0, so that its slot counts as empty.
unsigned ifOwned(unsigned warriorId) {
    return models()->getWarriorModel()->getWarriorCurInfoByWID(warriorId) ? warriorId : 0;
}

}  // namespace

bool WishItem::isUnlocked() const { return player()->getVipLevel() >= m_vipLevel; }

bool WishModel::init() {
    for (std::uint8_t vipLevel : kSlotVipLevels)
        m_slots.set(m_slots.size(), engine::construct<WishItem>(m_slots.size(), vipLevel));
    globalEvents()->addObserver(this, &WishModel::abandonHundredWish, kRequestFailed);
    return Model::init();
}

bool WishModel::isWarriorWished(unsigned warriorId) const {
    return m_slots.find([=](WishItem* slot) { return slot->getWarriorId() == warriorId; });
}

void WishModel::setWish(unsigned index, const warrior::WarriorCurInfo* warrior) {
    WishItem* slot = getWishItem(index);
    if (!slot || !warrior) return;
    slot->setWarriorId(warrior->getWid());
    postNotification(kWishUpdate);
}

void WishModel::syncFromServer() {
    askUnlessSynced([] { httpClient()->getWishesInfo(); });
}

void WishModel::wishesGet(JsonView, JsonView data) {
    std::vector<unsigned> ids = data["wish"].asUInts();
    // A list shorter than the slots leaves the later ones as they were.
    for (WishItem* slot : m_slots) {
        if (slot->getIndex() < ids.size()) slot->setWarriorId(ifOwned(ids[slot->getIndex()]));
    }
    setSynced();
    postNotification(kWishesGet);
}

void WishModel::saveWishWarriors() {
    if (!m_warriorChanged) return;
    ArrayOf<Integer> wished;
    for (WishItem* slot : m_slots) {
        // An empty open slot is sent as 0, which keeps the places of those after it.
        if (slot->isUnlocked()) wished.add(Integer::create(ifOwned(slot->getWarriorId())));
    }
    httpClient()->wishChangeWarrior(wished);
}

bool WishModel::canWish() const {
    if (skyLights() < costPerWish()) return false;
    for (WishItem* slot : m_slots) {
        if (slot->isUnlocked() && ifOwned(slot->getWarriorId()) == 0) return false;
    }
    return true;
}

bool WishModel::doWish(bool isTen, bool showTips) {
    // One wish's cost is enough to ask for ten; the server grants as many as the player can pay for.
    if (skyLights() < costPerWish()) {
        if (showTips) globalEvents()->postNotification(kNotEnoughItems, Integer::create(skyLightId()));
        return false;
    }
    ArrayOf<Integer> wished;
    for (WishItem* slot : m_slots) {
        if (!slot->isUnlocked()) continue;
        slot->setWarriorId(ifOwned(slot->getWarriorId()));
        if (slot->getWarriorId() == 0) {
            if (showTips) BaseTips::sharedTips()->warning(localText("WishNotFilled"));
            return false;
        }
        wished.add(Integer::create(slot->getWarriorId()));
    }
    httpClient()->wish(wished, isTen, {this, &WishModel::onWishReply});
    return true;
}

void WishModel::doHundredWish() {
    m_batchesLeft = 0;
    if (!doWish(true, true)) return;
    // Rounds up to whole tens: 25 lights give (25 + 9) / 10 = 3 batches, and 250 are held to 10.
    // The first batch is already out, but settle() has not yet taken its lights, so this still
    // counts them.
    m_batchesLeft = std::clamp((skyLights() + kBatchSize - 1) / kBatchSize, 1u, kMaxBatches);
    m_results.clear();
}

void WishModel::doWishComplete(JsonView, JsonView data) {
    if (m_batchesLeft == 0) m_results.clear();
    for (unsigned id : data["wishRes"].asUInts()) m_results.add(Integer::create(id));
    // With 3 batches, the first two replies lower the count to 2 and 1 and send again; the third
    // lowers it to 0 and settles. If doWish() refuses, what was won so far is settled at once.
    if (m_batchesLeft > 0 && --m_batchesLeft > 0 && doWish(true, false)) return;
    settle();
}

void WishModel::onWishReply(JsonView, JsonView reply) {
    if (!succeeded(reply)) abandonHundredWish();
}

void WishModel::abandonHundredWish() {
    // The count is zeroed first, so a second failure does nothing, and neither does one outside a
    // hundred-wish.
    if (std::exchange(m_batchesLeft, 0) > 0 && !m_results.empty()) settle();
}

void WishModel::settle() {
    m_batchesLeft = 0;
    const int spent = static_cast<int>(costPerWish() * m_results.size());
    models()->getItemModel()->changeItemNumByID(skyLightId(), -spent);
    if (item::ItemBase* skyLight = models()->getItemModel()->getItemBaseByID(skyLightId()))
        AnalyticsManager::sharedAnalyticsManager()->useItem(skyLight->getItemName(), spent);
    // The souls are the player's as soon as the reply is in, whether or not the screen shows them.
    std::map<unsigned, unsigned> souls;
    // Ids 5, 5 and 9 become two souls of 5 and one of 9.
    for (Integer* id : m_results) ++souls[unsigned(id->getValue())];
    for (const auto& [wid, count] : souls)
        models()->getWarriorModel()->addSoul(warrior::SoulInfo::create(wid, count), true);
    // The wish itself carried the slots' warriors, so saveWishWarriors() has nothing left to send.
    m_warriorChanged = false;
    postNotification(kWishResGet);
}
