/*
 * Shows the mailbox and answers its buttons. Mail holds one MailListView and switches its type by
 * tab; the list takes the matching array from the mail model, measures rows with a spare cell and
 * fills the table's cells. Model events drive the redraw: a list change refills the table, a
 * change to one mail redraws the cell that watches it. Taps to collect or delete send requests
 * without changing the mail here, and a reply goes out as a global event. The list is first filled
 * on entering, not in init.
 */
#include "scenes/game/mail/Mail.h"

#include "engine/widget/MenuItem.h"
#include "engine/widget/NineSlice.h"
#include "engine/widget/TtfLabel.h"
#include "model/DataManager.h"
#include "model/chat/ChatEvents.h"
#include "model/mail/MailEvents.h"
#include "model/mail/MailModel.h"
#include "network/HttpClient.h"
#include "scenes/game/navigation/NavigationDelegate.h"
#include "scenes/game/user/UserInfoView.h"

using mail::MailInfo;

namespace {

constexpr float kRowWidth = 600, kRowGap = 10, kLineRoom = 60;

MailModel* mailModel() { return models()->getMailModel(); }

// Friend mails and messages come from a player; every other type counts as the system's.
bool fromAPlayer(const MailInfo* mail) {
    return mail->mailType == mail::kMailTypeFriend || mail->mailType == mail::kMailTypeMessage;
}

}  // namespace

// A mail

bool MailListViewCell::init() {
    if (!(m_root = loadLayout(kLayout))) return false;
    addChild(m_root);
    return true;
}

void MailListViewCell::bind(LayoutBinder& layout) {
    layout.member("m_pMenuItemAward", m_pMenuItemAward);
    layout.member("m_pTTFContent", m_pTTFContent);
    layout.member("m_pNodeUser", m_pNodeUser);
    layout.member("m_pNodeSystem", m_pNodeSystem);
    layout.member("m_pNodePve", m_pNodePve);
    layout.member("m_pNodeAttach", m_pNodeAttach);
    layout.member("m_pBtnAttach", m_pBtnAttach);
    layout.member("m_pCollected", m_pCollected);
    layout.member("m_pNodeAgreed", m_pNodeAgreed);
    layout.member("m_pNodeRemoved", m_pNodeRemoved);
    layout.member("m_pNodeReply", m_pNodeReply);
    layout.member("m_pS9SBack", m_pS9SBack);
    layout.member("m_pNodeBottom", m_pNodeBottom);
    layout.menu("callBackLeft", &MailListViewCell::callBackLeft);
    layout.menu("callBackCenter", &MailListViewCell::callBackCenter);
    layout.menu("callBackRight", &MailListViewCell::callBackRight);
}

void MailListViewCell::setMailInfo(MailInfo* mail) {
    // Filling the cell with the mail it already shows does no work; changes to that mail arrive
    // through the watch.
    if (mail == m_mail.get()) return;
    // sizeOf reads the height right after this call, so the watch has to lay the cell out at once,
    // not just at the next kUpdateMail.
    m_mail.watch(mail, kUpdateMail, &MailListViewCell::updateCellView);
}

void MailListViewCell::updateCellView() {
    const MailInfo* mail = m_mail;
    if (!mail) return;
    const bool player = fromAPlayer(mail);
    const bool attached = !mail->attachments.empty();
    m_pNodeUser->setVisible(player);
    m_pNodeSystem->setVisible(!player);
    m_pNodePve->setVisible(false);
    m_pNodeAttach->setVisible(attached);
    m_pNodeAgreed->setVisible(false);
    m_pNodeRemoved->setVisible(false);
    // Attachments take precedence: a player's mail that carries some keeps the reply node hidden.
    m_pNodeReply->setVisible(!attached && player);
    m_pBtnAttach->setEnabled(mail->attFlag);
    // A collected mail says so, in place of a button that no longer acts.
    m_pBtnAttach->setVisible(mail->attFlag);
    m_pCollected->setVisible(!mail->attFlag);

    // A height of 0 lets the label grow with its text at the kept width, so the content size read
    // below is that of the wrapped text.
    m_pTTFContent->setDimensions({m_pTTFContent->getDimensions().width, 0});
    m_pTTFContent->setString(mail->content);
    const bool bottom = player || attached;
    // A text 100 high gives 100 + 60 + 60 = 220 for a player's mail, and 160 for a system mail
    // without attachments.
    const float height = m_pTTFContent->getContentSize().height + kLineRoom + (bottom ? kLineRoom : 0);
    m_pS9SBack->setContentSize({m_pS9SBack->getContentSize().width, height});
    // The layout is drawn for a height of 210, so the bottom and the root move by the difference
    // in opposite directions: at 220 they sit at -10 and 10, at 160 at 50 and -50.
    m_pNodeBottom->setPositionY(kDesignHeight - height);
    m_root->setPositionY(height - kDesignHeight);
    m_height = height;
}

