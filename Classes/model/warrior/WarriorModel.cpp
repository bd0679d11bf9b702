/*
 * Keeps the owned heroes and their pending trainings in step with JSON records. A record with a
 * new id goes through parseWarrior and addWarrior, which links its configuration, computes its
 * stats and inserts it by rank. A known id is refreshed in the same object and moved only if its
 * level changed. List changes are posted by the model, changes to one hero by that hero.
 */
#include "model/warrior/WarriorModel.h"

#include "model/DataManager.h"
#include "model/Lists.h"
#include "model/avatar/AvatarModel.h"
#include "model/formation/FormationModel.h"
#include "model/gear/Growth.h"
#include "model/gundam/GundamEngineerFModel.h"
#include "model/warrior/WarriorEvents.h"
#include "network/HttpClient.h"

using namespace warrior;

// The cap itself already counts as the limit.
bool WarriorModel::checkLevelLimit(unsigned level) { return level >= growth::levelCap(); }

bool WarriorModel::isFielded(unsigned wid) {
    return models()->getFormationModel()->isWarriorBattle(wid) || models()->getGundamEFModel()->isEgineerBattle(wid);
}

WarriorCurInfo* WarriorModel::getWarriorCurInfoByWID(unsigned wid) const {
    return m_heroes.find([&](WarriorCurInfo* hero) { return hero->getWid() == wid; });
}

bool WarriorModel::isHasWarriorsUnBattle() const {
    return m_heroes.find([](WarriorCurInfo* hero) { return !isFielded(hero->getWid()); });
}

engine::Array* WarriorModel::getWarriorsUnBattle(engine::Array* out) const {
    if (!out) out = engine::Array::create();
    fillArray(out, m_heroes.filter([](WarriorCurInfo* hero) {
        return !hero->getBaseInfo()->isExpCarrier() && !isFielded(hero->getWid());
    }));
    return out;
}

void WarriorModel::getWarriorsIgnoreWID(unsigned wid, engine::Array* out) const {
    fillArray(out, m_heroes.filter([&](WarriorCurInfo* hero) { return hero->getWid() != wid; }));
}

bool WarriorModel::canWarriorUpNow(const WarriorCurInfo* hero) const {
    if (!hero || !hero->isPromoteable() || hero->checkPromoteLimit()) return false;
    SoulInfo* souls = getSoulInfoByWID(hero->getWid());
    // The stack must exist even where the cost is 0, so a hero without souls is refused in every
    // case.
    return souls && souls->getNum() >= getWarriorUpSoul(hero);
}

WarriorCurInfo* WarriorModel::parseWarrior(JsonView json, WarriorCurInfo* into) const {
    if (!into) into = WarriorCurInfo::create();
    into->parse(json);
    return into;
}

void WarriorModel::parseOneWarrior(JsonView json, bool notify) {
    // The strong reference keeps the hero alive while it is taken out of the list and put back,
    // and while observers run.
    RefPtr<WarriorCurInfo> hero = getWarriorCurInfoByWID(json["wid"].asUInt());
    if (!hero) {
        hero = parseWarrior(json);
        hero->setFlag(true);
        return addWarrior(hero, notify);
    }
    // Read before parsing, which overwrites the same object. A change from 12 to 13 triggers the
    // order check below; an unchanged level skips it.
    const unsigned oldLevel = hero->getWarriorLv();
    hero->parse(json);
    // The stats must be current before the post, since observers may read them at once.
    hero->computeWarriorProps();
    hero->postNotification(kUpdateWarriorInfo);
    if (hero->getWarriorLv() != oldLevel) checkWarriorOrder(hero, notify);
}

void WarriorModel::parseWarriors(JsonView array) {
    // Heroes that the array lacks stay listed. Passing false silences reordering, but addWarrior
    // still posts for each new hero.
    for (JsonView json : array.elements()) parseOneWarrior(json, false);
    setSynced();
    postNotification(kUpdateWarriorList);
}

