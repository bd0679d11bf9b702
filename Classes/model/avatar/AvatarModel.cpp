/*
 * Keeps the table of dress kinds and the player's owned dresses, both by dress id. An AvatarInfo
 * looks up its table record through models() whenever its id is set, so init has to load the table
 * before dresses are parsed. A server list replaces all owned dresses and posts the update event,
 * while addAvatar adds one silently.
 */
#include "model/avatar/AvatarModel.h"

#include "model/DataManager.h"
#include "model/avatar/AvatarEvents.h"
#include "model/mall/MallModel.h"

using namespace avatar;

AvatarInfo* AvatarInfo::create(unsigned id) {
    AvatarInfo* dress = create();
    dress->setId(id);
    return dress;
}

void AvatarInfo::parseInfo(JsonView json) {
    // The current id is the fallback, so an update without an id keeps the dress what it was.
    setId(json["id"].asUInt(m_id));
    json.read("lv", m_level);
}

void AvatarInfo::setId(unsigned id) {
    m_id = id;
    m_base = models()->getAvatarModel()->getAvatarBaseInfoById(id);
}

bool AvatarModel::init() {
    m_bases = readRecordsById<AvatarBaseInfo>("data/dress");
    return Model::init();
}

engine::Array* AvatarModel::findAvatarForWarrior(unsigned wid) const {
    const auto fits = [&](AvatarInfo* dress) {
        return dress->getBaseInfo() && dress->getBaseInfo()->getWarriorId() == wid;
    };
    return m_owned.values().filter(fits).autoreleased();
}

engine::Array* AvatarModel::findAvatarInfoForWarrior(unsigned wid) const {
    ArrayOf<AvatarBaseInfo> dresses;
    for (AvatarBaseInfo* dress : m_bases) {
        if (dress->getWarriorId() != wid) continue;
        const bool owned = m_owned.contains(dress->getId());
        if (!owned && !models()->getMallModel()->getProductBaseByItemId(dress->getId())) continue;
        // The mark is written into the shared table record, so it holds only until the next call
        // for this hero.
        dress->setIsOwn(owned ? AvatarBaseInfo::kOwned : AvatarBaseInfo::kForSale);
        dresses.add(dress);
    }
    // The marks double as sort keys: 99 for owned comes before 1 for sale.
    dresses.sort([](AvatarBaseInfo* a, AvatarBaseInfo* b) { return a->getIsOwn() > b->getIsOwn(); });
    return dresses.autoreleased();
}

AvatarInfo* AvatarModel::parseDress(JsonView json, AvatarInfo* into) const {
    if (!into) into = AvatarInfo::create();
    into->parseInfo(json);
    return into;
}

void AvatarModel::parseDresses(JsonView array) {
    m_owned.clear();
    for (JsonView json : array.elements()) m_owned.set(json["id"].asUInt(), parseDress(json));
    setSynced();
    postNotification(kAvatarListUpdate);
}

void AvatarModel::addAvatar(AvatarInfo* dress) {
    // An id that is already held keeps its present object, so pointers handed out earlier stay
    // current.
    if (dress && !m_owned.contains(dress->getId())) m_owned.set(dress->getId(), dress);
}
