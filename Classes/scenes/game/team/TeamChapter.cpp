/*
 * Lists the team dungeon's chapters and starts a run or a look at the treasure from the chosen
 * row. The list fills its cells through fillCell, and each cell reports its touches back to
 * TeamChapter as its delegate. The choice is written to the friends model before TeamNavigateTo is
 * called, so the next view finds it there. Dungeon and reward notifications refresh the rows and
 * the help button.
 */
#include "scenes/game/team/TeamChapter.h"

#include "components/ResourceManager.h"
#include "engine/widget/MenuItem.h"
#include "model/DataManager.h"
#include "model/config/ErrorTipModel.h"
#include "model/equip/EquipModel.h"
#include "model/friends/FriendsEvents.h"
#include "model/friends/FriendsModel.h"
#include "model/item/ItemInfo.h"
#include "model/item/ItemModel.h"
#include "model/warrior/WarriorModel.h"
#include "model/warrior/WarriorTables.h"

using namespace friends;

namespace {

constexpr const char* kLockedChapter = "4301";
constexpr engine::Color3B kWhite{255, 255, 255};

}  // namespace

// Rows

void TeamChapterCell::bind(LayoutBinder& layout) {
    layout.member("m_pNodeBG", m_pNodeBG);
    layout.member("m_pTTFName", m_pTTFName);
    layout.member("m_pNodeDropContainer", m_pNodeDropContainer);
    layout.member("m_pRgbaColor", m_pRgbaColor);
    layout.member("m_pNodeFree", m_pNodeFree);
    layout.member("m_pNodePayed", m_pNodePayed);
    layout.member("m_pNodeNew", m_pNodeNew);
    layout.menu("callBackTouch", {this, [this] {
                                      if (m_delegate) m_delegate->TeamChapterCellSelected(this);
                                  }});
    layout.menu("callBackView", {this, [this] {
                                     if (m_delegate) m_delegate->TeamChapterCellViewItem(this);
                                 }});
}

// Can run again on a cell already filled, so each part is either set anew or cleared first. A null
// chapter leaves the cell as it was.
void TeamChapterCell::setData(ChapterInfo* chapter) {
    if (!chapter) return;
    m_data = chapter;
    m_pTTFName->setString(chapter->getName());
    // Starts from the chapter's own drop; a hero version that is absent or still locked leaves it
    // in place.
    unsigned type = chapter->getDropType(), id = chapter->getDropID();
    // The hero version's drop, once that version is open.
    if (ChapterHeroInfo* hero = models()->getFriendsModel()->getChapterHeroByID(chapter->getID());
        hero && !hero->isLock()) {
        type = hero->getDropType();
        id = hero->getDropID();
    }
    showDrop(type, id);
    // Cleared even when no new picture is found, or the scene of the former chapter would remain.
    m_pNodeBG->removeAllChildren();
    if (engine::Sprite* scene = resources()->getSceneThumbIconForTeam(chapter->getSceneID()))
        m_pNodeBG->addChild(scene);
    // Exactly one of the two nodes shows, depending on whether the chapter is done.
    m_pNodePayed->setVisible(chapter->getIsDone());
    m_pNodeFree->setVisible(!chapter->getIsDone());
}

// Picks the icon and its colour by drop type: 1 and 2 are items, 3 is equipment, 4 and 5 are
// warriors. The id is looked up in the matching model, so the same id means different things under
// different types. Without base info the icon keeps a white frame.
void TeamChapterCell::showDrop(unsigned type, unsigned id) {
    m_pNodeDropContainer->removeAllChildren();
    engine::Sprite* icon = nullptr;
    engine::Color3B color = kWhite;
    switch (type) {
    case 1:
    case 2:
        icon = resources()->getItemIcon50P(id);
        if (item::ItemBase* base = models()->getItemModel()->getItemBaseByID(id))
            color = models()->getItemModel()->getItemColorByGrade(base->getItemGrade());
        break;
    case 3:
        icon = resources()->getEquipIcon50P(id);
        if (auto* base = models()->getEquipModel()->getEquipBaseInfoByID(id))
            color = models()->getEquipModel()->getEquipColorByGrade(base->getGrade());
        break;
    case 4:
    case 5:
        icon = resources()->getWarriorIcon40PForDestiny(id);
        if (auto* base = models()->getWarriorModel()->getWarriorBaseByWID(id))
            color = models()->getWarriorModel()->getWarriorColorByGrade(base->getRealGrade());
        break;
    default: break;
    }
    // An unknown type or a missing picture leaves the icon null, which hides the coloured node as
    // well.
    m_pRgbaColor->setVisible(icon != nullptr);
    if (!icon) return;
    m_pNodeDropContainer->addChild(icon);
    m_pRgbaColor->setColor(color);
}

