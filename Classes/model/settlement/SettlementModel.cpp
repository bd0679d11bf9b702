/*
 * Turns battle replies and cup matches into the objects that the screen after a battle reads. Both
 * campaign setters build a new object, let parseGains fill the part they share and then add their
 * own fields. The match overloads start from matchRecord, which can also leave the player's part
 * blank. Each result replaces the one kept before, so nothing carries over from an earlier battle.
 */
#include "model/settlement/SettlementModel.h"

#include "model/DataManager.h"
#include "model/formation/FormationModel.h"
#include "model/match/MatchRecords.h"
#include "model/pvehero/PveHeroModel.h"
#include "model/user/UserModel.h"
#include "model/warrior/WarriorModel.h"
#include "model/wonder/WonderModel.h"

using namespace settlement;
using engine::construct;

namespace {

// Compared with the reply's "type", so the two names without a number must stay 8 and 9; a name
// put in between would shift them.
enum WonderType { kWonderProduct = 3, kWonderTribute = 7, kWonderShilay, kWonderQuestion };

// A template because the three event kinds are separate types that share only getWarriorId(). An
// unknown event is logged and gives 0; `id` serves the log alone.
template <class Event>
int warriorOf(const Event* event, JsonView id) {
    if (!event) logWarning("no wonder event {}", id.asUInt());
    return event ? static_cast<int>(event->getWarriorId()) : 0;
}

// A product's id stands in the reply itself, while the other kinds name an event that WonderModel
// must resolve to its warrior.
int wonderId(int type, JsonView json) {
    WonderModel* events = models()->getWonderModel();
    switch (type) {
    case kWonderProduct: return json["product"]["id"].asInt();
    case kWonderTribute: return warriorOf(events->getWonderTributeInfoById(json["raniId"].asUInt()), json["raniId"]);
    case kWonderShilay: return warriorOf(events->getWonderShilayInfoById(json["kingId"].asUInt()), json["kingId"]);
    case kWonderQuestion: return warriorOf(events->getWonderQuestionInfoId(json["courtId"].asUInt()), json["courtId"]);
    default: return 0;
    }
}

void parseWonder(const ArrayOf<WonderInfo>& wonders, JsonView json) {
    // Lets null through harmlessly: parseGains wraps a lone value, null included, in a list of
    // one.
    if (!json.isObject()) return;
    auto* wonder = construct<WonderInfo>();
    wonder->type = json["type"].asInt();
    wonder->id = wonderId(wonder->type, json);
    wonders.add(wonder);
}

void parseGains(StageSettlement& info, JsonView gains, int uuid, JsonView wonders) {
    info.exp = gains["exp"].asInt();
    info.wExp = gains["wExp"].asInt();
    info.coin = gains["coin"].asInt();
    info.uuid = uuid;
    for (JsonView wonder : wonders.isArray() ? wonders.elements() : std::vector{wonders})
        parseWonder(info.wonders, wonder);
}

SettlementInfoMatch* matchRecord(const match::OppDesp* player, unsigned finalNum) {
    auto* record = construct<SettlementInfoMatch>();
    // Integer division halves the field: a finalNum of 8 gives rank 4, and 2 gives rank 1.
    record->setRank(finalNum / 2);
    // With no player only the rank is set; the won branch of setSettlementInfoMatch relies on this
    // and fills in the rest.
    if (!player) return record;
    record->setUserName(player->name);
    record->setUserLevel(player->lv);
    record->setWarriorID(player->lid);
    record->setAvatarID(player->getPortraitId());
    return record;
}

}  // namespace

SettlementInfoPve* SettlementModel::setSettlementInfoPve(JsonView pve, int uuid, JsonView wonders, unsigned mapId) {
    m_pve = construct<SettlementInfoPve>();
    parseGains(*m_pve, pve, uuid, wonders);
    m_pve->grade = pve["grade"].asUInt();
    // The win is derived from the stars: grade 0 is a defeat, 1 or more a victory.
    m_pve->win = m_pve->grade != 0;
    m_pve->battle = pve["battle"].asBool();
    m_pve->mapId = mapId;
    return m_pve;
}

SettlementInfoHeroPve* SettlementModel::setSettlementInfoHeroPve(JsonView heroSettle, int uuid, JsonView wonders,
                                                                 JsonView hero) {
    m_heroPve = construct<SettlementInfoHeroPve>();
    parseGains(*m_heroPve, heroSettle, uuid, wonders);
    m_heroPve->win = heroSettle["win"].asBool();
    // A defeat never shows a completed achievement, whatever the reply says.
    m_heroPve->aComp = m_heroPve->win && heroSettle["aComp"].asBool();
    m_heroPve->mapId = hero["mapId"].asUInt();
    m_heroPve->score = hero["score"].asInt();
    m_heroPve->cards = pveHero::HeroCardInfo::parseAll(hero["cards"]);
    // The stage's own record takes the same cards, so that it agrees with the settlement; an
    // unknown map id skips this.
    if (auto* stage = models()->getPveHeroModel()->findHeroMapByMapId(m_heroPve->mapId))
        stage->parseHeroCard(hero["cards"]);
    return m_heroPve;
}

void SettlementModel::setSettlementInfoMatch(const match::MatchInfo* match) {
    if (!match) return;
    if (!match->win) {
        m_match = matchRecord(match->oppDesp, match->finalNum);
        return;
    }
    // The player won: the player with the hero on the first place of the line-up.
    m_match = matchRecord(nullptr, match->finalNum);
    if (const user::UserInfo* user = player()) {
        m_match->setUserName(user->getUserName());
        m_match->setUserLevel(user->getUserLv());
    }
    const formation::PositionInfo* first = models()->getFormationModel()->getPositionInfoByIndex(0);
    const unsigned wid = first ? first->getWarriorId() : 0;
    const warrior::WarriorCurInfo* hero = models()->getWarriorModel()->getWarriorCurInfoByWID(wid);
    const unsigned look = hero ? hero->getAvatarId() : 0;
    m_match->setWarriorID(wid);
    // A hero without an avatar of its own, or one not found, is shown by its warrior id.
    m_match->setAvatarID(look ? look : wid);
}

void SettlementModel::setSettlementInfoMatch(const match::VSInfo* pairing) {
    // The record of an earlier match stays in place here.
    if (!pairing || !pairing->winner()) return;
    m_match = matchRecord(pairing->winner()->oppDesp, pairing->finalNum);
}
