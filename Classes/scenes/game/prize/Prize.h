/*
 * Declares the prize screen and its row. The screen is the delegate of its rows: a row reports a
 * tapped award to it, and the screen opens the matching view on its details layer.
 */
#pragma once

#include "components/BackKeyInterface.h"
#include "components/DLayer.h"
#include "components/ListView.h"
#include "components/SubView.h"
#include "model/prize/PrizeDelegate.h"
#include "scenes/game/prize/PrizeAward.h"

class AwardInfoLayer;
class NavigationDelegate;
class SkillInfoView;
class WarriorInfoView;
namespace prize {
class PrizeItem;
}

// One open prize: its award, its description, and the claim button once its condition holds.
class PrizeCell : public ListCell {
public:
    static constexpr const char* kLayout = "ui/ccb/activity/getAwardCell";

    void setDelegate(PrizeDelegate* delegate) { m_delegate = delegate; }
    PrizeDelegate* getDelegate() const { return m_delegate; }
    void setPrizeItem(prize::PrizeItem* prize);

private:
    void bind(LayoutBinder& layout) override;
    void updateView();
    void drawCallBack();
    void viewCallBack();

    // Held strongly, so the row's buttons still have their prize after the screen has replaced its
    // list.
    RefPtr<prize::PrizeItem> m_prize;
    // Weak, because the screen owns the table and its rows; a strong reference back would keep
    // them all alive.
    WeakRef<PrizeDelegate> m_delegate;
    PrizeAward m_award;
    // Shown in pairs: m_pBg1 with m_pDrawContainer when the prize can be claimed, m_pBg2 with
    // m_pInProcess otherwise.
    RefPtr<engine::Node> m_pBg1, m_pBg2, m_pInProcess, m_pDrawContainer;
};

// The open login-day and level prizes, claimable first; a row's award opens its details over the list.
class Prize : public DLayer, public LayoutOwner, public PrizeDelegate, public BackKeyInterface {
public:
    static constexpr const char* kLayout = "ui/ccb/activity/getAward";

    // None once every prize is claimed.
    static Prize* create(NavigationDelegate* delegate) { return engine::make<Prize>(delegate); }
    // Fails when the prizes are done or the layout cannot be added.
    bool init(NavigationDelegate* delegate);

    void onEnter() override;
    void updateView();
    void onBackKey() override;
    // The row's layout is named too, since the list needs it as soon as the screen has prizes to
    // show.
    std::vector<std::string> layoutsAhead() const override { return {kLayout, PrizeCell::kLayout}; }

    void showInfoView(WarriorViewType type, warrior::WarriorCurInfo* hero, engine::Object* sender) override;
    void closeInfoView(WarriorViewType type) override;
    void showInfoView(EquipViewType type, equip::EquipCurInfo* piece, engine::Object* sender) override;
    void closeInfoView(EquipViewType type) override;
    void showInfoView(InventoryType type, item::ItemInfo* item, engine::Object* sender) override;
    void closeInfoView(InventoryType type) override;

private:
    void bind(LayoutBinder& layout) override;
    void fillCell(PrizeCell* cell, unsigned index);
    void closeCallBack();

    WeakRef<NavigationDelegate> m_delegate;
    // The prizes as of the last updateView; row indices refer to this list and not to the model's
    // current one.
    ArrayOf<prize::PrizeItem> m_list{nullptr};
    RefPtr<ListView<PrizeCell>> m_table;
    RefPtr<AwardInfoLayer> m_details;
    SubView<WarriorInfoView> m_warriorInfo;
    SubView<SkillInfoView> m_skillInfo;
    RefPtr<engine::Node> m_pContainer, m_pCloseButton;
};
