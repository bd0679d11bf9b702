#pragma once

#include "components/BackKeyInterface.h"
#include "components/DLayer.h"
#include "scenes/game/friends/FriendsViewDelegate.h"
#include "utils/JsonView.h"

class FriendsView;

// The friends screen: the list page always, with a selection page or a popup over it as its children ask. While it
// shows it asks the server now and then for new friend requests.
class Friends : public DLayer, public BackKeyInterface, public FriendsViewDelegate {
public:
    static Friends* create() { return engine::make<Friends>(); }
    bool init();

    void FriendsNavigateTo(FriendsNav nav) override;
    void onExit() override;

private:
    void updateRequest(float = 0);
    void onRequestCount(JsonView args, JsonView reply);
    // Those shown now: the list, and no popup, once their children have closed by whatever route.
    FriendsNav shownPage() const { return isChildOpen(m_pageView.get()) ? m_page : kFriendsNavList; }
    FriendsNav shownPopup() const { return isChildOpen(m_popupView.get()) ? m_popup : kFriendsNavClosePopup; }

    RefPtr<FriendsView> m_view;
    WeakRef<engine::Node> m_pageView, m_popupView;
    FriendsNav m_page = kFriendsNavList, m_popup = kFriendsNavClosePopup;
};
