/*
 * Runs three layers of the team screen: the rewards for lent heroes, the drops of the selected
 * chapter, and the rules. The reward list follows the friends model's events, so a claim only
 * sends a request and the rows change when an event comes back. The drop list is built once in
 * init, as header and drop rows mixed in m_rows, and its table reads each row's type to choose
 * size and cell. All three leave through their delegate and do not close themselves.
 */
#include "scenes/game/team/TeamPopups.h"

#include "components/gui/DButton.h"
#include "engine/widget/MenuItem.h"
#include "model/DataManager.h"
#include "model/drop/Drop.h"
#include "model/friends/FriendsEvents.h"
#include "model/friends/FriendsModel.h"
#include "network/HttpClient.h"
#include "scenes/game/common/BaseAwardListView.h"
#include "utils/Lang.h"

using namespace friends;

namespace {

constexpr unsigned kPerRow = 3;
constexpr engine::Size kHeaderSize{600, 30}, kDropRowSize{600, 180};

// The kinds of drop that the list shows.
bool isShown(unsigned type) { return (type >= 1 && type <= 5) || type == 15; }

}  // namespace

// Help rewards

void TeamHelpRewardCell::bind(LayoutBinder& layout) {
    layout.member("m_pTxtTf", m_pTxtTf);
    layout.menu("btnReceiveCallBack", {this, [this] {
                                           // Reads m_friendId at the time of the tap, so a cell
                                           // filled again claims for the friend it shows now.
                                           if (m_delegate) m_delegate->FriendHelpReward(m_friendId);
                                       }});
}

void TeamHelpRewardCell::setData(FriendRewardInfo* reward) {
    // A null reward leaves the cell as it was, with the earlier text and friend ID.
    if (!reward) return;
    m_data = reward;
    m_friendId = reward->getFriendID();
    m_pTxtTf->setString(localText("Friend%sHelp", reward->getName()));
}

bool TeamHelpReward::init() {
    if (!DLayer::init() || !addLayout(kLayout)) return false;
    m_model = models()->getFriendsModel();
    m_table = ListView<TeamHelpRewardCell>::addTo(m_pNodeContainer, TeamHelpRewardCell::kSize,
                                                  TeamHelpRewardCell::kLayout, {this, &TeamHelpReward::fillCell});
    m_table->setVerticalFillOrder(engine::kFillTopDown);
    m_pDBtnCancel->getButton()->setCallback({this, &TeamHelpReward::callBackCancel});
    m_pDBtnReceive->getButton()->setCallback({this, &TeamHelpReward::callBackReceive});
    return true;
}

void TeamHelpReward::bind(LayoutBinder& layout) {
    layout.member("m_pNodeContainer", m_pNodeContainer);
    layout.member("m_pDBtnCancel", m_pDBtnCancel);
    layout.member("m_pDBtnReceive", m_pDBtnReceive);
}

void TeamHelpReward::navigate(TeamNav nav) {
    if (m_delegate) m_delegate->TeamNavigateTo(nav);
}

void TeamHelpReward::onEnter() {
    DLayer::onEnter();
    // The rewards are asked for in getFriend, once the friends have arrived; until then updateView
    // shows what the model holds.
    observe(m_model, kFriendsGet, &TeamHelpReward::getFriend);
    observe(m_model, kHelpRewardsRefresh, &TeamHelpReward::updateView);
    observe(m_model, kHelpRewardsRemoveOne, &TeamHelpReward::removeOneReward);
    m_model->syncFriends();
    updateView();
}

void TeamHelpReward::getFriend() { m_model->getFriendHelpRewardList(); }

unsigned TeamHelpReward::getRowCount() const { return ArrayOf<engine::Object>(m_model->getFriendRewards()).size(); }

void TeamHelpReward::updateView() {
    // Until the list arrives there is nothing to leave for.
    if (!m_model->getFriendRewards() || m_model->getRewardsIsDirty()) return m_table->setCount(getRowCount());
    // Reached only with a list that is present and not dirty, so zero rows really means that
    // nothing is left to claim.
    if (!getRowCount()) return navigate(kTeamNavChapter);
    m_table->setCount(getRowCount());
}

void TeamHelpReward::fillCell(TeamHelpRewardCell* cell, unsigned row) {
    cell->setDelegate(this);
    // The row must lie within the list that setCount last counted, so a change to the rewards has
    // to be followed by updateView.
    cell->setData(static_cast<FriendRewardInfo*>(m_model->getFriendRewards()->objectAtIndex(row)));
}

// Names no single friend, so m_claiming is left alone.
void TeamHelpReward::callBackReceive() { httpClient()->getAllFriendHelpReward(); }

