/*
 * Lists the player's friends with a check button on the rows, and turns the checked rows into work
 * for the friends model: one receiver of a message, or a batch of friends to remove. A tap goes
 * from the cell's callBackCheck through its delegate to the view, which keeps row positions in
 * m_lastTouched and m_chosen. The send and delete buttons look those positions up in m_friends,
 * hand the result to the model and then ask the view's delegate to change the page.
 */
#include "scenes/game/friends/FriendsSelectView.h"

#include <algorithm>

#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "engine/widget/BitmapLabel.h"
#include "engine/widget/MenuItem.h"
#include "engine/widget/TtfLabel.h"
#include "model/DataManager.h"
#include "model/friends/FriendsModel.h"
#include "scenes/game/friends/FriendsView.h"
#include "utils/Lang.h"

void FriendsSelectViewCell::bind(LayoutBinder& layout) {
    layout.member("m_pTTFName", m_pTTFName);
    layout.member("m_pNodeAvatorContainer", m_pNodeAvatorContainer);
    layout.member("m_pBMFLevel", m_pBMFLevel);
    layout.member("m_pBtnCheck", m_pBtnCheck);
    layout.menu("callBackCheck", &FriendsSelectViewCell::callBackCheck);
}

void FriendsSelectViewCell::setData(friends::FriendInfo* friendInfo) {
    if (!friendInfo) return;
    m_pTTFName->setString(friendInfo->getName());
    // Clears the old portrait first, since a cell filled again would otherwise stack a second one
    // on it.
    m_pNodeAvatorContainer->removeAllChildren();
    if (engine::Sprite* head = resources()->getWarriorIcon50PForList(friendInfo->getAvatarID())) {
        m_pNodeAvatorContainer->addChild(head);
    }
    m_pBMFLevel->setString(std::to_string(friendInfo->getLevel()));
}

// Sets the mark and the button's look without telling the delegate, so fillCell can use it without
// causing a tap.
void FriendsSelectViewCell::setSelected(bool selected) {
    selected ? m_pBtnCheck->selected() : m_pBtnCheck->unselected();
    m_selected = selected;
}

void FriendsSelectViewCell::callBackCheck() {
    // The cell flips its own mark before it reports, so when deleting the row looks right without
    // a reload.
    setSelected(!m_selected);
    if (m_delegate) m_delegate->FriendsSelectViewCellSelected(this);
}

bool FriendsSelectView::init() {
    if (!DLayer::init() || !addLayout(kLayout)) return false;
    // This row is loaded just to measure it for the table, and is dropped when init ends.
    RefPtr<FriendsSelectViewCell> sample = engine::make<FriendsSelectViewCell>();
    engine::Node* row = sample ? sample->loadLayout(FriendsSelectViewCell::kLayout) : nullptr;
    if (!row) return false;
    m_table = ListView<FriendsSelectViewCell>::addTo(
        m_pNodeContainer, row->getContentSize(), FriendsSelectViewCell::kLayout, {this, &FriendsSelectView::fillCell});
    m_pDBtnBack->getButton()->setCallback({this, &FriendsSelectView::callBackBack});
    m_pDBtnDelete->getButton()->setCallback({this, &FriendsSelectView::callBackRemove});
    m_pDBtnSend->getButton()->setCallback({this, &FriendsSelectView::callBackMessage});
    // Writes to bound nodes, so it has to follow addLayout.
    setType(m_type);
    return true;
}

void FriendsSelectView::bind(LayoutBinder& layout) {
    layout.member("m_pNodeDelete", m_pNodeDelete);
    layout.member("m_pNodeMail", m_pNodeMail);
    layout.member("m_pDBtnBack", m_pDBtnBack);
    layout.member("m_pDBtnDelete", m_pDBtnDelete);
    layout.member("m_pDBtnSend", m_pDBtnSend);
    layout.member("m_pBMFCount", m_pBMFCount);
    layout.member("m_pNodeContainer", m_pNodeContainer);
    layout.member("m_pTitle", m_pTitle);
}

void FriendsSelectView::setType(FriendsNav type) {
    m_pNodeMail->setVisible(type == kFriendsNavSelectMessage);
    // Takes the opposite of the mail node, so one of the two shows; a type other than
    // kFriendsNavSelectMessage counts as deleting.
    m_pNodeDelete->setVisible(!m_pNodeMail->isVisible());
    m_pTitle->setString(localText(type == kFriendsNavSelectMessage ? "FriendsChooseWrite" : "FriendsChooseDelete"));
    m_type = type;
}

void FriendsSelectView::onEnter() {
    updateView();
    DLayer::onEnter();
}

void FriendsSelectView::updateView() {
    models()->getFriendsModel()->getFriends(m_friends);
    m_table->setCount(m_friends->count());
    m_pBMFCount->setString(FriendsView::countText());
}

void FriendsSelectView::fillCell(FriendsSelectViewCell* cell, unsigned index) {
    cell->setDelegate(this);
    const int row = static_cast<int>(index);
    // With m_lastTouched 3 and m_chosen {1, 3}, writing marks row 3 alone, while deleting marks
    // rows 1 and 3.
    const bool chosen =
        m_type == kFriendsNavSelectMessage ? row == m_lastTouched : std::ranges::count(m_chosen, row) > 0;
    cell->setSelected(chosen);
    cell->setData(static_cast<friends::FriendInfo*>(m_friends->objectAtIndex(index)));
}

void FriendsSelectView::FriendsSelectViewCellSelected(FriendsSelectViewCell* cell) {
    m_lastTouched = static_cast<int>(cell->getIdx());
    // A second tap takes a row out again: taps on 2, 5 and 2 leave m_chosen as {5} and
    // m_lastTouched as 2.
    if (auto found = std::ranges::find(m_chosen, m_lastTouched); found != m_chosen.end()) {
        m_chosen.erase(found);
    } else {
        m_chosen.push_back(m_lastTouched);
    }
    // Clears the mark of the row chosen before. A second tap on the same row can't unmark it, as
    // m_lastTouched still names it.
    if (m_type == kFriendsNavSelectMessage) m_table->reloadData();
}

void FriendsSelectView::callBackBack() {
    if (m_delegate) m_delegate->FriendsNavigateTo(kFriendsNavList);
}

void FriendsSelectView::callBackMessage() {
    // -1 means that no row was tapped, and is caught before the cast to unsigned would make it a
    // huge index.
    auto* chosen = m_lastTouched < 0
                       ? nullptr
                       : static_cast<friends::FriendInfo*>(m_friends->objectAtIndex(unsigned(m_lastTouched)));
    if (!chosen) return;
    models()->getFriendsModel()->setMsgReceiver(chosen);
    if (m_delegate) m_delegate->FriendsNavigateTo(kFriendsNavChat);
}

void FriendsSelectView::callBackRemove() {
    if (m_chosen.empty()) return;
    auto* marked = engine::Array::create();
    for (int row : m_chosen) {
        if (engine::Object* chosen = m_friends->objectAtIndex(unsigned(row))) marked->addObject(chosen);
    }
    // Stored before the move, so that the confirmation page can find the friends in the model.
    models()->getFriendsModel()->setRemoveFriends(marked);
    if (m_delegate) m_delegate->FriendsNavigateTo(kFriendsNavDeleteConfirm);
}
