/*
 * Runs the friends page: two tabs, the rows of their tables and the buttons around them. A tap on
 * a row goes from FriendsViewCell to its FriendsTable, which sends the request over HTTP or opens
 * a popup; the page's own buttons go to the model, the HTTP client or the page delegate. Results
 * come back as events of the friends model or of a single record, and the observers then read the
 * model again instead of keeping their own copy of the state. The add tab shares one table between
 * requests and recommendations, so m_addMode and that table's type have to change together, which
 * switchAddPage does.
 */
#include "scenes/game/friends/FriendsView.h"

#include "armature/SPContainer.h"
#include "components/BaseTips.h"
#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "components/gui/UIAnimate.h"
#include "engine/widget/BitmapLabel.h"
#include "engine/widget/MenuItem.h"
#include "engine/widget/TtfLabel.h"
#include "model/DataManager.h"
#include "model/config/ErrorTipModel.h"
#include "model/drop/Drop.h"
#include "model/friends/FriendsEvents.h"
#include "model/friends/FriendsModel.h"
#include "model/navigation/NavigationModel.h"
#include "model/otherformation/OtherFormationModel.h"
#include "model/user/UserInfo.h"
#include "model/user/UserModel.h"
#include "model/user/Vip.h"
#include "network/HttpClient.h"
#include "scenes/game/Game.h"
#include "scenes/game/formation/OtherFormationView.h"
#include "scenes/game/friends/FriendsPopups.h"
#include "scenes/game/friends/FriendsSelectView.h"
#include "utils/Lang.h"
#include "utils/TimeUtil.h"

namespace {

// Seconds: 3 * 86400 and 10 * 86400, compared with the time since a friend was last seen.
constexpr unsigned kThreeDays = 259200, kTenDays = 864000;
constexpr const char* kFullError = "4403";
constexpr engine::Rect kTabStrip{0, 200, 640, 554};
constexpr float kTabMargin = 305;

FriendsModel* friendsModel() { return models()->getFriendsModel(); }

// Puts a number label in the animation's "num" bone and returns it, so that the text can change
// later without building the animation again.
engine::BitmapLabel* numberIn(UIAnimate* animation) {
    auto* number = engine::BitmapLabel::create("", "fonts/number.fnt");
    // Anchored at the left edge and middle height, so a longer number grows to the right and its
    // start stays in place.
    number->setAnchorPoint({0, 0.5f});
    animation->replaceNodeInBone(sp::SPContainer::around(number, sp::ZORDER), "num", 0);
    return number;
}

}  // namespace

// Rows

bool FriendsViewCell::init() {
    if (!addLayout(kLayout)) return false;
    // Both buttons share one handler, as setStatus shows one of them at a time and callBackFriend
    // decides by m_state.
    m_pBtnFriend->setCallback({this, &FriendsViewCell::callBackFriend});
    m_pBtnFormation->setCallback({this, &FriendsViewCell::callBackFriend});
    m_pBtnAdd->setCallback({this, &FriendsViewCell::callBackAdd});
    m_pBtnAgree->setCallback({this, &FriendsViewCell::callBackAgree});
    // The animations are bound by addLayout, so the labels can't be put in before it.
    m_powerNumber = numberIn(m_pAnimatePower);
    m_coinsNumber = numberIn(m_pAnimateCoins);
    setStatus(0);
    return true;
}

void FriendsViewCell::bind(LayoutBinder& layout) {
    layout.member("m_pNodeFriend", m_pNodeFriend);
    layout.member("m_pNodeAdd", m_pNodeAdd);
    layout.member("m_pNodeApply", m_pNodeApply);
    layout.member("m_pTTFName", m_pTTFName);
    layout.member("m_pTTFState", m_pTTFState);
    layout.member("m_pNodeAvatorContainer", m_pNodeAvatorContainer);
    layout.member("m_pBMFLevel", m_pBMFLevel);
    layout.member("m_pBtnFriend", m_pBtnFriend);
    layout.member("m_pBtnFormation", m_pBtnFormation);
    layout.member("m_pNodeReceive", m_pNodeReceive);
    layout.member("m_pNodeFormation", m_pNodeFormation);
    layout.member("m_pNodeGift", m_pNodeGift);
    layout.member("m_pNodeReturn", m_pNodeReturn);
    layout.member("m_pBtnAdd", m_pBtnAdd);
    layout.member("m_pBtnAgree", m_pBtnAgree);
    layout.member("m_pAnimatePower", m_pAnimatePower);
    layout.member("m_pAnimateCoins", m_pAnimateCoins);
    layout.member("m_pNodeInvite", m_pNodeInvite);
    layout.member("m_pNodeInvited", m_pNodeInvited);
}

