#pragma once

#include <array>

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "scenes/game/team/TeamDelegate.h"
#include "scenes/game/team/TeamFormationItem.h"

class FriendsModel;
namespace engine {
class BitmapLabel;
class MenuItem;
}  // namespace engine

// The chosen chapter before a run: the line-up with the friends' slots, what the run costs, and the button that
// starts, sweeps or resets it; in normal mode one friend lends a hero, in hero mode several do.
class TeamMake : public DLayer, public LayoutOwner, public TeamFormationItemDelegate {
public:
    static constexpr const char* kLayout = "ui/ccb/team/teamMade";

    static TeamMake* create() { return engine::make<TeamMake>(); }
    bool init();
    void setDelegate(TeamViewDelegate* delegate) { m_delegate = delegate; }

    void onEnter() override;
    void updateView();
    void updateFormatinView(bool hero);
    void TeamFormationItemSelected(TeamFormationItem* item) override;
    const char* refusal() const;
    void callBackConfirm();
    void changeHeroTypeCallBack();
    void callBackRule() { navigate(kTeamNavRule); }
    TeamFormationItem* slotAt(unsigned index) const { return m_slots.at(index); }

private:
    void bind(LayoutBinder& layout) override;
    void navigate(TeamNav nav);
    void showOwn(unsigned slot);
    void showVipHint(bool done, unsigned rest);
    unsigned friendLevel() const;

    WeakRef<TeamViewDelegate> m_delegate;
    FriendsModel* m_model = nullptr;
    int m_friendSlot = 0;
    std::array<RefPtr<TeamFormationItem>, 9> m_slots;
    RefPtr<engine::Label> m_pTTFName;
    RefPtr<engine::BitmapLabel> m_pBMFNum, m_pBMFGold, m_pBMFVip;
    RefPtr<engine::MenuItem> m_pBtnRule, m_pBtnGo;
    RefPtr<engine::Node> m_pNodeRush, m_pNodeConfirm, m_pNodePoint, m_pNodeFree, m_pNodeFreeFont, m_pNodePayed,
        m_pNodeLock, m_pNodeVip, m_pNodeMax, m_pHeroNode, m_pNode, m_pFriestNode;
};
