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

// The cached view of one kind, made on first use.
template <class View, class... Args>
View* cached(RefPtr<View>& slot, Args... args) {
    if (!slot) slot = View::create(args...);
    return slot;
}

}  // namespace

bool Warrior::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/warrior/warrior")) return false;
    m_tabs = DTabView::create(kTabs, kTabMargin);
    if (!m_tabs) return false;
    const engine::Size page = m_pPageContainer->getContentSize();
    m_tabs->addTabWithFontImg(WarriorListView::create(this, nullptr, page), "ui/common/font_sheet_disciple.png");
    if (SoulListView* souls = SoulListView::create(page)) {
        souls->getTable()->m_delegate = this;
        souls->getTable()->listen();
        m_tabs->addTabWithFontImg(souls, "ui/common/font_sheet_soul.png");
    }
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
    switch (type) {
    case kWarriorNone: return;
    case kWarriorInfo:
    case kSoulInfo: {
        WarriorInfoView* view = type == kWarriorInfo ? cached(m_info, WarriorInfoView::kWarriorInfoOperate)
                                                     : cached(m_soulInfo, WarriorInfoView::kWarriorInfoCloseOnly);
        view->m_delegate = this;
        view->setWarrior(hero);
        return show(view, type);
    }
    case kPromotionView:
        cached(m_promotion)->m_delegate = this;
        m_promotion->setWarrior(hero);
        return show(m_promotion, type);
    case kTransForceView:
        cached(m_transfer)->m_delegate = this;
        m_transfer->setWarrior(hero);
        return show(m_transfer, type);
    case kDevelopView:
        cached(m_develop)->m_delegate = this;
        m_develop->setWarrior(hero);
        show(m_develop, type);
        if (models()->getWarriorModel()->getWarriorPotBuff(hero)) showDevSettleView(hero);
        return;
    case kTransSettleView:
        cached(m_transferResult)->m_delegate = this;
        m_transferResult->m_hero = hero;
        return show(m_transferResult, type);
    case kDevSettleView: return showDevSettleView(hero);
    case kRecruitSettleView:
        cached(m_recruitResult)->m_delegate = this;
        m_recruitResult->setWarrior(hero);
        return show(m_recruitResult, type);
    case kSkillInfoView: {
        cached(m_skillInfo)->setDelegate(this);
        auto* skill = dynamic_cast<engine::Integer*>(sender);
        m_skillInfo->setSkillInfo(hero, skill ? unsigned(skill->getValue()) : 0);
        return show(m_skillInfo, type);
    }
    case kSkillUpgradeView:
        cached(m_skillUpgrade)->m_delegate = this;
        m_skillUpgrade->setWarriorInfo(hero);
        return show(m_skillUpgrade, type);
    case kDressChangeView:
        cached(m_dressChange)->m_delegate = this;
        m_dressChange->setWarriorInfo(hero);
        return show(m_dressChange, type);
    default: return closeInfoView(type);
    }
}

void Warrior::showDevSettleView(WarriorCurInfo* hero) {
    if (!m_developResult && (m_developResult = WarriorDevelopSettleView::create())) m_developResult->setDelegate(this);
    if (!m_developResult) return;
    m_developResult->m_hero = hero;
    if (!m_developResult->isOpening()) game()->openPopup(m_developResult);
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
    if (m_shown == kRecruitSettleView && m_recruitResult) return m_recruitResult->onBackKey();
    if (m_shown != kWarriorNone) return closeInfoView(m_shown);
    BackKeyInterface::onBackKey();
}