// Shows the one group of buttons that fits the kind of row. The last-seen text belongs to friends
// alone, so it is hidden for the other kinds.
void FriendsViewCell::setType(FriendsViewCellType type) {
    m_pNodeFriend->setVisible(type == kFriendsCellFriend);
    m_pTTFState->setVisible(type == kFriendsCellFriend);
    m_pNodeAdd->setVisible(type == kFriendsCellAdd);
    m_pNodeApply->setVisible(type == kFriendsCellApply);
}

void FriendsViewCell::setData(friends::FriendBasic* record) {
    if (!record) return;
    // A cell filled again may still show the gift animation of its former record, so both are
    // hidden first.
    m_pAnimatePower->setVisible(false);
    m_pAnimateCoins->setVisible(false);
    m_data.watch(record, kFriendsBasicRefresh, &FriendsViewCell::updateView);
    // Gift states exist for FriendInfo records; recommended players and requests that are plain
    // FriendBasic skip this.
    if (dynamic_cast<friends::FriendInfo*>(record)) {
        m_data.alsoWatch(kFriendsStatusRefresh, &FriendsViewCell::updateStatus);
        // Null stands for no award: the buttons take the current gift state, and no animation
        // plays.
        updateStatus(nullptr);
    }
}

void FriendsViewCell::updateView() {
    friends::FriendBasic* record = m_data;
    if (!record) return;
    if (auto* friendInfo = dynamic_cast<friends::FriendInfo*>(record)) {
        const unsigned now = serverTime();
        // The subtraction is unsigned, so a time ahead of the server's clock counts as 0 seconds
        // away instead of wrapping to a huge number.
        const unsigned away = now > friendInfo->getLTs() ? now - friendInfo->getLTs() : 0;
        // The limits belong to the longer span: 259199 seconds gives friendState1, 259200 gives
        // friendState2, and 864000 gives friendState3.
        m_pTTFState->setString(localText(away < kThreeDays ? "friendState1"
                                         : away < kTenDays ? "friendState2"
                                                           : "friendState3"));
    }
    m_pTTFName->setString(record->getName());
    // This runs again on refreshes of the same record, so the old portrait must go before a new
    // one is added.
    m_pNodeAvatorContainer->removeAllChildren();
    if (engine::Sprite* head = resources()->getWarriorIcon50PForList(record->getAvatarID())) {
        m_pNodeAvatorContainer->addChild(head);
    }
    m_pBMFLevel->setString(std::to_string(record->getLevel()));
    m_pNodeInvite->setVisible(!record->getHasRequested());
    m_pNodeInvited->setVisible(record->getHasRequested());
    // A player already asked keeps his row, but its add button is shut, so a second request can't
    // be sent from it.
    m_pBtnAdd->setEnabled(!record->getHasRequested());
}

// Stores the gift state and shows the node that belongs to it. m_state must change together with
// the buttons, because callBackFriend reads it to learn what the visible button means.
void FriendsViewCell::setStatus(unsigned state) {
    m_state = state;
    m_pNodeReceive->setVisible(state == friends::kGiftStateArrived);
    m_pNodeFormation->setVisible(state == friends::kGiftStateSent);
    m_pNodeGift->setVisible(state == friends::kGiftStateNone);
    m_pNodeReturn->setVisible(state == friends::kGiftStateCollected);
    // An arrived or sent gift uses m_pBtnFormation, and the other states use m_pBtnFriend.
    const bool formation = state == friends::kGiftStateArrived || state == friends::kGiftStateSent;
    m_pBtnFormation->setVisible(formation);
    m_pBtnFriend->setVisible(!formation);
}

