#pragma once

// Where the friends screen's pages and popups ask it to go.
enum FriendsNav : int {
    kFriendsNavClosePopup = -1,
    kFriendsNavList = 0,
    kFriendsNavSelectDelete = 1,
    kFriendsNavSelectMessage = 2,
    kFriendsNavSearch = 3,
    kFriendsNavChat = 4,
    kFriendsNavDeleteConfirm = 5,
    kFriendsNavFull = 6,
    kFriendsNavFriendsTab = 7,
    kFriendsNavAddTab = 8,
    kFriendsNavFound = 9,
};

class FriendsViewDelegate {
public:
    virtual ~FriendsViewDelegate() = default;
    virtual void FriendsNavigateTo(FriendsNav nav) = 0;
};
