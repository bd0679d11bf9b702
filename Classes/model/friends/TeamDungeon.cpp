/*
 * Turns server replies about the team dungeon into chapter flags and selections, and sends the
 * next request that those flags allow. parseDungeon fills m_dungeon and then sets the unlock, rush
 * and done flags on the chapters, so loadDungeonTables has to have run by then. A normal run
 * borrows one warrior, kept as the dungeon's friend id and friend warrior, while a hero run keeps
 * a list of allies by position; m_isHero decides which of the two selectFriend and resetDungeon
 * work on. The go methods choose between reset, rush and battle, and resetDungeon clears the done
 * flags and enters them again.
 */
#include <algorithm>

#include "model/DataManager.h"
#include "model/friends/FriendsEvents.h"
#include "model/friends/FriendsModel.h"
#include "model/user/UserModel.h"
#include "model/user/Vip.h"
#include "model/warrior/WarriorModel.h"
#include "network/HttpClient.h"
#include "utils/Counts.h"

using namespace friends;

namespace {

template <class Chapter>
ArrayOf<Chapter> readChapters(const char* chapters, const char* battles, const char* drops) {
    // Battles and drops are read before the chapters are attached, because attach takes both sets
    // of rows.
    auto dropRows = readRecords<DropInfo>(drops);
    auto battleRows = readRecords<BattleInfo>(battles);
    auto rows = readRecords<Chapter>(chapters);
    for (Chapter* chapter : rows) chapter->attach(battleRows, dropRows);
    return rows;
}

template <class Chapter>
Chapter* byId(const ArrayOf<Chapter>& chapters, unsigned id) {
    return chapters.find([id](Chapter* chapter) { return chapter->getID() == id; });
}

// Chapters open one past the highest cleared: with maxClear 4, ids up to 5 unlock, and those whose
// rush chapter is 4 or less can be rushed. With 0 just the first row opens and no rush is granted.
// Flags are raised here and not lowered.
template <class Chapter>
void unlockUpTo(const ArrayOf<Chapter>& chapters, unsigned maxClear) {
    if (!maxClear) {
        if (Chapter* first = chapters.front()) first->setIsUnlock(true);
        return;
    }
    for (Chapter* chapter : chapters) {
        if (chapter->getID() <= maxClear + 1) chapter->setIsUnlock(true);
        if (chapter->getRushChapter() <= maxClear) chapter->setCanRush(true);
    }
}

}  // namespace

void FriendsModel::loadDungeonTables() {
    m_chapters = readChapters<ChapterInfo>("data/team_chapter", "data/team_battle", "data/team_drop");
    m_heroChapters =
        readChapters<ChapterHeroInfo>("data/team_chapter_hero", "data/team_battle_hero", "data/team_drop_hero");
}

void FriendsModel::syncDungeon() {
    // Once a reply has been parsed the held state serves, and the event is still posted so that a
    // waiting caller gets its answer.
    if (m_dungeon->getFlag()) return postNotification(kFriendsDungeon);
    httpClient()->FriendDungeon();
}

// Id 0 means no friend, and an id already in the list is not added twice.
void FriendsModel::noteAssist(unsigned friendId) {
    auto& assisted = m_dungeon->assistedToday();
    if (friendId && std::ranges::find(assisted, friendId) == assisted.end()) assisted.push_back(friendId);
}

void FriendsModel::parseDungeon(JsonView json) {
    m_dungeon->parse(json);
    if (unsigned ongoing = m_dungeon->getOngoingID()) {
        // An ongoing id that the table lacks leaves the earlier selection standing.
        if (ChapterInfo* chapter = getChapterByID(ongoing)) setSelectedChapter(chapter);
    } else {
        setSelectedChapter(nullptr);
    }
    // This has to follow the selection, since setSelectedChapter may itself set a friend warrior
    // from the dungeon's warriors.
    if (!m_dungeon->getFriendID()) m_dungeon->setFriendWarrior(nullptr);
    noteAssist(m_dungeon->getFriendID());
    unlockUpTo(m_chapters, m_dungeon->getMaxClear());
    unlockUpTo(m_heroChapters, m_dungeon->getMaxHeroClear());
    // Today's list names just the finished chapters, so all flags are cleared first; otherwise a
    // chapter dropped from the list would stay done.
    for (ChapterInfo* chapter : m_chapters) chapter->setIsDone(false);
    for (ChapterHeroInfo* chapter : m_heroChapters) chapter->setIsDone(false);
    for (unsigned id : m_dungeon->getTodayList()) {
        // One id may mark both a normal and a hero chapter, as both tables are searched.
        if (ChapterInfo* chapter = getChapterByID(id)) chapter->setIsDone(true);
        if (ChapterHeroInfo* chapter = getChapterHeroByID(id)) chapter->setIsDone(true);
    }
    m_dungeon->setFlag(true);
    postNotification(kFriendsDungeon);
}