// A collected gift of coins or power plays its amount.
void FriendsViewCell::updateStatus(engine::Object* award) {
    // The state is read from the model rather than from the award, so the buttons are right
    // whether or not an award came along.
    if (auto* friendInfo = dynamic_cast<friends::FriendInfo*>(m_data.get())) {
        setStatus(friendsModel()->getGiftState(friendInfo));
    }
    auto* gift = dynamic_cast<drop::Drop*>(award);
    if (!gift) return;
    // Another type of drop hides both animations; a power gift of 5 shows the power one with "5".
    m_pAnimatePower->setVisible(gift->getType() == drop::kDropTypePower);
    m_pAnimateCoins->setVisible(gift->getType() == drop::kDropTypeCoin);
    if (gift->getType() == drop::kDropTypePower) {
        m_powerNumber->setString(std::to_string(gift->getPower()));
        m_pAnimatePower->playAtIndex(0);
    } else if (gift->getType() == drop::kDropTypeCoin) {
        m_coinsNumber->setString(std::to_string(gift->getCoin()));
        m_pAnimateCoins->playAtIndex(0);
    }
}

void FriendsViewCell::callBackFriend() {
    if (!m_delegate) return;
    // A gift can be sent when none has come or when it was already collected; an arrived one is
    // collected first; after sending, the same place opens the friend's line-up.
    switch (m_state) {
    case friends::kGiftStateNone:
    case friends::kGiftStateCollected: return m_delegate->FriendsViewCellGift(this);
    case friends::kGiftStateArrived: return m_delegate->FriendsViewCellReceive(this);
    case friends::kGiftStateSent: return m_delegate->FriendsViewCellFormation(this);
    default: return;
    }
}

void FriendsViewCell::callBackAdd() {
    if (m_delegate) m_delegate->FriendsViewCellAdd(this);
}

void FriendsViewCell::callBackAgree() {
    if (m_delegate) m_delegate->FriendsViewCellAgree(this);
}

// Tables

// Every row is the size of the row's layout, read once.
engine::Size FriendsTable::rowSize() {
    static engine::Size size;
    // A failed read leaves the width at 0 or less, so the next call tries again; a good size is
    // kept and shared by both tables.
    if (size.width <= 0) size = layoutSize(FriendsViewCell::kLayout);
    return size;
}

// The container lends its size and isn't kept as a parent; the page gives the finished table to
// its tab view. Fails without a container or a row size, which makes FriendsView::init fail too.
bool FriendsTable::init(engine::Node* container) {
    if (!container || !DLayer::init()) return false;
    setContentSize(container->getContentSize());
    m_rowSize = rowSize();
    if (m_rowSize.width <= 0) return false;
    m_table = ListView<FriendsViewCell>::create(getContentSize(), m_rowSize, "", {this, &FriendsTable::fillCell});
    addChild(m_table);
    return true;
}

void FriendsTable::onEnter() {
    DLayer::onEnter();
    FriendsModel* model = friendsModel();
    // The table listens for all three lists, whatever its type, so setType needs no new observers;
    // updateView then reads the list that fits m_type.
    for (const EventName* event : {&kFriendsGet, &kFriendsRequests, &kFriendsRecommend}) {
        observe(model, *event, &FriendsTable::updateView);
    }
}

void FriendsTable::setType(FriendsViewCellType type) {
    // The same type again keeps the rows and the scroll position.
    if (type == m_type) return;
    m_type = type;
    // The remembered row belongs to the list being left and would scroll the new one to an
    // unrelated place.
    m_remembered = -1;
    updateView();
}

// Reads the list for m_type again, then sets the scroll position: the minimum offset by default,
// or the place of the row whose add button was last used. That row stays remembered over later
// refreshes, until the type changes.
void FriendsTable::updateView() {
    FriendsModel* model = friendsModel();
    switch (m_type) {
    case kFriendsCellFriend: model->getFriends(m_records); break;
    case kFriendsCellAdd: model->getRecommend(m_records); break;
    default: model->getRequests(m_records); break;
    }
    m_table->setCount(m_records->count());
    m_table->setContentOffset(m_table->minContainerOffset());
    if (m_remembered < 0) return;
    const float rows = static_cast<float>(m_records->count());
    // With 10 rows of height 100, remembered row 5 gives (5 + 1 - 10) * 100 = -400, and the last
    // row gives 0.
    const float y = (static_cast<float>(m_remembered) + 1 - rows) * m_rowSize.height;
    const float lowest = m_table->minContainerOffset().y, highest = m_table->maxContainerOffset().y;
    // With few rows the minimum offset can lie above the maximum, and std::clamp is undefined when
    // its lower bound is the greater, hence the inner std::min.
    m_table->setContentOffset({0, std::clamp(y, std::min(lowest, highest), highest)});
}

