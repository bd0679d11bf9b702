#pragma once

#include "components/BackKeyInterface.h"
#include "components/DLayer.h"
#include "components/DPopup.h"
#include "components/DTabView.h"
#include "components/LayoutOwner.h"
#include "scenes/game/title/TitleDelegate.h"

class AwardInfoLayer;
class DButton;
class DProgressBar;
class ItemBox;
class TitleModel;

// Shows the current title's name and the honour gathered towards the next, on any view that has those three members.
void showTitleProgress(engine::Label* name, DProgressBar* bar, engine::Label* text);

// The player's title and honour, the draw of today's salary, and the salary and reward tabs with their badges.
class Title : public DLayer,
              public LayoutOwner,
              public TitleDelegate,
              public DTabViewDelegate,
              public BackKeyInterface {
public:
    static Title* create() { return engine::make<Title>(); }
    bool init();
    void onEnter() override;

    void SelectTabAtIndex(DTabView* view, unsigned index) override;
    void showInfoView(InventoryType type, item::ItemInfo* item, engine::Object* sender) override;
    void showInfoView(EquipViewType type, equip::EquipCurInfo* piece, engine::Object* sender) override;
    void closeInfoView(InventoryType type) override;
    void closeInfoView(EquipViewType type) override;
    std::vector<std::string> layoutsAhead() const override;

private:
    void bind(LayoutBinder& layout) override;
    void updateView();
    void receiveCallBack();

    TitleModel* m_model = nullptr;
    RefPtr<DTabView> m_tabs;
    RefPtr<AwardInfoLayer> m_infoLayer;
    RefPtr<engine::Label> m_pTitleLevel, m_pProgressText;
    RefPtr<DProgressBar> m_pProgress;
    RefPtr<Node> m_pContainer, m_pReceive, m_pSalaryNum, m_pRewardNum;
    RefPtr<DButton> m_pReceiveButton;
    RefPtr<engine::Label> m_pDrawn;
};

// Announces honour gained, with the title and its progress.
class TitleGetHonor : public DPopup, public LayoutOwner {
public:
    static TitleGetHonor* create(int honor) { return engine::make<TitleGetHonor>(honor); }
    bool init(int honor);
    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<engine::Label> m_pTitleLevel, m_pProgressText, m_pHonor;
    RefPtr<DProgressBar> m_pProgress;
};

// Congratulates on a new title: its progress, its daily salary and its one-time reward, and leads to the title screen.
class TitleUp : public DPopup, public LayoutOwner {
public:
    static TitleUp* create() { return engine::make<TitleUp>(); }
    bool init();
    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    void updateView();
    void goCallBack();

    RefPtr<engine::Label> m_pTitleLevel, m_pProgressText;
    RefPtr<DProgressBar> m_pProgress;
    RefPtr<Node> m_pReward;
    RefPtr<ItemBox> m_pItemBox1, m_pItemBox2, m_pItemBox3, m_pItemBox4;
};
