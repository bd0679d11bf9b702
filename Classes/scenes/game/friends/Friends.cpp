#include "scenes/game/friends/Friends.h"

#include "model/DataManager.h"
#include "model/chat/ChatRecords.h"
#include "model/config/ConfigModel.h"
#include "model/friends/FriendsModel.h"
#include "network/HttpClient.h"
#include "scenes/game/Game.h"
#include "scenes/game/chat/Chat.h"
#include "scenes/game/friends/FriendsPopups.h"
#include "scenes/game/friends/FriendsSelectView.h"
#include "scenes/game/friends/FriendsView.h"
#include "scenes/game/user/UserInfoView.h"

namespace {

constexpr int kZAbove = 1;

bool isPopup(FriendsNav nav) {
    return nav == kFriendsNavClosePopup || nav == kFriendsNavSearch || nav == kFriendsNavChat ||
           nav == kFriendsNavDeleteConfirm || nav == kFriendsNavFull || nav == kFriendsNavFound;
}

template <class View>
View* delegated(View* view, FriendsViewDelegate* delegate) {
    if (view) view->setDelegate(delegate);
    return view;
}

}  // namespace

bool Friends::init() {
    if (!DLayer::init()) return false;
    UserInfoView::showIn(this, kZAbove);
    m_pages = engine::Node::create();
    m_popups = engine::Node::create();
    addChild(m_pages, kZAbove);
    addChild(m_popups, kZAbove);
    m_view = FriendsView::create();
    if (!m_view) return false;
    m_view->setDelegate(this);
    addChild(m_view);
    return true;
}

void Friends::FriendsNavigateTo(FriendsNav nav) {
    if (nav == m_popup || (m_popup == kFriendsNavClosePopup && nav == m_page)) return;
    RefPtr<Friends> held = this;
    if (isPopup(nav)) {
        m_popups->removeAllChildren();
        m_popup = nav;
    } else if (nav <= kFriendsNavAddTab) {
        m_pages->removeAllChildren();
        m_popups->removeAllChildren();
        m_popup = kFriendsNavClosePopup;
        m_page = nav;
    }
    switch (nav) {
    case kFriendsNavSelectDelete:
    case kFriendsNavSelectMessage:
        if (auto* page = delegated(FriendsSelectView::create(), this)) {
            page->setType(nav);
            m_pages->addChild(page);
        }
        break;
    case kFriendsNavSearch:
        if (auto* popup = delegated(FriendsSearchView::create(), this)) m_popups->addChild(popup);
        break;
    case kFriendsNavFound:
        if (auto* popup = delegated(FriendsFoundView::create(), this)) m_popups->addChild(popup);
        break;
    case kFriendsNavDeleteConfirm:
    case kFriendsNavFull:
        if (auto* popup = delegated(FriendsTipsView::create(), this)) {
            popup->setNav(nav);
            m_popups->addChild(popup);
        }
        break;
    case kFriendsNavChat:
        m_popup = kFriendsNavClosePopup;
        if (friends::FriendInfo* receiver = models()->getFriendsModel()->getMsgReceiver()) {
            game()->openPopup(Chat::create(chat::kChatChannelPrivate, receiver->getFriendID()));
        }
        break;
    case kFriendsNavFriendsTab:
    case kFriendsNavAddTab: m_view->setType(nav); break;
    default: break;
    }
}

void Friends::onEnter() {
    updateRequest();
    DLayer::onEnter();
}

void Friends::onExit() {
    unscheduleOnServer(&Friends::updateRequest);
    DLayer::onExit();
    FriendsNavigateTo(kFriendsNavList);
}

void Friends::onBackKey() {
    if (m_popup != kFriendsNavClosePopup) return FriendsNavigateTo(kFriendsNavClosePopup);
    if (m_page != kFriendsNavList) return FriendsNavigateTo(kFriendsNavList);
    BackKeyInterface::onBackKey();
}

void Friends::updateRequest(float) { httpClient()->friendGetNewRequest({this, &Friends::onRequestCount}); }

// A failed poll ends the polling until the screen shows again.
void Friends::onRequestCount(JsonView, JsonView reply) {
    if (!succeeded(reply) || !isRunning()) return;
    unscheduleOnServer(&Friends::updateRequest);
    scheduleOnceOnServer({this, &Friends::updateRequest}, configFloat("FRIENDS_REQUEST_REFRESH_INTERVAL"));
}