void FriendsTable::fillCell(FriendsViewCell* cell, unsigned index) {
    cell->setDelegate(this);
    cell->setType(m_type);
    // The lists hold records of the shared base FriendBasic; setData finds out itself whether one
    // is a full friend.
    cell->setData(static_cast<friends::FriendBasic*>(m_records->objectAtIndex(index)));
}

// Just sends the request. The row isn't changed here; it redraws when its record posts a status
// refresh.
void FriendsTable::FriendsViewCellGift(FriendsViewCell* cell) {
    httpClient()->friendSendGift(cell->getData()->getFriendID());
}

void FriendsTable::FriendsViewCellReceive(FriendsViewCell* cell) {
    httpClient()->friendReceiveGift(cell->getData()->getFriendID());
}

void FriendsTable::FriendsViewCellFormation(FriendsViewCell* cell) {
    OtherFormationView* lineUp = OtherFormationView::create();
    // Leaves before the table is hidden; otherwise no popup would close and bring it back.
    if (!lineUp) return;
    lineUp->setFormationInfo(models()->getOtherFormationModel()->getForamtionInfoByUid(cell->getData()->getFriendID()));
    // Set before the popup opens, since onPopupClose is what makes the hidden table visible again.
    lineUp->setPopupDelegate(this);
    setVisible(false);
    game()->openPopup(lineUp);
}

void FriendsTable::onPopupClose(DPopup*) { setVisible(true); }

void FriendsTable::FriendsViewCellAdd(FriendsViewCell* cell) {
    // A full list is answered with the error tip on the spot, and no request goes out.
    if (friendsModel()->isFriendsFull()) return models()->getErrorTipModel()->showErrorTips(kFullError);
    // Kept so that the refresh after the invitation scrolls back to this row instead of to the
    // start.
    m_remembered = static_cast<int>(cell->getIdx());
    httpClient()->addFriend(cell->getData()->getFriendID());
}

void FriendsTable::FriendsViewCellAgree(FriendsViewCell* cell) {
    // Accepting adds a friend as well, so it has the same limit as inviting; refusing doesn't need
    // the check.
    if (friendsModel()->isFriendsFull()) return models()->getErrorTipModel()->showErrorTips(kFullError);
    httpClient()->acceptFriend(cell->getData()->getFriendID());
}

void FriendsTable::FriendsViewCellRefuse(FriendsViewCell* cell) {
    httpClient()->refuseFriend(cell->getData()->getFriendID());
}

// The page

std::string FriendsView::countText() {
    // VIP level 0 uses the record of level 1, so a player without VIP still gets a limit.
    const unsigned level = std::max<unsigned>(player()->getVipLevel(), 1);
    const user::VipInfo* vip = models()->getUserModel()->getVipInfoByVipLevel(level);
    // A missing record or a negative limit shows as 0: 12 friends without a record give "12/0".
    return fmt::format("{}/{}", friendsModel()->getFriendsCount(), vip ? std::max(vip->getFriendsMax(), 0) : 0);
}

bool FriendsView::init() {
    // Fills the bound members, so it comes before the tables, which measure their containers.
    engine::Node* root = loadLayout(kLayout);
    if (!DLayer::init() || !root) return false;
    addChild(root);
    m_tabs = DTabView::create(kTabStrip, kTabMargin);
    m_friendsTable = FriendsTable::create(m_pNodeContainerFriends);
    m_addTable = FriendsTable::create(m_pNodeContainerAdd);
    if (!m_tabs || !m_friendsTable || !m_addTable) return false;
    // A new table starts as a friends list, so the add table needs its type set before it is
    // shown.
    m_addTable->setType(kFriendsCellAdd);
    m_tabs->setDelegate(this);
    // The order of adding gives the tab numbers that setType, SelectTabAtIndex and updateView rely
    // on: 0 for friends, 1 for adding.
    m_tabs->addTab(m_friendsTable, "", "ui/common/sheet_bg_wider.png", "ui/common/sheet_bg_wider_h.png", "",
                   "ui/common/font_sheet_friendNow.png");
    m_tabs->addTab(m_addTable, "", "ui/common/sheet_bg_wider.png", "ui/common/sheet_bg_wider_h.png", "",
                   "ui/common/font_sheet_friendAdd.png");
    root->addChild(m_tabs);

    // The tag tells callBackPopup which button was tapped: 0 opens the choice for deleting, 1 the
    // choice for writing.
    m_pBtnRemove->setTag(0);
    m_pBtnMessage->setTag(1);
    m_pBtnRemove->setCallback({this, &FriendsView::callBackPopup});
    m_pBtnMessage->setCallback({this, &FriendsView::callBackPopup});
    auto* guild = models()->getNavigationModel()->getNavigationNodeByNavType(navigation::kNavGuild);
    // Writing to friends is offered only once the guild entry exists and is unlocked.
    m_pBtnMessage->setVisible(guild && guild->isUnlocked());
    // Here the tag is the add mode itself: 0 for requests, 1 for recommendations.
    m_pBtnApply->setTag(0);
    m_pBtnRecommend->setTag(1);
    m_pBtnApply->setCallback({this, &FriendsView::callBackSwitch});
    m_pBtnRecommend->setCallback({this, &FriendsView::callBackSwitch});
    m_pDBtnGiftOneKeySend->getButton()->setCallback({this, &FriendsView::callBackOnekeySend});
    m_pDBtnBottom->getButton()->setCallback({this, &FriendsView::callBackBottom});
    m_pDBtnOneKeyReceive->getButton()->setCallback({this, &FriendsView::callBackOneKeyReceive});
    m_pNodeNoApply->setVisible(false);
    m_pNodeRequestNum->setZOrder(1);
    // Comes last, as selecting a tab switches nodes that the steps above have bound and set up.
    m_tabs->selectedTab(0);
    return true;
}