void FriendsModel::parseDungeonRush(JsonView json) {
    // The helper is noted before the reply is parsed, because parsing may replace the friend id;
    // parseDungeon then notes the id that stands afterwards.
    noteAssist(m_dungeon->getFriendID());
    parseDungeon(json);
}

void FriendsModel::getChapters(engine::Array* out) const {
    if (!out) return;
    out->removeAllObjects();
    out->addObjectsFromArray(m_chapters);
}

ChapterInfo* FriendsModel::getChapterByID(unsigned id) const { return byId(m_chapters, id); }

ChapterHeroInfo* FriendsModel::getChapterHeroByID(unsigned id) const { return byId(m_heroChapters, id); }

DungeonWarrior* FriendsModel::warriorAt(unsigned position) const {
    DictionaryOf<DungeonWarrior> warriors(m_dungeon->getWarriors());
    return warriors.find([position](DungeonWarrior* warrior) { return warrior->getPosition() == position; });
}

// The hero chapter is the one with the same id, or null if its table has none. The friend warrior
// changes only if a warrior stands at the chapter's friend position. Passing null clears the
// normal chapter alone, but the event goes out either way.
void FriendsModel::setSelectedChapter(ChapterInfo* chapter) {
    m_selectedChapter = chapter;
    if (chapter) {
        m_selectedHeroChapter = getChapterHeroByID(chapter->getID());
        if (DungeonWarrior* lent = warriorAt(chapter->getFriendPos())) m_dungeon->setFriendWarrior(lent);
    }
    postNotification(kFriendsDungeonSelected);
}

void FriendsModel::selectFriend(FriendInfo* friendInfo) {
    if (!friendInfo) {
        m_dungeon->setFriendID(0);
        m_dungeon->setFriendWarrior(nullptr);
        ArrayOf<DungeonWarriorPos>(m_dungeon->getHeroFriendList()).clear();
        return postNotification(kFriendsDungeon);
    }
    // A hero run uses the position picked by the player, a normal run the one its chapter
    // prescribes; without a chapter it is 0, which ends below.
    const unsigned position = m_isHero ? m_seletePos : (m_selectedChapter ? m_selectedChapter->getFriendPos() : 0);
    // Two positions share one slot: 1 and 2 give 0, 3 and 4 give 1, and 0 gives -1.
    const int slot = getFriendIndex(position);
    if (slot < 0) {
        // No position, no slot: nothing to lend into.
        logWarning("no friend's warrior stands at position {}", position);
        return;
    }
    FriendWarrior* lent = friendInfo->getWarriorAtIndex(slot);
    if (m_isHero) {
        lent->setFid(friendInfo->getFriendID());
        ArrayOf<DungeonWarriorPos> allies(m_dungeon->getHeroFriendList());
        bool placed = false;
        for (DungeonWarriorPos* ally : allies) {
            // An ally already at this position is overwritten in place, so choosing again does not
            // add a second entry for it.
            if (ally->getPosition() != position) continue;
            ally->setFid(friendInfo->getFriendID());
            ally->setWid(lent->getWID());
            ally->setWarrior(lent);
            placed = true;
        }
        if (!placed) {
            auto* ally = DungeonWarriorPos::create();
            ally->setPosition(position);
            ally->setFid(friendInfo->getFriendID());
            ally->setWid(lent->getWID());
            ally->setWarrior(lent);
            allies.add(ally);
        }
    } else {
        m_dungeon->setFriendID(friendInfo->getFriendID());
        m_dungeon->setFriendWarrior(lent);
    }
    postNotification(kFriendsDungeon);
}

bool FriendsModel::isAssistToday(const FriendInfo* friendInfo) const {
    return friendInfo && std::ranges::find(m_dungeon->getAssistedToday(), friendInfo->getFriendID()) !=
                             m_dungeon->getAssistedToday().end();
}

unsigned FriendsModel::getResetRest() const {
    // VIP level 0 is looked up as level 1. A missing row or a negative maximum counts as no resets
    // allowed.
    user::VipInfo* vip = models()->getUserModel()->getVipInfoByVipLevel(std::max<unsigned>(player()->getVipLevel(), 1));
    const unsigned allowed = vip ? static_cast<unsigned>(std::max(vip->getTeamResetMax(), 0)) : 0;
    return remaining(allowed, m_dungeon->getResetCount());
}

