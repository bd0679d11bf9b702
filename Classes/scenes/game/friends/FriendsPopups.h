#pragma once

#include "components/DEditBox.h"
#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "scenes/game/friends/FriendsViewDelegate.h"
#include "utils/JsonView.h"

class DButton;
namespace engine {
class BitmapLabel;
class MenuItem;
class TtfLabel;
}  // namespace engine

// The friends screen's small popups, each over the page below it. They move only through the screen's navigation.
class FriendsPopup : public DLayer, public LayoutOwner {
public:
    void setDelegate(FriendsViewDelegate* delegate) { m_delegate = delegate; }
    FriendsViewDelegate* getDelegate() const { return m_delegate; }

protected:
    void navigate(FriendsNav nav) {
        if (m_delegate) m_delegate->FriendsNavigateTo(nav);
    }

private:
    WeakRef<FriendsViewDelegate> m_delegate;
};

// Confirms the deletion of the friends chosen for it, or says that the list is full.
class FriendsTipsView : public FriendsPopup {
public:
    static constexpr const char* kLayout = "ui/ccb/friends/friendsTipsBox";
    static FriendsTipsView* create() { return engine::make<FriendsTipsView>(); }
    bool init();
    void setNav(FriendsNav nav);

private:
    void bind(LayoutBinder& layout) override;
    void callBackEnter();
    void callBackCancel();

    FriendsNav m_nav = kFriendsNavDeleteConfirm;
    RefPtr<DButton> m_pDBtnCancel, m_pDBtnEnter;
    RefPtr<engine::TtfLabel> m_pTTFFullTips, m_pTTFRemoveTips;
    RefPtr<engine::BitmapLabel> m_pBMFCount;
    RefPtr<engine::Node> m_pNodeFullError, m_pNodeRemoveConfirm;
};

// Asks for a player's id and looks him up.
class FriendsSearchView : public FriendsPopup, public DEditBoxDelegate {
public:
    static constexpr const char* kLayout = "ui/ccb/friends/friendsSearch";
    static constexpr unsigned kMaxBytes = 27;
    static FriendsSearchView* create() { return engine::make<FriendsSearchView>(); }
    bool init();
    void editBoxReturn(DEditBox* box) override;

private:
    void bind(LayoutBinder& layout) override;
    unsigned long long typedId() const;
    // The text that refuses a search for that id, or null.
    static const char* refusal(unsigned long long id);
    void callBackSearch();
    void callBackClose() { navigate(kFriendsNavList); }
    void onSearched(JsonView args, JsonView reply);

    RefPtr<DEditBox> m_input;
    RefPtr<engine::MenuItem> m_pBtnClose;
    RefPtr<DButton> m_pDBtnEnter, m_pDBtnCancel;
    RefPtr<engine::Node> m_pContainer;
};

// The player that a search found, with a friend request to send him.
class FriendsFoundView : public FriendsPopup {
public:
    static constexpr const char* kLayout = "ui/ccb/friends/friendFound";
    static FriendsFoundView* create() { return engine::make<FriendsFoundView>(); }
    bool init();
    void onEnter() override;
    void updateView();

private:
    void bind(LayoutBinder& layout) override;
    void callBackAdd();
    void callBackClose() { navigate(kFriendsNavClosePopup); }
    void onAdded(JsonView args, JsonView reply);

    RefPtr<engine::TtfLabel> m_pTTFName, m_pTTFTips;
    RefPtr<engine::BitmapLabel> m_pBMFLevel;
    RefPtr<engine::Node> m_pContainer, m_pRgbaGrade;
};
