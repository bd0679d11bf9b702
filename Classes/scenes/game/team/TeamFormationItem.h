#pragma once

#include "components/LayoutOwner.h"
#include "engine/scene/Node.h"

class DProgressBar;
class TeamFormationItem;
class UIAnimate;
class WarriorHeadMid;
class WarriorTypeMark;
namespace friends {
class DungeonWarrior;
class FriendWarrior;
}  // namespace friends
namespace item {
class ItemInfo;
}

class TeamFormationItemDelegate {
public:
    virtual ~TeamFormationItemDelegate() = default;
    virtual void TeamFormationItemSelected(TeamFormationItem* item) = 0;
};

// One slot of a team line-up: an own or lent hero with the health that it carries through a run, its buffs, and the
// marks of an empty friend's slot or of a target for the buff item chosen.
class TeamFormationItem : public engine::Node, public LayoutOwner {
public:
    static constexpr const char* kLayout = "ui/ccb/team/teamFormationItem";
    static TeamFormationItem* create() { return engine::make<TeamFormationItem>(); }

    virtual TeamFormationItemDelegate* getDelegate() const { return m_delegate; }
    virtual void setDelegate(TeamFormationItemDelegate* delegate) { m_delegate = delegate; }
    virtual bool getIsEmpty() const { return m_isEmpty; }
    virtual void setIsEmpty(bool empty) { m_isEmpty = empty; }
    virtual bool getAnimating() const { return m_animating; }
    virtual friends::DungeonWarrior* getDungeonWarrior() const { return m_warrior; }
    unsigned char getPosition() const { return m_position; }

    // A hero at that level, or an empty slot; a friend's slot carries its mark, and invites a pick while empty.
    void updateView(friends::FriendWarrior* warrior, int level, bool friendSlot, unsigned char position);
    // A locked line-up position.
    void updateViewUnlock(int position);
    // A hero of a run, with its health and the buffs placed on it.
    void updateViewWithHealth(friends::DungeonWarrior* warrior, bool friendSlot);
    // Marks the slot when the item, of which some are left, can be placed on its hero.
    void selectedIfAvailable(item::ItemInfo* item);
    // The share of health shown, after the revival and recovery placed.
    static unsigned shownHealth(const friends::DungeonWarrior& warrior);
    // The share of the bar, 0 for a hero without a maximum.
    static float healthShare(const friends::DungeonWarrior& warrior);

private:
    void bind(LayoutBinder& layout) override;
    void callBackTouch();

    WeakRef<TeamFormationItemDelegate> m_delegate;
    bool m_isEmpty = true, m_animating = false;
    RefPtr<friends::DungeonWarrior> m_warrior;
    unsigned char m_position = 0;
    RefPtr<DProgressBar> m_pPBHealth;
    RefPtr<WarriorHeadMid> m_pWarrior;
    RefPtr<UIAnimate> m_pAnimateSelected, m_pAnimateAdd;
    RefPtr<WarriorTypeMark> m_pWarriorTypeMark;
    RefPtr<engine::Node> m_pNodeDefense, m_pNodeAttack, m_pNodeDead, m_pNodeFriend;
};
