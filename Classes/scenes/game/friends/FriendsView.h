#pragma once

#include "components/DLayer.h"
#include "components/DPopup.h"
#include "components/DTabView.h"
#include "components/ListView.h"
#include "scenes/game/friends/FriendsViewDelegate.h"

class UIAnimate;
namespace engine {
class BitmapLabel;
class MenuItem;
class TtfLabel;
}  // namespace engine
namespace friends {
class FriendBasic;
}

// The kinds of row: a friend, a player to add, a player who asked.
enum FriendsViewCellType : unsigned { kFriendsCellFriend = 0, kFriendsCellAdd = 1, kFriendsCellApply = 2 };

class FriendsViewCell;

class FriendsViewCellDelegate {
public:
    virtual ~FriendsViewCellDelegate() = default;
    virtual void FriendsViewCellGift(FriendsViewCell* cell) = 0;
    virtual void FriendsViewCellReceive(FriendsViewCell* cell) = 0;
    virtual void FriendsViewCellFormation(FriendsViewCell* cell) = 0;
    virtual void FriendsViewCellAdd(FriendsViewCell* cell) = 0;
    virtual void FriendsViewCellRefuse(FriendsViewCell* cell) = 0;
    virtual void FriendsViewCellAgree(FriendsViewCell* cell) = 0;
};

// A player of one of the lists, with the buttons of his kind of row: a gift to send or collect, his line-up, an
// invitation, or an answer to his request.
class FriendsViewCell : public ListCell {
public:
    static constexpr const char* kLayout = "ui/ccb/friends/friendsListSelectCell";

    bool init();
    void setDelegate(FriendsViewCellDelegate* delegate) { m_delegate = delegate; }
    void setType(FriendsViewCellType type);
    void setData(friends::FriendBasic* record);
    friends::FriendBasic* getData() const { return m_data; }
    void setStatus(unsigned state);
    void updateStatus(engine::Object* award);
    void updateView();

private:
    void bind(LayoutBinder& layout) override;
    void callBackFriend();
    void callBackAdd();
    void callBackAgree();

    WeakRef<FriendsViewCellDelegate> m_delegate;
    Watched<friends::FriendBasic> m_data{this};
    unsigned m_state = 0;
    RefPtr<engine::BitmapLabel> m_powerNumber, m_coinsNumber;
    RefPtr<engine::Node> m_pNodeFriend, m_pNodeAdd, m_pNodeApply, m_pNodeAvatorContainer, m_pNodeReceive,
        m_pNodeFormation, m_pNodeGift, m_pNodeReturn, m_pNodeInvite, m_pNodeInvited;
    RefPtr<engine::TtfLabel> m_pTTFName, m_pTTFState;
    RefPtr<engine::BitmapLabel> m_pBMFLevel;
    RefPtr<engine::MenuItem> m_pBtnFriend, m_pBtnFormation, m_pBtnAdd, m_pBtnAgree;
    RefPtr<UIAnimate> m_pAnimatePower, m_pAnimateCoins;
};

// One list of the friends screen: friends, recommended players or requests. Its rows' buttons become requests.
class FriendsTable : public DLayer, public FriendsViewCellDelegate, public DPopupDelegate {
public:
    static FriendsTable* create(engine::Node* container) { return engine::make<FriendsTable>(container); }
    bool init(engine::Node* container);

    void setDelegate(FriendsViewDelegate* delegate) { m_delegate = delegate; }
    FriendsViewCellType getType() const { return m_type; }
    void setType(FriendsViewCellType type);
    unsigned getRowCount() const { return m_records ? m_records->count() : 0; }
    void updateView();

    void onEnter() override;
    void FriendsViewCellGift(FriendsViewCell* cell) override;
    void FriendsViewCellReceive(FriendsViewCell* cell) override;
    void FriendsViewCellFormation(FriendsViewCell* cell) override;
    void FriendsViewCellAdd(FriendsViewCell* cell) override;
    void FriendsViewCellRefuse(FriendsViewCell* cell) override;
    void FriendsViewCellAgree(FriendsViewCell* cell) override;
    // A friend's line-up has closed: the list shows again.
    void onPopupClose(DPopup* popup) override;

private:
    static engine::Size rowSize();
    void fillCell(FriendsViewCell* cell, unsigned index);

    WeakRef<FriendsViewDelegate> m_delegate;
    FriendsViewCellType m_type = kFriendsCellFriend;
    int m_remembered = -1;
    RefPtr<engine::Array> m_records = engine::Array::create();
    RefPtr<ListView<FriendsViewCell>> m_table;
    engine::Size m_rowSize;
};

// The friends screen's main page: the friends tab with its gifts, and the add tab with requests or recommendations.
class FriendsView : public DLayer, public LayoutOwner, public DTabViewDelegate {
public:
    static constexpr const char* kLayout = "ui/ccb/friends/friends";

    static FriendsView* create() { return engine::make<FriendsView>(); }
    bool init();
    // The friends against the most that the player's VIP level allows, "12/40".
    static std::string countText();

    void setDelegate(FriendsViewDelegate* delegate);
    void setType(FriendsNav nav);
    void updateView();
    void updateGiftButtons();
    void updateRequest();
    void updateID();
    void SelectTabAtIndex(DTabView* tabs, unsigned index) override;

    void onEnter() override;
    std::vector<std::string> layoutsAhead() const override;

private:
    void bind(LayoutBinder& layout) override;
    void callBackPopup(engine::MenuItem* sender);
    void callBackSwitch(engine::MenuItem* sender);
    void switchAddPage(unsigned mode);
    void callBackBottom();
    void callBackOnekeySend();
    void callBackOneKeyReceive();

    WeakRef<FriendsViewDelegate> m_delegate;
    RefPtr<DTabView> m_tabs;
    RefPtr<FriendsTable> m_friendsTable, m_addTable;
    unsigned m_addMode = 1;
    FriendsNav m_current = kFriendsNavFriendsTab;
    RefPtr<engine::Node> m_pNodeContainerFriends, m_pNodeContainerAdd, m_pNodeFriends, m_pNodeAdd, m_pNodeNoApply,
        m_pNodeSearch, m_pNodeIgnore, m_pNodeRequestNum;
    RefPtr<engine::MenuItem> m_pBtnRemove, m_pBtnMessage, m_pBtnApply, m_pBtnRecommend;
    RefPtr<engine::BitmapLabel> m_pBMFID, m_pBMFCount, m_pBMFRequestNum;
    RefPtr<class DButton> m_pDBtnGiftOneKeySend, m_pDBtnBottom, m_pDBtnOneKeyReceive;
};