void FriendsView::bind(LayoutBinder& layout) {
    layout.member("m_pNodeContainerFriends", m_pNodeContainerFriends);
    layout.member("m_pNodeContainerAdd", m_pNodeContainerAdd);
    layout.member("m_pNodeFriends", m_pNodeFriends);
    layout.member("m_pNodeAdd", m_pNodeAdd);
    layout.member("m_pBtnRemove", m_pBtnRemove);
    layout.member("m_pBtnMessage", m_pBtnMessage);
    layout.member("m_pBtnApply", m_pBtnApply);
    layout.member("m_pBtnRecommend", m_pBtnRecommend);
    layout.member("m_pBMFID", m_pBMFID);
    layout.member("m_pBMFCount", m_pBMFCount);
    layout.member("m_pNodeNoApply", m_pNodeNoApply);
    layout.member("m_pDBtnGiftOneKeySend", m_pDBtnGiftOneKeySend);
    layout.member("m_pDBtnBottom", m_pDBtnBottom);
    layout.member("m_pDBtnOneKeyReceive", m_pDBtnOneKeyReceive);
    layout.member("m_pNodeSearch", m_pNodeSearch);
    layout.member("m_pNodeIgnore", m_pNodeIgnore);
    layout.member("m_pNodeRequestNum", m_pNodeRequestNum);
    layout.member("m_pBMFRequestNum", m_pBMFRequestNum);
}

// With the pages and popups that the screen opens over this one.
std::vector<std::string> FriendsView::layoutsAhead() const {
    return {kLayout,
            FriendsViewCell::kLayout,
            FriendsSelectView::kLayout,
            FriendsSelectViewCell::kLayout,
            FriendsSearchView::kLayout,
            FriendsFoundView::kLayout,
            FriendsTipsView::kLayout};
}

// Passes the delegate on to both tables, so it can be called only after init has made them.
void FriendsView::setDelegate(FriendsViewDelegate* delegate) {
    m_delegate = delegate;
    m_friendsTable->setDelegate(delegate);
    m_addTable->setDelegate(delegate);
}

// A value other than kFriendsNavAddTab opens the friends tab.
void FriendsView::setType(FriendsNav nav) { m_tabs->selectedTab(nav == kFriendsNavAddTab ? 1 : 0); }

void FriendsView::onEnter() {
    DLayer::onEnter();
    FriendsModel* model = friendsModel();
    // The observers are in place before syncFriends, so an event that it causes straight away
    // isn't missed.
    observe(model, kFriendsNewRequest, &FriendsView::updateRequest, Refresh::now);
    observe(model, kFriendsGet, &FriendsView::updateView);
    observe(model, kFriendsGiftsChanged, &FriendsView::updateGiftButtons, Refresh::now);
    updateID();
    model->syncFriends();
}

void FriendsView::updateID() { m_pBMFID->setString(std::to_string(player()->getUserId())); }

void FriendsView::updateView() {
    FriendsModel* model = friendsModel();
    m_pBMFCount->setString(countText());
    m_friendsTable->updateView();
    // A player without friends is moved from the empty friends tab to the add tab; one who is
    // already there isn't disturbed.
    if (model->getFriendsCount() == 0 && m_tabs->getSelectedIndex() == 0) m_tabs->selectedTab(1);
    updateGiftButtons();
}

