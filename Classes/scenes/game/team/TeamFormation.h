#pragma once

#include <array>
#include <map>

#include "components/DPopup.h"
#include "components/LayoutOwner.h"
#include "components/OwnBackKeyRule.h"
#include "scenes/game/team/TeamDelegate.h"
#include "scenes/game/team/TeamFormationItem.h"
#include "utils/JsonView.h"

class AwardItemSmall;
class DButton;
class FriendsModel;
namespace engine {
class BitmapLabel;
class MenuItem;
}  // namespace engine

// The line-up between the battles of a run: the health that each hero carries, the three buff items to place on
// heroes before the next battle, and the button that fights it. The back key leaves it open: a run goes on to its next
// battle.
class TeamFormation : public DPopup, public LayoutOwner, public TeamFormationItemDelegate, public OwnBackKeyRule {
public:
    static constexpr const char* kLayout = "ui/ccb/team/teamFormation";
    // Revival, recover and enhance, in the order of their icons.
    static constexpr std::array<unsigned, 3> kBuffItems{9093, 9094, 9095};

    static TeamFormation* create() { return engine::make<TeamFormation>(); }
    bool init();
    void setDelegate(TeamViewDelegate* delegate) { m_delegate = delegate; }

    void onEnter() override;
    void onBackKey() override {}
    void updateView();
    void updateItem();
    void updateSelect();
    void callBackItem(engine::MenuItem* sender);
    void callBackDeselect();
    void callBackBattle();
    void TeamFormationItemSelected(TeamFormationItem* item) override;

    // How many of the item were placed since the last battle.
    unsigned getUsed(unsigned itemId) const { return m_used.at(itemId); }
    unsigned getSelected() const { return m_selected; }
    TeamFormationItem* slotAt(unsigned index) const { return m_slots.at(index); }

private:
    void bind(LayoutBinder& layout) override;
    unsigned left(unsigned itemId) const;
    bool isFriendSlot(unsigned slot) const;
    void onBattleSent(JsonView args, JsonView reply);

    WeakRef<TeamViewDelegate> m_delegate;
    FriendsModel* m_model = nullptr;
    unsigned m_selected = 0;
    std::map<unsigned, unsigned> m_used;
    std::array<RefPtr<TeamFormationItem>, 9> m_slots;
    std::array<RefPtr<AwardItemSmall>, 3> m_items;
    RefPtr<engine::Label> m_pTTFTips, m_pTTFName;
    RefPtr<engine::BitmapLabel> m_pBMFNum;
    RefPtr<DButton> m_pDBtnBattle;
};