void TeamHelpReward::FriendHelpReward(unsigned friendId) {
    // Kept before the request goes out, because removeOneReward is called by an event that brings
    // no friend ID.
    m_claiming = friendId;
    httpClient()->getFriendHelpReward(friendId);
}

void TeamHelpReward::removeOneReward() {
    // Copied and cleared before the removal, so a repeated event finds 0, which means no claim,
    // and removes nothing.
    const unsigned claimed = m_claiming;
    m_claiming = 0;
    if (claimed) m_model->removeFriendRewardById(claimed);
}

// Treasure

void AwardListTeamViewCell::bind(LayoutBinder& layout) {
    layout.member("m_pTeamNode", m_pTeamNode);
    layout.member("m_pTeamNode1", m_pTeamNode1);
    layout.member("m_pXian", m_pXian);
}

void AwardListTeamViewCell::setAwardItems(bool hero) {
    m_pTeamNode->setVisible(!hero);
    m_pTeamNode1->setVisible(hero);
    m_pXian->setVisible(hero);
}

bool TeamTreasure::init() {
    if (!DPopup::init(true) || !addLayout(kLayout)) return false;
    FriendsModel* model = models()->getFriendsModel();
    if (ChapterInfo* chapter = model->getSelectedChapter()) {
        // The header goes in even if none of the section's drops can be shown.
        m_rows->addObject(engine::Integer::create(0));
        addDrops(chapter->getDropList());
    }
    // A chapter without a hero version lists no hero section.
    if (ChapterHeroInfo* hero = model->getSelectedHeroChapter()) {
        m_rows->addObject(engine::Integer::create(1));
        addDrops(hero->getDropList());
    }
    // The object's type marks the row: an integer is a header, an array holds drops. The table's
    // size and kind functions both depend on this.
    const auto isHeader = [this](unsigned row) { return dynamic_cast<engine::Integer*>(m_rows->objectAtIndex(row)); };
    m_table = ListView<ListCell>::addTo(
        m_pContainer, [isHeader](unsigned row) { return isHeader(row) ? kHeaderSize : kDropRowSize; },
        [isHeader](unsigned row) { return isHeader(row) ? 0u : 1u; });
    m_table->setVerticalFillOrder(engine::kFillTopDown);
    m_table->addKind<AwardListTeamViewCell>(kHeaderLayout, {this, &TeamTreasure::fillHeader});
    m_table->addKind<AwardListViewCell>(kRowLayout, {this, &TeamTreasure::fillRow});
    // Comes after both kinds are added and m_rows is complete, so that every counted row has its
    // data and its cell.
    m_table->setCount(m_rows->count());
    m_pDBtnConfirm->getButton()->setCallback({this, [this](engine::MenuItem*) {
                                                  // Closing is left to the delegate; without one the
                                                  // tap does nothing.
                                                  if (m_delegate) m_delegate->TeamNavigateTo(kTeamNavNone);
                                              }});
    return true;
}

void TeamTreasure::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pDBtnConfirm", m_pDBtnConfirm);
}

void TeamTreasure::addDrops(engine::Array* dropList) {
    // Starts null for each call, so a section never continues the last row of the one before.
    RefPtr<engine::Array> row;
    for (DropInfo* entry : ArrayOf<DropInfo>(dropList)) {
        // Skipped entries take no place in a row: of eight drops with one not shown, the other
        // seven fill rows of 3, 3 and 1.
        if (!isShown(entry->getDropType())) continue;
        drop::Drop* award =
            drop::Drop::create(static_cast<int>(entry->getDropType()), static_cast<int>(entry->getDropID()),
                               static_cast<int>(entry->getDropNum()));
        if (!award) continue;
        if (!row || row->count() == kPerRow) {
            row = engine::Array::create();
            // Added while still empty and filled afterwards through the shared pointer. A row is
            // created only when an award is ready for it, so no empty rows arise.
            m_rows->addObject(row);
        }
        row->addObject(award);
    }
}

void TeamTreasure::fillHeader(AwardListTeamViewCell* cell, unsigned row) {
    auto* header = static_cast<engine::Integer*>(m_rows->objectAtIndex(row));
    cell->setAwardItems(header->getValue() != 0);
}

void TeamTreasure::fillRow(AwardListViewCell* cell, unsigned row) {
    cell->setAwardItems(static_cast<engine::Array*>(m_rows->objectAtIndex(row)));
}

// Rules

bool TeamRule::init() { return DPopup::init(true) && addLayout(kLayout); }

void TeamRule::bind(LayoutBinder& layout) {
    layout.menu("closeCallBack", {this, [this] {
                                      if (m_delegate) m_delegate->TeamNavigateTo(kTeamNavNone);
                                  }});
}