// With nothing to give or take, the one-key buttons take the tap to say so, but look shut.
void FriendsView::updateGiftButtons() {
    m_pDBtnGiftOneKeySend->getButton()->setReady(friendsModel()->canOneKeySent());
    m_pDBtnOneKeyReceive->getButton()->setReady(friendsModel()->canOneKeyReceived());
}

void FriendsView::updateRequest() {
    const unsigned requests = friendsModel()->getRequestsCount();
    m_pBMFRequestNum->setString(std::to_string(requests));
    m_pNodeRequestNum->setVisible(requests != 0);
    // A changed count means that the rows on show may be out of date, so the open requests page
    // fetches its list again.
    if (m_current == kFriendsNavAddTab && m_addMode == 0) friendsModel()->syncRequests();
    // m_pNodeIgnore is visible in mode 0 alone, so the notice stays off the recommendations. On
    // the friends tab it is left as it is, because switchAddPage sets it on the way back.
    if (m_current == kFriendsNavAddTab) m_pNodeNoApply->setVisible(requests == 0 && m_pNodeIgnore->isVisible());
}

void FriendsView::SelectTabAtIndex(DTabView*, unsigned index) {
    m_pNodeFriends->setVisible(index == 0);
    m_pNodeAdd->setVisible(index != 0);
    if (index == 0) {
        m_current = kFriendsNavFriendsTab;
        return;
    }
    m_current = kFriendsNavAddTab;
    // Entering the tab picks the page afresh: 3 waiting requests open the requests, 0 open the
    // recommendations, whichever was shown before.
    switchAddPage(friendsModel()->getRequestsCount() ? 0 : 1);
}

void FriendsView::callBackPopup(engine::MenuItem* sender) {
    if (m_delegate)
        m_delegate->FriendsNavigateTo(sender->getTag() == 0 ? kFriendsNavSelectDelete : kFriendsNavSelectMessage);
}

void FriendsView::callBackSwitch(engine::MenuItem* sender) { switchAddPage(sender->getTag() == 0 ? 0 : 1); }

// Shows requests (mode 0) or recommendations (another mode) on the add tab. The table first draws
// what the model already holds, and the sync at the end brings newer rows through the events that
// the table observes.
void FriendsView::switchAddPage(unsigned mode) {
    // The two buttons act as a pair: both are released before the chosen one is pressed, so two
    // can't look chosen.
    m_pBtnApply->unselected();
    m_pBtnRecommend->unselected();
    m_addMode = mode;
    (mode == 0 ? m_pBtnApply : m_pBtnRecommend)->selected();
    m_addTable->setType(mode == 0 ? kFriendsCellApply : kFriendsCellAdd);
    m_pNodeIgnore->setVisible(mode == 0);
    m_pNodeSearch->setVisible(mode != 0);
    m_pNodeNoApply->setVisible(friendsModel()->getRequestsCount() == 0 && mode == 0);
    // Runs even if the mode hasn't changed, so tapping the current button again fetches its list
    // again.
    mode == 0 ? friendsModel()->syncRequests() : friendsModel()->syncRecommend();
}

// One button with three jobs: it refreshes on the friends tab, refuses all requests on the
// requests page, and opens the search on the recommendations page.
void FriendsView::callBackBottom() {
    if (m_current == kFriendsNavFriendsTab) return friendsModel()->refreshFriendsIfNeeded();
    if (m_addMode == 0) {
        // With no rows there is nobody to refuse, so no request is sent.
        if (m_addTable->getRowCount() > 0) httpClient()->refuseAllFriend();
        return;
    }
    if (m_delegate) m_delegate->FriendsNavigateTo(kFriendsNavSearch);
}

void FriendsView::callBackOnekeySend() {
    // The button still takes taps when it looks shut, so the condition is checked again here and
    // answered with a message.
    if (!friendsModel()->canOneKeySent()) return tips()->alert(localText("FriendOneKeySendError"));
    httpClient()->friendsOneKeySendGift();
}

void FriendsView::callBackOneKeyReceive() {
    // The same check for collecting: with no gift to take, the player gets a message and no
    // request is sent.
    if (!friendsModel()->canOneKeyReceived()) return tips()->alert(localText("FriendOneKeyReceiveError"));
    httpClient()->friendsOneKeyReceiveGift();
}
