#pragma once

#include "components/DLayer.h"
#include "components/DPopup.h"
#include "components/ListView.h"
#include "scenes/game/team/TeamDelegate.h"

class DButton;
class FriendsModel;
namespace friends {
class FriendRewardInfo;
}

class TeamHelpRewardCellDelegate {
public:
    virtual ~TeamHelpRewardCellDelegate() = default;
    virtual void FriendHelpReward(unsigned friendId) = 0;
};

// What a friend earned the player by borrowing his hero.
class TeamHelpRewardCell : public ListCell {
public:
    static constexpr const char* kLayout = "ui/ccb/team/teamHelpRewardCell";
    static constexpr engine::Size kSize{520, 96};

    void setDelegate(TeamHelpRewardCellDelegate* delegate) { m_delegate = delegate; }
    void setData(friends::FriendRewardInfo* reward);
    unsigned getFriendID() const { return m_friendId; }

private:
    void bind(LayoutBinder& layout) override;

    WeakRef<TeamHelpRewardCellDelegate> m_delegate;
    RefPtr<friends::FriendRewardInfo> m_data;
    unsigned m_friendId = 0;
    RefPtr<engine::Label> m_pTxtTf;
};

// The rewards for heroes lent, claimed one by one or all at once; an empty list goes back to the chapters.
class TeamHelpReward : public DLayer, public LayoutOwner, public TeamHelpRewardCellDelegate {
public:
    static constexpr const char* kLayout = "ui/ccb/team/teamHelpReward";

    static TeamHelpReward* create() { return engine::make<TeamHelpReward>(); }
    bool init();
    virtual TeamViewDelegate* getDelegate() const { return m_delegate; }
    virtual void setDelegate(TeamViewDelegate* delegate) { m_delegate = delegate; }
    virtual unsigned getRewardFreindID() const { return m_claiming; }
    virtual void setRewardFreindID(unsigned id) { m_claiming = id; }

    void onEnter() override;
    void updateView();
    void getFriend();
    void removeOneReward();
    void FriendHelpReward(unsigned friendId) override;
    void callBackCancel() { navigate(kTeamNavChapter); }
    // The reply empties the list, which then goes back to the chapters.
    void callBackReceive();
    unsigned getRowCount() const;

private:
    void bind(LayoutBinder& layout) override;
    void fillCell(TeamHelpRewardCell* cell, unsigned row);
    void navigate(TeamNav nav);

    WeakRef<TeamViewDelegate> m_delegate;
    FriendsModel* m_model = nullptr;
    unsigned m_claiming = 0;
    RefPtr<engine::Node> m_pNodeContainer;
    RefPtr<DButton> m_pDBtnCancel, m_pDBtnReceive;
    RefPtr<ListView<TeamHelpRewardCell>> m_table;
};

// The header of a section of the chapter's drops: the normal chapter's or the hero chapter's.
class AwardListTeamViewCell : public ListCell {
public:
    void setAwardItems(bool hero);

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<engine::Node> m_pTeamNode, m_pTeamNode1, m_pXian;
};

// What the selected chapter can drop, three to a row, the normal chapter's first and then the hero chapter's.
class TeamTreasure : public DPopup, public LayoutOwner {
public:
    static constexpr const char* kLayout = "ui/ccb/team/teamTreasure";
    static constexpr const char* kHeaderLayout = "ui/ccb/common/awardTeamCell";
    static constexpr const char* kRowLayout = "ui/ccb/common/awardCellTeam";

    static TeamTreasure* create() { return engine::make<TeamTreasure>(); }
    bool init();
    virtual TeamViewDelegate* getDelegate() const { return m_delegate; }
    virtual void setDelegate(TeamViewDelegate* delegate) { m_delegate = delegate; }
    // A section's header is an integer (0 normal, 1 hero), every other row an array of up to three drops.
    engine::Array* getRows() const { return m_rows; }

private:
    void bind(LayoutBinder& layout) override;
    void addDrops(engine::Array* dropList);
    void fillHeader(AwardListTeamViewCell* cell, unsigned row);
    void fillRow(class AwardListViewCell* cell, unsigned row);

    WeakRef<TeamViewDelegate> m_delegate;
    RefPtr<engine::Array> m_rows = engine::Array::create();
    RefPtr<engine::Node> m_pContainer;
    RefPtr<DButton> m_pDBtnConfirm;
    RefPtr<ListView<ListCell>> m_table;
};

// The rules of the team dungeon.
class TeamRule : public DPopup, public LayoutOwner {
public:
    static constexpr const char* kLayout = "ui/ccb/team/teamRule";

    static TeamRule* create() { return engine::make<TeamRule>(); }
    bool init();
    virtual TeamViewDelegate* getDelegate() const { return m_delegate; }
    virtual void setDelegate(TeamViewDelegate* delegate) { m_delegate = delegate; }

private:
    void bind(LayoutBinder& layout) override;

    WeakRef<TeamViewDelegate> m_delegate;
};
