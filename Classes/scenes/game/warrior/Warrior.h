#pragma once

#include "components/BackKeyInterface.h"
#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "model/warrior/WarriorDelegate.h"

class DTabView;
class DressChange;
class PromotionView;
class RecruitSettleView;
class SkillInfoView;
class SkillUpgradeView;
class TransForceView;
class WarriorDevelopSettleView;
class WarriorDevelopView;
class WarriorInfoView;
class WarriorTransForceSettleView;

// The heroes screen: the hero and soul tabs, and every hero view, one at a time in place of the header bar.
class Warrior : public DLayer, public LayoutOwner, public WarriorDelegate, public BackKeyInterface {
public:
    static Warrior* create() { return engine::make<Warrior>(); }
    bool init();

    void onEnter() override;
    void showInfoView(WarriorViewType type, warrior::WarriorCurInfo* hero, engine::Object* sender) override;
    void closeInfoView(WarriorViewType type) override;
    void showDevSettleView(warrior::WarriorCurInfo* hero);
    void onBackKey() override;
    void showViewList();

    WarriorViewType getShownType() const { return m_shown; }
    std::vector<std::string> layoutsAhead() const override;

private:
    void bind(LayoutBinder& layout) override;
    void show(engine::Node* view, WarriorViewType type);

    RefPtr<engine::Node> m_pContainer, m_pPageContainer, m_pTabContainer;
    RefPtr<DTabView> m_tabs;
    RefPtr<WarriorInfoView> m_info, m_soulInfo;
    RefPtr<PromotionView> m_promotion;
    RefPtr<TransForceView> m_transfer;
    RefPtr<WarriorDevelopView> m_develop;
    RefPtr<WarriorTransForceSettleView> m_transferResult;
    RefPtr<WarriorDevelopSettleView> m_developResult;
    RefPtr<RecruitSettleView> m_recruitResult;
    RefPtr<SkillInfoView> m_skillInfo;
    RefPtr<SkillUpgradeView> m_skillUpgrade;
    RefPtr<DressChange> m_dressChange;
    WarriorViewType m_shown = kWarriorNone;
};
