#pragma once

#include <functional>

#include "components/SubView.h"
#include "model/warrior/WarriorDelegate.h"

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
namespace engine {
class Node;
}

// The hero views of a host, one at a time, each made on first use and kept: the info view of a hero or a soul,
// promotion, force transfer, training with its two results, the recruit result, the skill views and the dress change.
class HeroViewSet {
public:
    explicit HeroViewSet(WarriorDelegate* host) : m_host(host) {}

    // Gives the view of the type, holding the hero, to `show`, which places it. False when it could not be built, and
    // for a type that is no view. A training whose result is pending opens that result over it.
    bool open(WarriorViewType type, warrior::WarriorCurInfo* hero, engine::Object* sender,
              const std::function<void(engine::Node*)>& show);
    // What the back key does on the view of that type, for its host's `ChildPlace::back`: a skill's or a dress's view
    // closes as its own button does, back to the hero's details that it was opened from; the others just close.
    std::function<void()> wayBack(WarriorViewType type) const;
    // The training's result, as a popup.
    void openDevelopResult(warrior::WarriorCurInfo* hero);
    // Null until first shown.
    RecruitSettleView* recruitResult() const { return m_recruitResult.kept(); }

private:
    WarriorDelegate* m_host;
    SubView<WarriorInfoView> m_info, m_soulInfo;
    SubView<PromotionView> m_promotion;
    SubView<TransForceView> m_transfer;
    SubView<WarriorDevelopView> m_develop;
    SubView<WarriorTransForceSettleView> m_transferResult;
    SubView<WarriorDevelopSettleView> m_developResult;
    SubView<RecruitSettleView> m_recruitResult;
    SubView<SkillInfoView> m_skillInfo;
    SubView<SkillUpgradeView> m_skillUpgrade;
    SubView<DressChange> m_dressChange;
};
