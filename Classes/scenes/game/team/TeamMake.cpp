/*
 * Lays out the nine line-up slots for the chosen chapter, in normal or hero mode, and decides
 * whether a run may start. The mode, the chapters and the dungeon state live in the friends model.
 * updateFormatinView rebuilds the slots for one mode and ends in updateView, which also runs on
 * kFriendsDungeon and fills in the lent heroes, the cost and the buttons. A tap on a friend's slot
 * leaves for the picker through the delegate. refusal is the shared test for starting: updateView
 * uses it to set the button's state and callBackConfirm to answer the tap.
 */
#include "scenes/game/team/TeamMake.h"

#include "components/BaseTips.h"
#include "engine/widget/BitmapLabel.h"
#include "engine/widget/MenuItem.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/config/ErrorTipModel.h"
#include "model/formation/FormationModel.h"
#include "model/friends/FriendsEvents.h"
#include "model/friends/FriendsModel.h"
#include "model/user/UserInfo.h"
#include "model/user/UserModel.h"
#include "model/user/Vip.h"
#include "model/warrior/WarriorModel.h"
#include "utils/Lang.h"

using namespace friends;

namespace {

// Codes for the error tips: the first while a friend's place is unfilled, the second when the
// chapter is done and no reset is left.
constexpr const char* kNoFriend = "4313";
constexpr const char* kNoResets = "4303";

void showError(const char* code) { models()->getErrorTipModel()->showErrorTips(code); }

// The grid slots that the hero chapter keeps for friends, by their positions; position 0 keeps none.
std::vector<unsigned> friendPositions(const ChapterHeroInfo* hero) {
    // Keeps the table's order and stops at three: {0, 4, 6} gives {4, 6}. A null hero gives an
    // empty list, so updateFormatinView then treats all nine slots as the player's own.
    std::vector<unsigned> positions;
    if (!hero) return positions;
    for (int position : hero->getFpos()) {
        if (position > 0 && positions.size() < 3) positions.push_back(static_cast<unsigned>(position));
    }
    return positions;
}

}  // namespace

bool TeamMake::init() {
    // The layout has to load first, because the lines below use the nodes that bind attaches.
    if (!DLayer::init() || !addLayout(kLayout)) return false;
    m_model = models()->getFriendsModel();
    m_pNodeRush->setVisible(false);
    m_pBMFNum->setString("0/0");
    m_pBtnGo->setCallback({this, &TeamMake::callBackConfirm});
    m_pBtnRule->setCallback({this, &TeamMake::callBackRule});
    return true;
}

void TeamMake::bind(LayoutBinder& layout) {
    layout.members("m_pWarrior{}", m_slots, 1);
    layout.member("m_pTTFName", m_pTTFName);
    layout.member("m_pBMFNum", m_pBMFNum);
    layout.member("m_pBMFGold", m_pBMFGold);
    layout.member("m_pNodeRush", m_pNodeRush);
    layout.member("m_pNodeConfirm", m_pNodeConfirm);
    layout.member("m_pBtnRule", m_pBtnRule);
    layout.member("m_pBtnGo", m_pBtnGo);
    layout.member("m_pNodePoint", m_pNodePoint);
    layout.member("m_pNodeFree", m_pNodeFree);
    layout.member("m_pNodeFreeFont", m_pNodeFreeFont);
    layout.member("m_pNodePayed", m_pNodePayed);
    layout.member("m_pNodeLock", m_pNodeLock);
    layout.member("m_pNodeVip", m_pNodeVip);
    layout.member("m_pBMFVip", m_pBMFVip);
    layout.member("m_pNodeMax", m_pNodeMax);
    layout.member("m_pHeroNode", m_pHeroNode);
    layout.member("m_pNode", m_pNode);
    layout.member("m_pFriestNode", m_pFriestNode);
    layout.menu("callBackClose", {this, [this] { navigate(kTeamNavChapter); }});
    layout.menu("changeHeroTypeCallBack", {this, &TeamMake::changeHeroTypeCallBack});
}

void TeamMake::onEnter() {
    DLayer::onEnter();
    observe(m_model, kFriendsDungeon, &TeamMake::updateView, Refresh::now);
    // Lays the slots out from what the model already holds, before the sync is asked for. In
    // normal mode this also sets m_friendSlot, which updateView needs to find the friend's slot.
    updateFormatinView(m_model->getisHero());
    m_model->syncDungeon();
}

void TeamMake::navigate(TeamNav nav) {
    if (m_delegate) m_delegate->TeamNavigateTo(nav);
}

// A lent hero is shown at a level derived from the player's own, not from the friend's: at user
// level 30 and a multiplier of 2 he shows 60.
unsigned TeamMake::friendLevel() const { return player()->getUserLv() * configUInt("TEAM_LEVEL_MULTIPLIER"); }