// Only a player's words can be deleted here, each through its own service.
void MailListViewCell::callBackLeft() {
    const MailInfo* mail = m_mail;
    if (!mail) return;
    // A mail of another type matches neither test and sends nothing.
    if (mail->mailType == mail::kMailTypeFriend) httpClient()->friendDeleteMail(mail->mailId);
    if (mail->mailType == mail::kMailTypeMessage) httpClient()->deleteMail(mail->mailId);
}

void MailListViewCell::callBackCenter() {
    // The delegate reads the cell's mail without a null check, so the cell makes sure here that it
    // has one, with attachments still to take.
    if (m_delegate && m_mail && m_mail->attFlag && !m_mail->attachments.empty()) {
        m_delegate->MailListViewCellPickUp(this);
    }
}

void MailListViewCell::callBackRight() {
    const MailInfo* mail = m_mail;
    // A system mail has no player to answer.
    if (!mail || !fromAPlayer(mail)) return;
    auto* recipient = engine::Dictionary::create();
    recipient->setObject(engine::String::create(mail->sendUser), "name");
    recipient->setObject(engine::Integer::create(static_cast<int>(mail->sendId)), "id");
    recipient->setObject(engine::Integer::create(mail->mailType), "type");
    globalEvents()->postNotification(kEditMessage, recipient);
}

// The list

bool MailListView::init(engine::Size size) {
    if (!DLayer::init()) return false;
    setContentSize(size);
    // This cell is never added to the scene; sizeOf lays mails out in it to learn a row's height
    // before a visible cell is filled.
    m_measure = engine::make<MailListViewCell>();
    if (!m_measure) return false;
    auto* holder = engine::Node::create();
    addChild(holder);
    // Row heights differ with the text, so the table asks sizeOf instead of using one fixed size.
    m_table = ListView<MailListViewCell>::create(size, [this](unsigned row) { return sizeOf(row); }, {});
    m_table->addKind<MailListViewCell>("", {this, &MailListView::fillCell});
    holder->addChild(m_table);
    return true;
}

void MailListView::onEnter() {
    DLayer::onEnter();
    // The immediate refresh fills the list on entry, also when the mails were synced long before.
    observe(mailModel(), kUpdateMailList, &MailListView::updateMailList, Refresh::now);
}

void MailListView::setType(unsigned type) {
    // The type starts as 0, so the system tab chosen in Mail::init ends here and onEnter does the
    // first fill.
    if (type == m_type) return;
    m_type = type;
    // Cleared here too, since updateMailList returns before its own clearing while the mails are
    // not synced.
    m_sizes.clear();
    updateMailList();
}

void MailListView::updateMailList() {
    if (!mailModel()->isSynced()) return;
    // The new list and the emptied size cache must be in place before setCount, because sizeOf and
    // fillCell read them for the table.
    m_list = m_type == 1 ? mailModel()->getUserMailList() : mailModel()->getSysMailList();
    m_sizes.clear();
    m_table->setCount(m_list ? m_list->count() : 0);
    // The offset depends on the content's height, so it is set after the count. Each update
    // therefore also drops the reader's scroll position.
    m_table->setContentOffset(m_table->minContainerOffset());
    if (m_emptyNote) m_emptyNote->setVisible(!m_list || m_list->count() == 0);
}

