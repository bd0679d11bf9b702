/*
 * Builds the chapters of the team dungeon from table rows and the player's progress in it from
 * server replies. Chapters start without battles or awards, which attach picks out of the full
 * tables. Dungeon::parse rebuilds the line-up and the allies and raises the best cleared chapters,
 * which the hero chapters' lock test reads back through the friends model.
 */
#include "model/friends/DungeonRecords.h"

#include <algorithm>

#include "model/DataManager.h"
#include "model/friends/FriendsModel.h"
#include "model/user/UserInfo.h"
#include "model/user/UserModel.h"

namespace friends {
namespace {

// Never lowers the mark, and an empty list leaves it alone: 7 with the ids 3 and 5 stays 7, and
// with 9 becomes 9.
void raise(unsigned& highest, const std::vector<unsigned>& ids) {
    for (unsigned id : ids) highest = std::max(highest, id);
}

}  // namespace

void DungeonChapter::attach(const ArrayOf<BattleInfo>& battles, const ArrayOf<DropInfo>& drops) {
    m_battleList = battles.filter([this](BattleInfo* battle) { return battle->getChapterID() == m_id; });
    // Awards are matched by m_dropDetailsID, not by m_dropID.
    m_dropList = drops.filter([this](DropInfo* drop) { return drop->getID() == m_dropDetailsID; });
}

ChapterInfo::ChapterInfo(const TableRow& row) : m_friendPos(row.asUInt(3)), m_unlockChapter(row.asUInt(4)) {
    // Set in the body because these fields belong to the base class, which a derived initializer
    // list cannot name.
    m_id = row.asUInt(0);
    m_name = row.text(1);
    m_turns = row.asUInt(2);
    m_rushChapter = row.asUInt(5);
    m_dropType = row.asUInt(6);
    m_dropID = row.asUInt(7);
    m_dropDetailsID = row.asUInt(8);
    m_sceneID = row.asUInt(9);
}

ChapterHeroInfo::ChapterHeroInfo(const TableRow& row)
    : m_fpos(row.asInts(3)), m_unlockUserLv(row.asUInt(4)), m_unlockChapter(row.asUInt(5)) {
    // Keeps the list from being empty, so that a first position can be read.
    if (m_fpos.empty()) m_fpos.push_back(0);
    m_id = row.asUInt(0);
    m_name = row.text(1);
    m_turns = row.asUInt(2);
    m_rushChapter = row.asUInt(6);
    m_dropType = row.asUInt(7);
    m_dropID = row.asUInt(8);
    m_dropDetailsID = row.asUInt(9);
    m_sceneID = row.asUInt(10);
}

bool ChapterHeroInfo::isLock() const {
    return player()->getUserLv() < m_unlockUserLv ||
           models()->getFriendsModel()->getDungeon()->getMaxHeroClear() < m_unlockChapter;
}

// Replaces the base reading instead of extending it: the upgrade level comes from "uplv" here, not
// "up", and skill level and fight are not read.
void DungeonWarrior::parse(JsonView json) {
    json.read("pos", m_position);
    json.read("wid", m_wid);
    json.read("did", m_dressID);
    json.read("lv", m_level);
    json.read("uplv", m_upLevel);
    json.read("hp", m_hp);
    json.read("maxHp", m_maxHp);
}

Json::Value DungeonWarrior::getBuffJson() const {
    if (!m_revival && !m_enhance && !m_recover) return Json::Value();
    Json::Value buff(Json::objectValue);
    buff["pos"] = m_position;
    if (m_revival) buff["r"] = 1;
    if (m_enhance) buff["e"] = 1;
    if (m_recover) buff["h"] = 1;
    return buff;
}

void Dungeon::parse(JsonView json) {
    json.read("cd", m_ongoingID);
    json.read("cr", m_ongoingProgress);
    json.read("fid", m_friendID);
    // Without "rt" the fallback is the count already held; a count of 1500 is stored as 999.
    m_resetCount = std::min(json["rt"].asUInt(m_resetCount), kMostResets);
    json.read("ih", m_isHero);
    // The warriors are created anew, so buffs set on the earlier ones are gone after a parse.
    m_warriors.clear();
    for (JsonView entry : json["warriors"].elements()) {
        auto* warrior = DungeonWarrior::create();
        warrior->parse(entry);
        m_warriors.set(warrior->getPosition(), warrior);
    }
    m_clearList = json["cList"].asUInts();
    raise(m_maxClear, m_clearList);
    m_clearHeroList = json["hcList"].asUInts();
    raise(m_maxHeroClear, m_clearHeroList);
    m_todayList = json["tc"].asUInts();
    m_heroFriendList.clear();
    for (JsonView entry : json["hfList"].elements()) {
        auto* ally = DungeonWarriorPos::create();
        ally->setPosition(entry["p"].asUInt());
        ally->setFid(entry["f"].asUInt());
        // Needs the warriors read above: an ally's entry gives only position and friend, and its
        // warrior is the one standing there. If none stands there, the wid stays 0.
        for (DungeonWarrior* warrior : m_warriors) {
            if (warrior->getPosition() == ally->getPosition()) ally->setWid(warrior->getWID());
        }
        m_heroFriendList.add(ally);
    }
    m_assistedToday = json["ta"].asUInts();
}

bool Dungeon::friendHeroIsSelete(unsigned wid) const {
    return m_heroFriendList.find([wid](DungeonWarriorPos* ally) { return ally->getWid() == wid; }) != nullptr;
}

}  // namespace friends