// The player's own hero of that slot, or its position while it is locked or empty.
void TeamMake::showOwn(unsigned slot) {
    FormationModel* formation = models()->getFormationModel();
    formation::PositionInfo* position = formation->getUnlockedPositionInfoByIndex(slot);
    warrior::WarriorCurInfo* hero =
        position ? models()->getWarriorModel()->getWarriorCurInfoByWID(position->wid) : nullptr;
    if (hero) {
        m_slots[slot]->updateView(FriendWarrior::create(hero), static_cast<int>(hero->getWarriorLv()), false, 0);
        return;
    }
    // The second lookup also covers locked slots and serves only for the pid; 0 is passed when the
    // slot has no position at all.
    formation::PositionInfo* anyPosition = formation->getPositionInfoByIndex(slot);
    m_slots[slot]->updateViewUnlock(anyPosition ? static_cast<int>(anyPosition->pid) : 0);
}

void TeamMake::updateFormatinView(bool hero) {
    m_pHeroNode->setVisible(hero);
    m_pNode->setVisible(!hero);
    ChapterInfo* chapter = m_model->getSelectedChapter();
    // With no chapter selected only the two mode nodes change; the slots keep their state and
    // updateView is not called.
    if (!chapter) return;
    // Only the friends' slots of the mode shown open the picker.
    for (TeamFormationItem* slot : m_slots) slot->setDelegate(nullptr);
    // In hero mode friendSlots[i] is the grid index of positions[i]. An index outside the grid
    // stays in the list so that the two keep step, and the last loop skips it. In normal mode
    // positions stays empty.
    std::vector<int> friendSlots;
    std::vector<unsigned> positions;
    if (hero) {
        positions = friendPositions(m_model->getSelectedHeroChapter());
        for (unsigned position : positions) friendSlots.push_back(FriendsModel::getFriendIndex(position));
    } else {
        m_friendSlot = FriendsModel::getFriendIndex(chapter->getFriendPos());
        friendSlots.push_back(m_friendSlot);
    }
    for (unsigned slot = 0; slot < m_slots.size(); ++slot) {
        if (std::ranges::find(friendSlots, static_cast<int>(slot)) == friendSlots.end()) showOwn(slot);
    }
    for (std::size_t i = 0; i < friendSlots.size(); ++i) {
        if (friendSlots[i] < 0 || friendSlots[i] >= static_cast<int>(m_slots.size())) continue;
        TeamFormationItem* slot = m_slots[static_cast<std::size_t>(friendSlots[i])];
        // Empties the friend's slot and, in hero mode, hands it its position. Normal mode passes
        // 0, which TeamFormationItemSelected refuses in hero mode only.
        slot->updateView(nullptr, 1, true, static_cast<unsigned char>(hero ? positions[i] : 0));
        slot->setDelegate(this);
    }
    // Has to come last, since it puts the lent heroes into the slots just emptied.
    updateView();
}

void TeamMake::updateView() {
    ChapterInfo* chapter = m_model->getSelectedChapter();
    if (!chapter) return navigate(kTeamNavChapter);
    const bool hero = m_model->getisHero();
    ChapterHeroInfo* heroChapter = m_model->getSelectedHeroChapter();
    m_pTTFName->setString(chapter->getName());
    m_pBMFNum->setString(fmt::format("0/{}", chapter->getTurns()));
    // Hero mode reads done and rush from the hero chapter, or from the normal one if there is
    // none. The name and the turns come from the normal chapter in both modes.
    DungeonChapter* played = hero && heroChapter ? static_cast<DungeonChapter*>(heroChapter) : chapter;
    const bool done = played->getIsDone(), rush = played->getCanRush();
    const unsigned rest = m_model->getResetRest();
    // The cost is needed only once the chapter is done, as the paid nodes stay hidden until then.
    if (done) m_pBMFGold->setString(std::to_string(configUInt("TEAM_RESET_COST")));
    m_pNodeRush->setVisible(rush);
    m_pNodeConfirm->setVisible(!rush);
    Dungeon* dungeon = m_model->getDungeon();
    if (!hero) {
        m_pFriestNode->setVisible(false);
        if (m_friendSlot >= 0 && m_friendSlot < static_cast<int>(m_slots.size())) {
            TeamFormationItem* slot = m_slots[static_cast<std::size_t>(m_friendSlot)];
            if (FriendWarrior* lent = dungeon->getFriendWarrior()) {
                slot->updateView(lent, static_cast<int>(friendLevel()), true, 0);
            } else {
                slot->updateView(nullptr, 1, true, 0);
            }
        }
    } else {
        for (DungeonWarriorPos* ally : ArrayOf<DungeonWarriorPos>(dungeon->getHeroFriendList())) {
            const int index = FriendsModel::getFriendIndex(ally->getPosition());
            if (index < 0 || index >= static_cast<int>(m_slots.size())) continue;
            TeamFormationItem* slot = m_slots[static_cast<std::size_t>(index)];
            const auto position = static_cast<unsigned char>(ally->getPosition());
            // Emptied first, so that an entry without a warrior leaves an open friend's slot and
            // not the hero shown before.
            slot->updateView(nullptr, 1, true, position);
            if (ally->getWarrior())
                slot->updateView(ally->getWarrior(), static_cast<int>(friendLevel()), true, position);
        }
        // Shown until this hero chapter is cleared: with chapter 4 as the highest clear it shows
        // for chapter 5, and with 5 it is gone.
        m_pFriestNode->setVisible(heroChapter && dungeon->getMaxHeroClear() < heroChapter->getID());
    }
    showVipHint(done, rest);
    // One of three states shows: locked when done with no reset left, paid when done with resets
    // left, free when not done.
    m_pNodeLock->setVisible(done && rest == 0);
    m_pNodePayed->setVisible(done && rest != 0);
    m_pNodePoint->setVisible(done && rest != 0);
    m_pNodeFree->setVisible(!done);
    m_pNodeFreeFont->setVisible(!done);
    // Without a friend in every friend's place, or a reset to pay for, the start takes its tap to say so.
    m_pBtnGo->setReady(!refusal());
}

