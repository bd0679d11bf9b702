/*
 * Asks the server for tombs, assist bonuses and the log, and holds the lists that come back.
 * Sending a request changes none of these lists. The list parsers do: they refill a list, stamp
 * the server time and post an event, and getModeData and the sync methods compare that stamp with
 * a configured interval before asking again. Beside the lists runs a set of guild mates already
 * used as assistants, which parseAssistUserIds replaces whole, addAssistUserId extends and
 * removemAssistUser reduces.
 */
#include "model/kingtomb/KingTombModel.h"

#include "model/DataManager.h"
#include "model/Lists.h"
#include "model/config/ConfigModel.h"
#include "model/kingtomb/KingTombEvents.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"
#include "utils/TimeUtil.h"

using namespace kingTomb;

namespace {

// Replaces the list by the records of the array. True when it grew.
template <class Record>
bool refill(const ArrayOf<Record>& list, const Json::Value& array) {
    // Taken before the clear, or there would be nothing to compare with. Only the counts are
    // compared: 3 records replaced by 3 others give false, replaced by 4 give true.
    const unsigned before = list.size();
    list.clear();
    for (JsonView element : JsonView(array).elements()) {
        Record* record = Record::create();
        record->parse(element);
        list.add(record);
    }
    return list.size() > before;
}

}  // namespace

bool KingTombModel::init() {
    m_tombs.clear();
    m_vipRows = readRecordsById<kingTombVipInfo>("data/vip_KingTomb");
    m_typeRows = readRecordsById<kingTombTypeInfo>("data/KingTombType");
    m_itemRows = readRecordsById<kingTombItemInfo>("data/KingTombItem");
    return Model::init();
}

// A slot without a row in the VIP table counts as closed.
bool KingTombModel::isOpenTombByPos(unsigned slot) const {
    kingTombVipInfo* row = getTombVipInfo(slot);
    if (!row) {
        logWarning("no VIP level opens tomb slot {}", slot);
        return false;
    }
    return player()->getVipLevel() >= row->getVip();
}

kingTombInfo* KingTombModel::getKingTombInfoByPos(unsigned slot) const {
    return m_tombs.find([=](kingTombInfo* tomb) { return tomb->getId() == slot; });
}

unsigned KingTombModel::getFreeFindNum() const {
    const unsigned free = configUInt("TOMBS_FREE_FIND_NUM");
    // The comparison keeps the unsigned subtraction from wrapping: with 3 free searches, 1 made
    // leaves 2, and 5 made leave 0.
    return m_searchTimes < free ? free - m_searchTimes : 0;
}

unsigned KingTombModel::getFindYuan() const {
    const unsigned step = configUInt("TOMBS_FIND_YUAN");
    // Counts the coming search too. With 3 free searches and 5 made, the next is the third paid
    // one, so a step of 10 gives 30, unless the maximum is lower.
    const unsigned paid = m_searchTimes + 1 - configUInt("TOMBS_FREE_FIND_NUM");
    return std::min(step * paid, configUInt("TOMBS_MAX_FIND_YUAN"));
}

void KingTombModel::search(unsigned slot, Callback<JsonView, JsonView> done) {
    httpClient()->searchDragonValley(slot, std::move(done));
}

void KingTombModel::speedUp(unsigned slot) { httpClient()->speedUpDragonValley(slot); }

void KingTombModel::getReword(unsigned slot) {
    // Stored before the request goes out, so getRewordPos already names this slot when the reply
    // is handled.
    m_rewordPos = slot;
    httpClient()->occupyFinishDragonValley(slot);
}

void KingTombModel::battleStartDragonValley(unsigned slot, const Json::Value& assist) {
    httpClient()->battleStartDragonValley(slot, assist);
}

// A list never received has stamp 0, which makes its age the whole server time, so the first call
// normally asks. The stamp moves when a list is parsed, not when it is requested.
bool KingTombModel::isDue(unsigned lastSync, const char* intervalKey) {
    return static_cast<float>(serverTime() - lastSync) >= configFloat(intervalKey);
}

void KingTombModel::getModeData() {
    if (isDue(m_listSync, "KINGTOMB_LIST_UPDATE_TIME")) httpClient()->getOccupyListDragonValley();
}

