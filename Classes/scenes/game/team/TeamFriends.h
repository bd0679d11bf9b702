#pragma once

#include <vector>

#include "components/DLayer.h"
#include "components/ListView.h"
#include "scenes/game/team/TeamDelegate.h"

class FriendsModel;
class TeamFriendsCell;
class WarriorTypeMark;
namespace engine {
class BitmapLabel;
class MenuItem;
}  // namespace engine
namespace friends {
class FriendInfo;
}

class TeamFriendsCellDelegate {
public:
    virtual ~TeamFriendsCellDelegate() = default;
    virtual void TeamFriendsCellSelected(TeamFriendsCell* cell) = 0;
    virtual void TeamFriendsCellView(TeamFriendsCell* cell) = 0;
};

// A friend with the hero that he would lend for the slot, and why he cannot be picked, if he cannot.
class TeamFriendsCell : public ListCell {
public:
    static constexpr const char* kLayout = "ui/ccb/team/teamFriendsListCell";
    static constexpr engine::Size kSize{600, 124};

    bool init();
    void setDelegate(TeamFriendsCellDelegate* delegate) { m_delegate = delegate; }
    // The friend, and the slot whose hero he lends.
    void setData(friends::FriendInfo* friendInfo, int slot);
    friends::FriendInfo* getData() const { return m_data; }

private:
    void bind(LayoutBinder& layout) override;
    void callBackSelect();

    WeakRef<TeamFriendsCellDelegate> m_delegate;
    RefPtr<friends::FriendInfo> m_data;
    RefPtr<engine::Sprite> m_pSpriteGrade;
    RefPtr<engine::Label> m_pTTFName;
    RefPtr<engine::Node> m_pNodeAvatorContainer, m_pNodeRanout, m_pNodeNew, m_pNodeAvailable, m_pNodeDup, m_pNodeNotDup,
        m_pNodeFate, m_pIsAddNode;
    RefPtr<engine::MenuItem> m_pBtnSelect;
    RefPtr<WarriorTypeMark> m_pWarriorTypeMark;
    RefPtr<engine::BitmapLabel> m_pBMFFight;
};

// The friends to pick from for a friend's slot of the line-up, those that can be picked first.
class TeamFriends : public DLayer, public LayoutOwner, public TeamFriendsCellDelegate {
public:
    static constexpr const char* kLayout = "ui/ccb/team/teamFriendsList";

    static TeamFriends* create() { return engine::make<TeamFriends>(); }
    bool init();
    void setDelegate(TeamViewDelegate* delegate) { m_delegate = delegate; }
    unsigned char getPos() const { return m_pos; }
    void setPos(unsigned char pos) { m_pos = pos; }

    void onEnter() override;
    void updateView();
    // The friend slot being filled; -1 when none is.
    int getSlot() const;
    engine::Array* getShown() const { return m_friends; }
    void TeamFriendsCellSelected(TeamFriendsCell* cell) override;
    void TeamFriendsCellView(TeamFriendsCell*) override {}
    void callBackCancel() { navigate(kTeamNavMake); }
    void callBackRule() { navigate(kTeamNavRule); }

private:
    void bind(LayoutBinder& layout) override;
    void collectLineUp();
    void fillCell(TeamFriendsCell* cell, unsigned row);
    void navigate(TeamNav nav);

    WeakRef<TeamViewDelegate> m_delegate;
    unsigned char m_pos = 0;
    FriendsModel* m_model = nullptr;
    RefPtr<engine::Node> m_pNodeContainer, m_pEmpty;
    RefPtr<engine::MenuItem> m_pBtnRule;
    RefPtr<class DButton> m_pDBtnCancel;
    RefPtr<ListView<TeamFriendsCell>> m_table;
    RefPtr<engine::Array> m_friends = engine::Array::create();
    std::vector<unsigned> m_fateHeroes, m_ownHeroes;
};