// One entry per ally, with friend id, position and warrior id. Without allies the result is an
// empty array, which both hero methods take as a reason to send nothing.
Json::Value FriendsModel::allyJson() const {
    Json::Value fids(Json::arrayValue);
    for (DungeonWarriorPos* ally : ArrayOf<DungeonWarriorPos>(m_dungeon->getHeroFriendList())) {
        Json::Value entry(Json::objectValue);
        entry["f"] = ally->getFid();
        entry["p"] = ally->getPosition();
        entry["w"] = ally->getWid();
        fids.append(entry);
    }
    return fids;
}

Json::Value FriendsModel::buffJson() const {
    Json::Value buffs(Json::arrayValue);
    for (DungeonWarrior* warrior : DictionaryOf<DungeonWarrior>(m_dungeon->getWarriors())) {
        // A warrior without a buff returns null and is left out, so the array may be shorter than
        // the line-up.
        Json::Value buff = warrior->getBuffJson();
        if (!buff.isNull()) buffs.append(buff);
    }
    return buffs;
}

// The done flag is tested first: a finished chapter can only be reset, even if it could be rushed,
// and with no resets left nothing is sent. Otherwise a rush is preferred to a battle.
void FriendsModel::friendGoAndResetIfNeeded() {
    if (!m_dungeon->getFriendWarrior() || !m_selectedChapter) return;
    const unsigned id = m_selectedChapter->getID();
    if (m_selectedChapter->getIsDone()) {
        if (getResetRest()) httpClient()->resetFriendDungeon(id);
        return;
    }
    if (m_selectedChapter->getCanRush()) return httpClient()->rushFriendDungeonBattle(id, m_dungeon->getFriendID());
    friendGo();
}

// Skips the done and rush checks, so it always asks for a battle, at the dungeon's current
// progress.
void FriendsModel::friendGo(ReplyCallback sent) {
    if (!m_dungeon->getFriendWarrior() || !m_selectedChapter) return;
    httpClient()->goFriendDungeonBattle(m_selectedChapter->getID(), m_dungeon->getOngoingProgress(),
                                        m_dungeon->getFriendID(), m_dungeon->getFriendWarrior()->getWID(), buffJson(),
                                        std::move(sent));
}

void FriendsModel::friendGoAndResetIfNeededHero() {
    if (ArrayOf<DungeonWarriorPos>(m_dungeon->getHeroFriendList()).empty() || !m_selectedHeroChapter) return;
    if (m_selectedHeroChapter->getIsDone()) {
        // setSelectedChapter gives both chapters the same id; the hero chapter's own serves when
        // no normal one is selected.
        unsigned id = m_selectedChapter ? m_selectedChapter->getID() : m_selectedHeroChapter->getID();
        if (getResetRest()) httpClient()->resetFriendDungeon(id);
        return;
    }
    Json::Value fids = allyJson();
    if (fids.empty()) return;
    if (m_selectedHeroChapter->getCanRush()) return httpClient()->hRushFriend(m_selectedHeroChapter->getID(), fids);
    httpClient()->hGoFriend(m_selectedHeroChapter->getID(), fids, buffJson());
}

// Like friendGo, it goes straight to the battle, whatever the chapter's flags say.
void FriendsModel::friendGoHero(ReplyCallback sent) {
    if (!m_selectedHeroChapter) return;
    Json::Value fids = allyJson();
    if (fids.empty()) return;
    httpClient()->hGoFriend(m_selectedHeroChapter->getID(), fids, buffJson(), std::move(sent));
}

void FriendsModel::resetDungeon(JsonView) {
    // Both flags must fall before going on, or the go methods would see a finished chapter and ask
    // for another reset.
    if (m_selectedChapter) m_selectedChapter->setIsDone(false);
    if (m_selectedHeroChapter) m_selectedHeroChapter->setIsDone(false);
    if (m_isHero) return friendGoAndResetIfNeededHero();
    friendGoAndResetIfNeeded();
}

void FriendsModel::updateBattleName(unsigned chapterId, unsigned index, bool hero) {
    // Cleared first, so that outside a team, or when the chapter, battle or leader is not found,
    // the name ends up empty.
    m_battleName.clear();
    DungeonChapter* chapter =
        hero ? static_cast<DungeonChapter*>(getChapterHeroByID(chapterId)) : getChapterByID(chapterId);
    if (!m_isInTeam || !chapter) return;
    auto* battle = static_cast<BattleInfo*>(chapter->getBattleList()->objectAtIndex(index));
    if (!battle) return;
    if (auto* leader = models()->getWarriorModel()->getWarriorBaseByWID(battle->getLeaderID()))
        m_battleName = leader->getWarriorName();
}
