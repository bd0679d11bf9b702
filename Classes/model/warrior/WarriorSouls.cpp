/*
 * Keeps one stack of souls per hero id. A JSON record is parsed into the stack already listed,
 * while addSoul sums the two counts and removeSoul lowers the count and drops the stack at 0.
 * Changes to a listed stack go through notifySoulInfoUpdate, which also alerts the owned hero with
 * that id.
 */
#include "model/Lists.h"
#include "model/warrior/WarriorEvents.h"
#include "model/warrior/WarriorModel.h"

using namespace warrior;

SoulInfo* WarriorModel::getSoulInfoByWID(unsigned wid) const {
    return m_souls.find([&](SoulInfo* stack) { return stack->getWid() == wid; });
}

unsigned WarriorModel::getSoulCount(unsigned wid) const {
    SoulInfo* stack = getSoulInfoByWID(wid);
    return stack ? stack->getNum() : 0;
}

SoulInfo* WarriorModel::parseSoul(JsonView json, SoulInfo* into) const {
    if (!into) into = SoulInfo::create();
    into->parse(json);
    return into;
}

void WarriorModel::parseOneSoul(JsonView json, bool notify) {
    if (SoulInfo* stack = getSoulInfoByWID(json["wid"].asUInt())) return notifySoulInfoUpdate(parseSoul(json, stack));
    SoulInfo* soul = parseSoul(json);
    soul->setFlag(true);
    addSoul(soul, notify);
}

void WarriorModel::parseSouls(JsonView array) {
    for (JsonView json : array.elements()) parseOneSoul(json, false);
    postNotification(kUpdateSoulList);
    setSynced();
}

void WarriorModel::updateSouls(JsonView array) {
    const std::vector<JsonView> listed = array.elements();
    const auto isGone = [&](SoulInfo* stack) {
        return std::ranges::none_of(listed, [&](JsonView json) { return json["wid"].asUInt() == stack->getWid(); });
    };
    // Each dropped stack posts its own list update, before the one that parseSouls posts.
    for (SoulInfo* stack : m_souls.filter(isGone)) removeSoul(stack, true);
    parseSouls(array);
}

void WarriorModel::addSoul(SoulInfo* soul, bool notify) {
    if (!soul || soul->getWid() == 0) return;
    // The configuration is needed for the colour grade that orders the list.
    if (!soul->getBaseInfo()) return logWarning("the souls of hero {} are unknown", soul->getWid());
    if (SoulInfo* stack = getSoulInfoByWID(soul->getWid())) {
        // Adding 3 to a stack of 5 makes the listed object 8; the object passed in is not kept.
        stack->setNum(stack->getNum() + soul->getNum());
        return notifySoulInfoUpdate(stack);
    }
    insertBefore(m_souls, soul, [&](SoulInfo* other) {
        return other->getBaseInfo()->getColorGrade() < soul->getBaseInfo()->getColorGrade();
    });
    if (notify) postNotification(kUpdateSoulList);
}

void WarriorModel::removeSoul(SoulInfo* soul, bool notify) {
    if (soul) removeSoul(soul->getWid(), soul->getNum(), notify);
}

void WarriorModel::removeSoul(unsigned wid, unsigned num, bool notify) {
    // Held because observers of the posts below may alter the list while the count is still to be
    // read.
    RefPtr<SoulInfo> stack = getSoulInfoByWID(wid);
    if (!stack) return;
    // The minimum stops the unsigned count from wrapping: taking 5 from 3 leaves 0.
    stack->setNum(stack->getNum() - std::min(num, stack->getNum()));
    notifySoulInfoUpdate(stack);
    if (stack->getNum() > 0) return;
    m_souls.remove(stack);
    if (notify) postNotification(kUpdateSoulList);
}

void WarriorModel::removeSouls(engine::Array* souls) {
    if (!souls || souls->empty()) return;
    // Works on a copy, since the caller may pass the array from getSoulVec, which shrinks as
    // stacks are dropped.
    for (SoulInfo* soul : ArrayOf<SoulInfo>(souls->copy())) removeSoul(soul, false);
    postNotification(kUpdateSoulList);
}

void WarriorModel::notifySoulInfoUpdate(SoulInfo* stack) const {
    // Read before posting, as an observer may drop the stack.
    const unsigned wid = stack->getWid();
    stack->postNotification(kUpdateSoulInfo);
    if (WarriorCurInfo* hero = getWarriorCurInfoByWID(wid)) hero->postNotification(kUpdateWarriorInfo);
}
