/*
 * Routes the navigation of a screen made of one lasting list view, at most one page and at most
 * one popup over it. The children hold the screen as their delegate and ask for moves through
 * FriendsNavigateTo, which closes what must go, records the new state and opens the next view.
 * Private chat is handed to the game instead of being opened as a child. Beside this runs a chain
 * of polls, in which an answer schedules the next request.
 */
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

constexpr int kZAbove = 1, kZPages = 1, kZPopups = 2;

// kFriendsNavClosePopup counts as a popup so that it takes the popup branch: the open popup
// closes, the page below stays, and nothing new opens.
bool isPopup(FriendsNav nav) {
    return nav == kFriendsNavClosePopup || nav == kFriendsNavSearch || nav == kFriendsNavChat ||
           nav == kFriendsNavDeleteConfirm || nav == kFriendsNavFull || nav == kFriendsNavFound;
}

template <class View>
View* delegated(View* view, FriendsViewDelegate* delegate) {
    // A view that could not be created passes through as null for the caller to test.
    if (view) view->setDelegate(delegate);
    return view;
}

}  // namespace

bool Friends::init() {
    if (!DLayer::init()) return false;
    UserInfoView::showIn(this, kZAbove);
    m_view = FriendsView::create();
    if (!m_view) return false;
    m_view->setDelegate(this);
    addChild(m_view);
    // New friend requests are asked for as the screen enters, and again after each answer while it shows.
    pollOnEntry({this, &Friends::updateRequest});
    return true;
}

void Friends::FriendsNavigateTo(FriendsNav nav) {
    // A request for what already shows is dropped. The page is compared only when no popup is
    // open: with the search over the list, a move to the list must go on, since it has a popup to
    // close.
    if (nav == shownPopup() || (shownPopup() == kFriendsNavClosePopup && nav == shownPage())) return;
    // Keeps the screen alive to the end of the method, whatever the closing of children releases
    // on the way.
    RefPtr<Friends> held = this;
    if (isPopup(nav)) {
        closeChild(m_popupView.get());
        // Replacing a popup leaves the page and m_page alone, while a page move closes popup and
        // page together. The page test relies on the order of FriendsNav: a value past
        // kFriendsNavAddTab that isPopup does not list closes nothing.
        m_popup = nav;
    } else if (nav <= kFriendsNavAddTab) {
        closeChildren();
        m_page = nav;
    }
    const auto openPage = [this](engine::Node* page) {
        m_pageView = page;
        openChild(page, {.zOrder = kZPages});
    };
    const auto openPopup = [this](engine::Node* popup) {
        m_popupView = popup;
        openChild(popup, {.zOrder = kZPopups});
    };
    switch (nav) {
    case kFriendsNavSelectDelete:
    case kFriendsNavSelectMessage:
        if (auto* page = delegated(FriendsSelectView::create(), this)) {
            // The type is set before the page opens, so the page has it on entering.
            page->setType(nav);
            openPage(page);
        }
        break;
    case kFriendsNavSearch: openPopup(delegated(FriendsSearchView::create(), this)); break;
    case kFriendsNavFound: openPopup(delegated(FriendsFoundView::create(), this)); break;
    case kFriendsNavDeleteConfirm:
    case kFriendsNavFull:
        if (auto* popup = delegated(FriendsTipsView::create(), this)) {
            popup->setNav(nav);
            openPopup(popup);
        }
        break;
    case kFriendsNavChat:
        // The chat belongs to the game, not to this screen, so no popup is recorded here. Without
        // a receiver in the model nothing opens.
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

void Friends::onExit() {
    DLayer::onExit();
    // Leaves just the list for the next entry. If nothing lies over it, the call returns at its
    // first test.
    FriendsNavigateTo(kFriendsNavList);
}

void Friends::updateRequest(float) { httpClient()->friendGetNewRequest({this, &Friends::onRequestCount}); }

// A failed poll ends the polling until the screen shows again.
void Friends::onRequestCount(JsonView, JsonView reply) {
    // An answer that comes after the screen has gone must not schedule another request.
    if (!succeeded(reply) || !isRunning()) return;
    scheduleOnceOnServer({this, &Friends::updateRequest}, configFloat("FRIENDS_REQUEST_REFRESH_INTERVAL"));
}