void TeamChapterCell::setNew(bool isNew) { m_pNodeNew->setVisible(isNew); }

// The list

bool TeamChapter::init() {
    if (!DLayer::init() || !addLayout(kLayout)) return false;
    m_model = models()->getFriendsModel();
    // The chapters are fetched before the table is made, since fillCell and getRowCount both read
    // m_chapters.
    m_model->getChapters(m_chapters);
    m_model->getFriendHelpRewardNum();
    m_table = ListView<TeamChapterCell>::addTo(m_pNodeContainer, TeamChapterCell::kSize, TeamChapterCell::kLayout,
                                               {this, &TeamChapter::fillCell});
    updateRewardBtn();
    return true;
}

void TeamChapter::bind(LayoutBinder& layout) {
    layout.member("m_pNodeContainer", m_pNodeContainer);
    layout.member("m_pNewBg", m_pNewBg);
    layout.member("helpBtn", m_helpBtn);
    layout.menu("helpBtnCallBack", {this, &TeamChapter::getReceiveBtnCallBack});
}

void TeamChapter::onEnter() {
    DLayer::onEnter();
    observe(m_model, kFriendsDungeon, &TeamChapter::updateView);
    observe(m_model, kHelpRewardsCountUpdata, &TeamChapter::updateRewardBtn);
    observe(m_model, kHelpRewardsRefresh, &TeamChapter::updateRewardBtn);
    // Asked for after the observers are set, so the answer reaches updateView, which gives the
    // table its row count.
    m_model->syncDungeon();
}

// The chapters cleared and the next one.
unsigned TeamChapter::getRowCount() const {
    // With 10 chapters and 3 cleared, 4 rows show; with all 10 cleared, the limit keeps it at 10
    // and not 11.
    return std::min<unsigned>(m_chapters->count(), m_model->getDungeon()->getMaxClear() + 1);
}

void TeamChapter::updateView() {
    m_table->setCount(getRowCount());
    // Aims at the row last chosen, or at the first chapter not yet cleared if m_row is negative.
    // The list scrolls to the row before it: with 3 cleared the target is row 3 and the scroll
    // goes to row 2. The test for zero keeps the unsigned subtraction from wrapping round.
    const unsigned target = m_row >= 0 ? static_cast<unsigned>(m_row) : m_model->getDungeon()->getMaxClear();
    m_table->scrollToRow(target > 0 ? target - 1 : 0);
}

void TeamChapter::fillCell(TeamChapterCell* cell, unsigned row) {
    cell->setDelegate(this);
    cell->setRow(row);
    cell->setData(static_cast<ChapterInfo*>(m_chapters->objectAtIndex(row)));
    // The mark goes to the last row shown: of 4 rows, the one with index 3.
    cell->setNew(row + 1 == getRowCount());
}

void TeamChapter::updateRewardBtn() {
    // Either a reward in the list or a count above zero is enough to enable the button and show
    // its mark.
    const bool some = ArrayOf<engine::Object>(m_model->getFriendRewards()).size() > 0 || m_model->getRewardsCount();
    m_helpBtn->setEnabled(some);
    m_pNewBg->setVisible(some);
}

void TeamChapter::getReceiveBtnCallBack() {
    if (m_delegate) m_delegate->TeamNavigateTo(kTeamNavHelpReward);
}

void TeamChapter::TeamChapterCellSelected(TeamChapterCell* cell) {
    ChapterInfo* chapter = cell->getData();
    if (!chapter) return;
    // A locked chapter gives its error before m_row or the model changes, so the former choice
    // stands.
    if (!chapter->getIsUnlock()) return models()->getErrorTipModel()->showErrorTips(kLockedChapter);
    // Kept so that a later updateView scrolls back to this chapter.
    m_row = static_cast<int>(cell->getRow());
    if (!m_delegate) return;
    // The selection is made first, because the hero chapter asked for next belongs to the selected
    // chapter.
    m_model->setSelectedChapter(chapter);
    ChapterHeroInfo* hero = m_model->getSelectedHeroChapter();
    m_model->setisHero(hero && !hero->isLock());
    // Drops a friend picked earlier, so that the new line-up starts without one.
    m_model->selectFriend(nullptr);
    m_delegate->TeamNavigateTo(kTeamNavMake);
}

// Has no unlock check, so the treasure of a locked chapter can be viewed too. m_row is left alone,
// since looking at the drops does not choose the row.
void TeamChapter::TeamChapterCellViewItem(TeamChapterCell* cell) {
    if (!m_delegate || !cell->getData()) return;
    m_model->setSelectedChapter(cell->getData());
    m_delegate->TeamNavigateTo(kTeamNavTreasure);
}
