/*
 * Opens a hero view by its type and hands it to the host's `show` callback, or as a popup for the
 * training result. Each case fills its view the same way: the host as delegate, then the hero,
 * then `show`. The views are kept between openings, so delegate and hero are set again each time,
 * and the hero must be in place before `show` puts the view on stage.
 */
#include "scenes/game/warrior/HeroViewSet.h"

#include "model/DataManager.h"
#include "model/warrior/WarriorModel.h"
#include "scenes/game/Game.h"
#include "scenes/game/dress/DressChange.h"
#include "scenes/game/skill/SkillInfoView.h"
#include "scenes/game/skill/SkillUpgradeView.h"
#include "scenes/game/warrior/PromotionView.h"
#include "scenes/game/warrior/SoulList.h"
#include "scenes/game/warrior/TransForceView.h"
#include "scenes/game/warrior/WarriorDevelopView.h"
#include "scenes/game/warrior/WarriorInfoView.h"

using warrior::WarriorCurInfo;

bool HeroViewSet::open(WarriorViewType type, WarriorCurInfo* hero, engine::Object* sender,
                       const std::function<void(engine::Node*)>& show) {
    switch (type) {
    // No view is asked for, so there is nothing to build and this counts as success, unlike an
    // unknown type, which ends in false below.
    case kWarriorNone: return true;
    case kWarriorInfo:
    case kSoulInfo: {
        // Shared by the two info slots. They are separate kept views because the argument that
        // tells them apart is given to `open`, not set by this filler.
        const auto fill = [&](WarriorInfoView& view) {
            view.m_delegate = m_host;
            view.setWarrior(hero);
            show(&view);
        };
        return type == kWarriorInfo ? m_info.open(fill, WarriorInfoView::kTypeOperate)
                                    : m_soulInfo.open(fill, WarriorInfoView::kTypeCloseOnly);
    }
    case kPromotionView:
        return m_promotion.open([&](PromotionView& view) {
            view.m_delegate = m_host;
            view.setWarrior(hero);
            show(&view);
        });
    case kTransForceView:
        return m_transfer.open([&](TransForceView& view) {
            view.m_delegate = m_host;
            view.setWarrior(hero);
            show(&view);
        });
    case kDevelopView:
        return m_develop.open([&](WarriorDevelopView& view) {
            view.m_delegate = m_host;
            view.setWarrior(hero);
            show(&view);
            // Comes after `show`, so that the pending result lies over the training view and not
            // under it.
            if (models()->getWarriorModel()->getWarriorPotBuff(hero)) openDevelopResult(hero);
        });
    case kTransSettleView:
        return m_transferResult.open([&](WarriorTransForceSettleView& view) {
            view.m_delegate = m_host;
            // The result view reads m_hero when it enters the stage, so this has to come before
            // `show`.
            view.m_hero = hero;
            show(&view);
        });
    case kDevSettleView: openDevelopResult(hero); return true;
    case kRecruitSettleView:
        return m_recruitResult.open([&](RecruitSettleView& view) {
            view.m_delegate = m_host;
            view.setWarrior(hero);
            show(&view);
        });
    case kSkillInfoView:
        return m_skillInfo.open([&](SkillInfoView& view) {
            view.setDelegate(m_host);
            // The skill number travels boxed in the sender. A null sender, or one of another type,
            // makes the cast null and gives 0.
            auto* skill = dynamic_cast<engine::Integer*>(sender);
            view.setSkillInfo(hero, skill ? unsigned(skill->getValue()) : 0);
            show(&view);
        });
    case kSkillUpgradeView:
        return m_skillUpgrade.open([&](SkillUpgradeView& view) {
            view.m_delegate = m_host;
            view.setWarriorInfo(hero);
            show(&view);
        });
    case kDressChangeView:
        return m_dressChange.open([&](DressChange& view) {
            view.m_delegate = m_host;
            view.setWarriorInfo(hero);
            show(&view);
        });
    default: return false;
    }
}

std::function<void()> HeroViewSet::wayBack(WarriorViewType type) const {
    if (type != kSkillInfoView && type != kDressChangeView) return {};
    // Copies the host pointer and the type rather than `this`, so the function does not depend on
    // this set, but the host must still exist when it is called.
    return [host = m_host, type] { host->closeInfoView(type); };
}

void HeroViewSet::openDevelopResult(WarriorCurInfo* hero) {
    m_developResult.open([&](WarriorDevelopSettleView& view) {
        view.setDelegate(m_host);
        view.m_hero = hero;
        // The view is kept, so a second request can meet it while it is already opening. It then
        // gets the new hero but is not handed to openPopup twice.
        if (!view.isOpening()) game()->openPopup(&view);
    });
}