void KingTombModel::syncAssistBonusList() {
    if (isDue(m_assistBonusSync, "KINGTOMB_HISTORY_UPDATE_TIME")) httpClient()->getAssistBonusListDragonValley();
}

void KingTombModel::syncLog() {
    if (isDue(m_logSync, "KINGTOMB_HISTORY_UPDATE_TIME")) httpClient()->getLogDragonValley();
}

void KingTombModel::parseOccupyList(const Json::Value& list) {
    m_listSync = serverTime();
    refill(m_tombs, list);
    postNotification(kKingtomblistGet);
}

// Swaps in a freshly parsed record for the tomb with the same id, or adds it if the slot had none.
// Nothing carries over from the old record. With silent set, no event is posted and observers are
// left to be told by the caller.
void KingTombModel::changeKingTombInfo(const Json::Value& occupy, bool silent) {
    RefPtr<kingTombInfo> tomb = kingTombInfo::create();
    tomb->parse(JsonView(occupy));
    // The old tomb's assistants are released only when a battle has ended and was not won, so both
    // dragon flags must be set before this call.
    if (kingTombInfo* old = getKingTombInfoByPos(tomb->getId())) removeTomb(old, m_dragonEnd && !m_dragonWin);
    m_tombs.add(tomb);
    if (!silent) postNotification(kKingtomblistGet);
}

void KingTombModel::removeKingTombInfoByPos(unsigned slot, bool dropAssistants) {
    kingTombInfo* tomb = getKingTombInfoByPos(slot);
    if (!tomb) return;
    removeTomb(tomb, dropAssistants);
    postNotification(kKingtomblistGet);
}

// Assistants go first, because their ids are read from the tomb's own attacker list. Posts
// nothing; the callers do that.
void KingTombModel::removeTomb(kingTombInfo* tomb, bool dropAssistants) {
    if (dropAssistants) removemAssistUser(tomb);
    m_tombs.remove(tomb);
}

void KingTombModel::parseAssistUserIds(const Json::Value& ids) {
    const std::vector<unsigned> list = JsonView(ids).asUInts();
    m_usedAssistants = {list.begin(), list.end()};
}

// Marks the chosen mates as used but leaves the choice itself in place until removeSeleteUse.
void KingTombModel::addAssistUserId() {
    for (unsigned position : {1u, 2u})
        if (auto found = m_chosen.find(position); found != m_chosen.end())
            m_usedAssistants.insert(found->second.userId);
}

void KingTombModel::removemAssistUser(kingTombInfo* tomb) {
    if (!tomb) return;
    const unsigned me = player()->getUserId();
    // The attackers may include the player, who is no assistant and is passed over. Erasing an id
    // that is not in the set does nothing.
    for (userData* fighter : ArrayOf<userData>(tomb->getattackUserData()))
        if (fighter->getID() != me) m_usedAssistants.erase(fighter->getID());
}

bool KingTombModel::isSeleteUser(unsigned uid) const {
    return std::ranges::any_of(m_chosen, [=](const auto& entry) { return entry.second.userId == uid; });
}

void KingTombModel::parseAssistBonusList(const Json::Value& list) {
    m_assistBonusSync = serverTime();
    m_newAssistBonus = refill(m_assistBonuses, list);
    postNotification(kKingtombGetAssistBonusList);
}

void KingTombModel::removeAssistBonusById(unsigned id) {
    AssistBonusInfo* bonus = m_assistBonuses.find([=](AssistBonusInfo* entry) { return entry->getId() == id; });
    if (!bonus) return;
    m_assistBonuses.remove(bonus);
    postNotification(kKingtombGetAssistBonusList);
}

void KingTombModel::removeAllAssistBonus() {
    m_assistBonuses.clear();
    postNotification(kKingtombGetAssistBonusList);
}

void KingTombModel::getAssistBonusList(engine::Array* out) const { fillArray(out, m_assistBonuses); }

void KingTombModel::parseLog(const Json::Value& list) {
    m_logSync = serverTime();
    m_newLog = refill(m_log, list);
    postNotification(kKingtombGetLog);
}

void KingTombModel::getLogList(engine::Array* out) const { fillArray(out, m_log); }
