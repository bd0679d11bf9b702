/*
 * Keeps the state of soul hunting as replies arrive and tells observers about it. An attack is
 * remembered for repeating, its reply sets the result, the power and the drops, and heroes that
 * can no longer be hunted are collected until reset().
 */
#include "model/soulhunter/SoulHunterModel.h"

#include "model/DataManager.h"
#include "model/drop/DropModel.h"
#include "model/soulhunter/SoulHunterEvents.h"
#include "model/warrior/WarriorCurInfo.h"
#include "model/warrior/WarriorEvents.h"
#include "network/HttpClient.h"

namespace soulhunter {

void SoulHunterInfo::parse(JsonView hunt) {
    hunt.read("power", m_power);
    hunt.read("maxPower", m_maxPower);
    hunt.read("protectTs", m_protectTs);
}

void SoulHunterRivalInfo::loadData(const Json::Value& value) {
    JsonView json(value);
    json.read("uid", m_uid);
    json.read("lv", m_lv);
    json.read("lid", m_lid);
    json.read("ldid", m_ldid);
    // Read by hand because the field is a single byte; the present value serves as the default.
    m_isNpc = static_cast<std::uint8_t>(json["isNpc"].asUInt(m_isNpc));
    json.read("name", m_name);
}

}  // namespace soulhunter

using namespace soulhunter;

bool SoulHunterModel::init() {
    m_info = SoulHunterInfo::create();
    m_lastBattle = SoulHunterLastBattleInfo::create();
    m_rivals.clear();
    return Model::init();
}

void SoulHunterModel::reset() {
    Model::reset();
    m_exhausted.clear();
}

void SoulHunterModel::parseSoulHunterInfo(const Json::Value& hunt) {
    m_info->parse(hunt);
    // Marked as synced before the event goes out, so observers find the new state.
    setSynced();
    postNotification(kHunterUpdated);
}

void SoulHunterModel::parseSoulHunterRivalsInfo(const Json::Value& list) {
    m_rivals.clear();
    for (JsonView element : JsonView(list).elements()) {
        SoulHunterRivalInfo* rival = SoulHunterRivalInfo::create();
        rival->loadData(element.value());
        m_rivals.add(rival);
    }
    postNotification(kRivalsUpdate);
}

void SoulHunterModel::parseSoulHunterAwardInfo(const Json::Value& request, const Json::Value& data) {
    JsonView reply(data);
    // A reply without "huntRes" leaves the result of the previous hunt standing.
    if (reply.has("huntRes")) m_result = static_cast<int>(reply["huntRes"].asUInt());
    // This posts "hunter updated" before the drops are set; observers who need the drops must wait
    // for "snatch finish".
    deductPower();
    // The awards are looked up by the request's uuid, so DropModel must have them under it by now.
    setHunterDrops(models()->getDropModel()->getDropArray(JsonView(request)["uuid"].asUInt()));
    postNotification(kSnatchFinish);
}

void SoulHunterModel::deductPower() {
    unsigned power = m_info->getPower();
    // The power is unsigned, so 0 must not be decremented: 2 becomes 1, while 1 and 0 become 0.
    m_info->setPower(power > 1 ? power - 1 : 0);
    postNotification(kHunterUpdated);
}

// Needs an earlier setLastBattle(); until then the ids sent are 0.
void SoulHunterModel::doLastBattleRequest() {
    httpClient()->huntAttack(m_lastBattle->getLastTid(), m_lastBattle->getLastWid(), m_lastBattle->getLastIsNpc());
}

void SoulHunterModel::seTargetWarrior(warrior::WarriorCurInfo* hero) { m_target = hero; }

warrior::WarriorCurInfo* SoulHunterModel::getTargetWarrior() const {
    // The cast holds because seTargetWarrior() alone writes m_target, and it takes only this type.
    return static_cast<warrior::WarriorCurInfo*>(m_target.get());
}

bool SoulHunterModel::cannotSnatchWarroir(warrior::WarriorCurInfo* hero) const {
    return hero && m_exhausted.contains(hero->getWid());
}

void SoulHunterModel::insertWarroirNoMoreSnatch(warrior::WarriorCurInfo* hero) {
    // Null arrives here through handleWarriorNoMoreSnatch() when no target is chosen.
    if (!hero) return;
    m_exhausted.insert(hero->getWid());
    // Posted by the hero, not by this model, so the views that watch that hero learn of the
    // change.
    hero->postNotification(kUpdateWarriorInfo);
}
