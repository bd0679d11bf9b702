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
    void onEnter() override;
    void onExit() override;
    void onBackKey() override;

private:
    void updateRequest(float = 0);
    void onRequestCount(JsonView args, JsonView reply);

    RefPtr<engine::Node> m_pages, m_popups;
    RefPtr<FriendsView> m_view;
    FriendsNav m_page = kFriendsNavList, m_popup = kFriendsNavClosePopup;
};