void WarriorModel::parseRemoveWarrior(JsonView array) {
    for (JsonView json : array.elements()) {
        WarriorCurInfo* hero = getWarriorCurInfoByWID(json["wid"].asUInt());
        // Judged by the listed hero, not by the record: ids that are not owned, ordinary heroes
        // and carriers that still hold experience are passed over.
        if (!hero || !hero->getBaseInfo()->isExpCarrier() || hero->getWarriorExp() != 0) continue;
        m_heroes.remove(hero);
        postNotification(kUpdateWarriorList);
    }
    // Comes even when nothing was removed.
    postNotification(kUpdateWarriorList);
}

void WarriorModel::addWarrior(WarriorCurInfo* hero, bool) {
    if (!hero || getWarriorCurInfoByWID(hero->getWid())) return;
    // Linking comes first because the stats and the rank below are read from the configuration. A
    // hero without one never enters the list.
    hero->linkBaseInfo();
    if (!hero->getBaseInfo()) return logWarning("hero {} is unknown", hero->getWid());
    hero->computeWarriorProps();
    insertInOrder(hero);
    postNotification(kUpdateWarriorList);
}

void WarriorModel::insertInOrder(WarriorCurInfo* hero) {
    // Colour grade outweighs level: a red hero (4) of level 1 ranks above a purple one (3) of
    // level 90. The comparison is strict, so a newcomer goes behind its equals.
    const auto rank = [](WarriorCurInfo* each) {
        return std::pair(each->getBaseInfo()->getColorGrade(), each->getWarriorLv());
    };
    insertBefore(m_heroes, hero, [&](WarriorCurInfo* other) { return rank(other) < rank(hero); });
}

void WarriorModel::checkWarriorOrder(WarriorCurInfo* hero, bool notify) {
    if (reinsert(m_heroes, hero, [this](WarriorCurInfo* moved) { insertInOrder(moved); }) && notify)
        postNotification(kUpdateWarriorList);
}

void WarriorModel::removeWarriors(engine::Array* heroes) {
    if (!heroes || heroes->empty()) return;
    m_heroes.removeIf([&](WarriorCurInfo* hero) { return heroes->containsObject(hero); });
    postNotification(kUpdateWarriorList);
}

void WarriorModel::dressUp(avatar::AvatarBaseInfo* dress, bool showBusy) {
    // A null dress leaves the hero null too, so the test below never reads through a null dress.
    // What the hero already wears is not requested again, and the local record is left unchanged
    // here.
    WarriorCurInfo* hero = dress ? getWarriorCurInfoByWID(dress->getWarriorId()) : nullptr;
    if (hero && hero->getDressId() != dress->getId())
        httpClient()->setDress(hero->getWid(), dress->getId(), nullptr, true, showBusy);
}

PotBuff* WarriorModel::getWarriorPotBuff(const WarriorCurInfo* hero) const {
    return hero ? m_trainings.at(hero->getWid()) : nullptr;
}

PotBuff* WarriorModel::parsePotBuff(JsonView json, PotBuff* into) const {
    if (!into) into = PotBuff::create();
    json.read("wid", into->wid);
    json.read("hp", into->hp);
    json.read("att", into->attack);
    json.read("def", into->defence);
    json.read("cost", into->cost);
    into->type = json["type"].asUInt();
    return into;
}

void WarriorModel::parseOnePotBuff(JsonView json) {
    const unsigned wid = json["wid"].asUInt();
    // A pending record is refilled in place, so pointers to it see the new figures; parsePotBuffs
    // makes a new record instead.
    m_trainings.set(wid, parsePotBuff(json, m_trainings.at(wid)));
}

void WarriorModel::parsePotBuffs(JsonView array) {
    for (JsonView json : array.elements()) m_trainings.set(json["wid"].asUInt(), parsePotBuff(json));
}

void WarriorModel::dealWithPotBuff(WarriorCurInfo* hero, bool keep) {
    // Also null for a null hero, so the code below can use the hero unchecked.
    PotBuff* result = getWarriorPotBuff(hero);
    if (!result) return;
    // The figures are read before the removal, which may free the record. Refusing the result
    // skips only this step.
    if (keep) hero->addTraining(result->hp, result->attack, result->defence);
    m_trainings.remove(hero->getWid());
    // Posted last, so that observers find the training gone and any gain already added.
    hero->postNotification(kUpdateWarriorInfo);
}
