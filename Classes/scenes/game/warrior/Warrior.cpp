#include "scenes/game/warrior/Warrior.h"

#include "components/DTabView.h"
#include "model/DataManager.h"
#include "model/warrior/WarriorModel.h"
#include "scenes/game/Game.h"
#include "scenes/game/dress/DressChange.h"
#include "scenes/game/skill/SkillInfoView.h"
#include "scenes/game/skill/SkillUpgradeView.h"
#include "scenes/game/user/UserInfoView.h"
#include "scenes/game/warrior/PromotionView.h"
#include "scenes/game/warrior/SoulList.h"
#include "scenes/game/warrior/TransForceView.h"
#include "scenes/game/warrior/WarriorDevelopView.h"
#include "scenes/game/warrior/WarriorInfoView.h"
#include "scenes/game/warrior/WarriorList.h"

using warrior::WarriorCurInfo;

namespace {

constexpr engine::Rect kTabs{0, -5, 640, 650};
constexpr float kTabMargin = 360;

}  // namespace

bool Warrior::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/warrior/warrior")) return false;
    m_tabs = DTabView::create(kTabs, kTabMargin);
    if (!m_tabs) return false;
    const engine::Size page = m_pPageContainer->getContentSize();
    m_tabs->addTabWithFontImg(WarriorListView::create(this, nullptr, page), "ui/common/font_sheet_disciple.png");
    if (SoulListView* souls = SoulListView::create(page)) {
        souls->getTable()->m_delegate = this;
        m_tabs->addTabWithFontImg(souls, "ui/common/font_sheet_soul.png");
        m_souls = souls;
    }
    m_tabs->setDelegate(this);
    m_pTabContainer->addChild(m_tabs);
    showViewList();
    return true;
}

std::vector<std::string> Warrior::layoutsAhead() const {
    return {"ui/ccb/warrior/warrior", "ui/ccb/warrior/warriorListCell", "ui/ccb/warrior/warriorSoulCell",
            "ui/ccb/warrior/warriorInfo", "ui/ccb/warrior/warriorFateCell"};
}

void Warrior::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pPageContainer", m_pPageContainer);
    layout.member("m_pTabContainer", m_pTabContainer);
}

void Warrior::onEnter() {
    DLayer::onEnter();
    if (auto* tab = dynamic_cast<engine::Integer*>(getUserObject())) {
        if (tab->getValue() >= 0) m_tabs->selectedTab(unsigned(tab->getValue()));
    }
}

void Warrior::SelectTabAtIndex(DTabView* tabs, unsigned) {
    if (m_souls && tabs->getSelectedTab() == m_souls.get()) std::exchange(m_souls, {})->getTable()->listen();
}

void Warrior::showViewList() {
    m_pContainer->removeAllChildren(false);
    UserInfoView::showIn(m_pContainer);
}

// A view may close itself while it is given its hero; it is then not shown.
void Warrior::show(engine::Node* view, WarriorViewType type) {
    if (view && m_shown == type && !view->getParent()) m_pContainer->addChild(view);
}

void Warrior::showInfoView(WarriorViewType type, WarriorCurInfo* hero, engine::Object* sender) {
    m_shown = type;
    WarriorDelegate::showInfoView(type, hero, sender);
    m_pContainer->removeAllChildren(false);
    if (!openView(type, hero, sender)) closeInfoView(type);
}

// False when the view could not be built.
bool Warrior::openView(WarriorViewType type, WarriorCurInfo* hero, engine::Object* sender) {
    switch (type) {
    case kWarriorNone: return true;
    case kWarriorInfo:
    case kSoulInfo: {
        const auto fill = [&](WarriorInfoView& view) {
            view.m_delegate = this;
            view.setWarrior(hero);
            show(&view, type);
        };
        return type == kWarriorInfo ? m_info.open(fill, WarriorInfoView::kTypeOperate)
                                    : m_soulInfo.open(fill, WarriorInfoView::kTypeCloseOnly);
    }
    case kPromotionView:
        return m_promotion.open([&](PromotionView& view) {
            view.m_delegate = this;
            view.setWarrior(hero);
            show(&view, type);
        });
    case kTransForceView:
        return m_transfer.open([&](TransForceView& view) {
            view.m_delegate = this;
            view.setWarrior(hero);
            show(&view, type);
        });
    case kDevelopView:
        return m_develop.open([&](WarriorDevelopView& view) {
            view.m_delegate = this;
            view.setWarrior(hero);
            show(&view, type);
            if (models()->getWarriorModel()->getWarriorPotBuff(hero)) showDevSettleView(hero);
        });
    case kTransSettleView:
        return m_transferResult.open([&](WarriorTransForceSettleView& view) {
            view.m_delegate = this;
            view.m_hero = hero;
            show(&view, type);
        });
    case kDevSettleView: showDevSettleView(hero); return true;
    case kRecruitSettleView:
        return m_recruitResult.open([&](RecruitSettleView& view) {
            view.m_delegate = this;
            view.setWarrior(hero);
            show(&view, type);
        });
    case kSkillInfoView:
        return m_skillInfo.open([&](SkillInfoView& view) {
            view.setDelegate(this);
            auto* skill = dynamic_cast<engine::Integer*>(sender);
            view.setSkillInfo(hero, skill ? unsigned(skill->getValue()) : 0);
            show(&view, type);
        });
    case kSkillUpgradeView:
        return m_skillUpgrade.open([&](SkillUpgradeView& view) {
            view.m_delegate = this;
            view.setWarriorInfo(hero);
            show(&view, type);
        });
    case kDressChangeView:
        return m_dressChange.open([&](DressChange& view) {
            view.m_delegate = this;
            view.setWarriorInfo(hero);
            show(&view, type);
        });
    default: return false;
    }
}

void Warrior::showDevSettleView(WarriorCurInfo* hero) {
    m_developResult.open([&](WarriorDevelopSettleView& view) {
        view.setDelegate(this);
        view.m_hero = hero;
        if (!view.isOpening()) game()->openPopup(&view);
    });
}

void Warrior::closeInfoView(WarriorViewType type) {
    if ((type == kSkillInfoView || type == kDressChangeView) && getPreviousViewType() == kWarriorInfo) {
        showInfoView(kWarriorInfo, getShownRecord(), nullptr);
        m_shown = getPreviousViewType();
        return;
    }
    showViewList();
    WarriorDelegate::closeInfoView(type);
    m_shown = kWarriorNone;
}

// The recruit result takes the key itself: first for its detail view.
void Warrior::onBackKey() {
    if (m_shown == kRecruitSettleView && m_recruitResult.kept()) return m_recruitResult.kept()->onBackKey();
    if (m_shown != kWarriorNone) return closeInfoView(m_shown);
    BackKeyInterface::onBackKey();
}