// With no reset left, the next VIP level that grants more, or the mark that none does.
void TeamMake::showVipHint(bool done, unsigned rest) {
    m_pNodeVip->setVisible(false);
    if (!done || rest) {
        m_pNodeMax->setVisible(false);
        return;
    }
    UserModel* users = models()->getUserModel();
    // VIP level 0 is read as 1, so the search then starts at 2. A level without an entry allows 0
    // resets.
    const unsigned own = std::max<unsigned>(player()->getVipLevel(), 1);
    user::VipInfo* current = users->getVipInfoByVipLevel(own);
    const int allowed = current ? current->getTeamResetMax() : 0;
    for (unsigned level = own + 1; level <= users->getMaxVipLevel(); ++level) {
        user::VipInfo* vip = users->getVipInfoByVipLevel(level);
        // Levels that grant no more than the current one are passed over: if level 2 allows 1
        // reset, level 3 also 1 and level 4 allows 2, a player at level 2 is shown 4.
        if (!vip || vip->getTeamResetMax() <= allowed) continue;
        m_pBMFVip->setString(fmt::format("{}", level));
        m_pNodeVip->setVisible(true);
        break;
    }
    // Relies on m_pNodeVip having been hidden at the top: it is visible here only if the loop
    // found a better level.
    m_pNodeMax->setVisible(!m_pNodeVip->isVisible());
}

void TeamMake::TeamFormationItemSelected(TeamFormationItem* item) {
    // A slot without a friend's position (none in the table, or one left from the other mode) takes no friend.
    if (m_model->getisHero() && item->getPosition() == 0) return;
    navigate(kTeamNavFriends);
}

// The code of the error that refuses the start, or null.
const char* TeamMake::refusal() const {
    Dungeon* dungeon = m_model->getDungeon();
    const unsigned rest = m_model->getResetRest();
    if (!m_model->getisHero()) {
        ChapterInfo* chapter = m_model->getSelectedChapter();
        // The missing friend is tested before the resets, so when both apply the player is told
        // about the friend.
        if (!dungeon->getFriendWarrior()) return kNoFriend;
        return chapter && chapter->getIsDone() && !rest ? kNoResets : nullptr;
    }
    ChapterHeroInfo* hero = m_model->getSelectedHeroChapter();
    if (!hero) return nullptr;
    // Compares counts: with three friend positions, two entries in the list refuse the start and
    // three let it pass.
    if (ArrayOf<DungeonWarriorPos>(dungeon->getHeroFriendList()).size() < friendPositions(hero).size())
        return kNoFriend;
    return hero->getIsDone() && !rest ? kNoResets : nullptr;
}

void TeamMake::callBackConfirm() {
    if (const char* code = refusal()) return showError(code);
    if (!m_model->getisHero()) return m_model->friendGoAndResetIfNeeded();
    // refusal returns null for a missing hero chapter, so it is tested again here and the tap then
    // does nothing.
    if (m_model->getSelectedHeroChapter()) m_model->friendGoAndResetIfNeededHero();
}

void TeamMake::changeHeroTypeCallBack() {
    // Going back to normal mode has no conditions; only the way into hero mode is checked below.
    if (m_model->getisHero()) {
        m_model->setisHero(false);
        return updateFormatinView(false);
    }
    ChapterHeroInfo* hero = m_model->getSelectedHeroChapter();
    // A chapter without a hero version stays in normal mode.
    if (!hero) return;
    if (player()->getUserLv() < hero->getUnlockUserLv())
        return tips()->error(localText("TeamHeroLock%dUserLv", hero->getUnlockUserLv()));
    // The needed chapter must itself be cleared: if it is 5, a highest clear of 4 is refused and 5
    // passes. The tip has an empty name if that chapter is not found.
    if (hero->getUnlockChapter() > m_model->getDungeon()->getMaxHeroClear()) {
        ChapterHeroInfo* needed = m_model->getChapterHeroByID(hero->getUnlockChapter());
        return tips()->error(localText("TeamHero%sLock", needed ? needed->getName() : std::string()));
    }
    // The model's mode is set before the rebuild, because updateView and refusal read it from
    // there and not from the argument.
    m_model->setisHero(true);
    updateFormatinView(true);
}