engine::Size MailListView::sizeOf(unsigned index) {
    auto* mail = m_list ? static_cast<MailInfo*>(m_list->objectAtIndex(index)) : nullptr;
    if (!mail) return {kRowWidth, MailListViewCell::kDesignHeight};
    // A mail is laid out once per list: a cell 220 high is stored as 600 by 230, gap included, and
    // later calls return that entry.
    auto [found, isNew] = m_sizes.try_emplace(mail->mailId);
    if (isNew) {
        m_measure->setMailInfo(mail);
        found->second = {kRowWidth, m_measure->getHeight() + kRowGap};
    }
    return found->second;
}

void MailListView::fillCell(MailListViewCell* cell, unsigned index) {
    cell->getAwardButton()->setCallback({this, &MailListView::onAwardBut});
    // Cells are reused for other rows, so the tag is renewed on each fill; onAwardBut finds the
    // mail by it.
    cell->getAwardButton()->setTag(static_cast<int>(index));
    cell->setMailInfo(static_cast<MailInfo*>(m_list->objectAtIndex(index)));
    cell->setDelegate(this);
}

void MailListView::MailListViewCellPickUp(MailListViewCell* cell) {
    httpClient()->pickUpMail(cell->getMailInfo()->mailId);
}

void MailListView::onAwardBut(engine::MenuItem* item) {
    auto* mail =
        m_list ? dynamic_cast<MailInfo*>(m_list->objectAtIndex(static_cast<unsigned>(item->getTag()))) : nullptr;
    if (mail && mail->attFlag) httpClient()->pickUpMail(mail->mailId);
}

// The mailbox

bool Mail::init(NavigationDelegate* delegate) {
    if (!DLayer::init() || !addLayout(kLayout)) return false;
    m_delegate = delegate;
    // The container is bound while addLayout runs, so the list can take its size only after that.
    m_list = MailListView::create(m_pContainer->getContentSize());
    if (!m_list) return false;
    m_pContainer->addChild(m_list);
    m_list->setEmptyNote(m_pEmpty);
    UserInfoView::showIn(this, 1);
    // The tags are the list types that switchTab passes to setType.
    m_pBtnSystem->setTag(0);
    m_pBtnUser->setTag(1);
    m_pBtnSystem->setCallback({this, &Mail::switchTab});
    m_pBtnUser->setCallback({this, &Mail::switchTab});
    switchTab(m_pBtnSystem);
    return true;
}

void Mail::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pCloseBut", m_pCloseBut);
    layout.member("m_pBtnSystem", m_pBtnSystem);
    layout.member("m_pBtnUser", m_pBtnUser);
    layout.member("m_pNodeNewSystem", m_pNodeNewSystem);
    layout.member("m_pNodeNewFriend", m_pNodeNewFriend);
    layout.member("m_pEmpty", m_pEmpty);
    layout.menu("closeCallBack", &Mail::closeCallBack);
}

void Mail::switchTab(engine::MenuItem* tab) {
    // Both buttons are released first, so just the chosen tab looks pressed.
    m_pBtnSystem->unselected();
    m_pBtnUser->unselected();
    tab->selected();
    m_list->setType(static_cast<unsigned>(tab->getTag()));
}

void Mail::onEnter() {
    observe(mailModel(), kNewMailCountSync, &Mail::updateView, Refresh::now);
    observe(mailModel(), kNewMailCountUpdate, &Mail::updateNew, Refresh::now);
    DLayer::onEnter();
}

// Leaving reads every mail.
void Mail::onExit() {
    DLayer::onExit();
    // Both kinds are marked whichever tab was open, so a tab that was not looked at loses its news
    // too.
    mailModel()->setAllMailsReaded();
    mailModel()->setAllFriendMailsReaded();
}

void Mail::updateView() {
    // Asks the server only while the model is unsynced, so coming back to the mailbox does not
    // load the mails again.
    if (!mailModel()->isSynced()) httpClient()->getMails();
}

void Mail::updateNew() {
    m_pNodeNewFriend->setVisible(mailModel()->getFriendNewNum() != 0);
    m_pNodeNewSystem->setVisible(mailModel()->getSystemNewNum() != 0);
}

void Mail::closeCallBack() {
    if (m_delegate) m_delegate->NavigateTo(navigation::kNavHome);
}
