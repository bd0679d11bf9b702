/*
 * Runs the heroes screen, with its hero and soul tabs and one hero view at a time in place of the
 * header bar. showInfoView notes the wanted type in m_shown and lets m_views make the view, which
 * show places only if that type is still wanted. Closing leads back to the hero's info view or to
 * the header bar, and m_shown is kWarriorNone while no view is open.
 */
#include "scenes/game/warrior/Warrior.h"

#include "components/DTabView.h"
#include "model/DataManager.h"
#include "scenes/game/user/UserInfoView.h"
#include "scenes/game/warrior/SoulList.h"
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
    // The containers are bound by addLayout, so the page size can be read only after it has
    // succeeded.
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
    // The user object may carry the tab to start on; without one, or with a negative value, the
    // selection stays as it is.
    if (auto* tab = dynamic_cast<engine::Integer*>(getUserObject())) {
        if (tab->getValue() >= 0) m_tabs->selectedTab(unsigned(tab->getValue()));
    }
}

void Warrior::SelectTabAtIndex(DTabView* tabs, unsigned) {
    // The exchange empties m_souls before listen is called, so later visits to the tab find null
    // and do not start listening again. The temporary keeps the list alive during the call.
    if (m_souls && tabs->getSelectedTab() == m_souls.get()) std::exchange(m_souls, {})->getTable()->listen();
}

void Warrior::showViewList() {
    closeChildren();
    UserInfoView::showIn(m_pContainer);
}

// In place of the header bar and of the view before, as a child of the screen: as the last one closes, by whatever
// route, the header bar comes back and no view is shown. A view may close itself while it is given its hero; it is
// then not shown.
void Warrior::show(engine::Node* view, WarriorViewType type) {
    // closeInfoView sets m_shown to kWarriorNone, so a view that closed itself meanwhile no longer
    // matches its type.
    if (!view || m_shown != type) return;
    hideHeader();
    openInstead(view, {.parent = m_pContainer, .zOrder = 0, .back = m_views.wayBack(type)}, [this] {
        if (!isRunning()) return;
        // The base version is called by name, because the override could open the info view again
        // instead of ending at the header bar.
        WarriorDelegate::closeInfoView(kWarriorNone);
        m_shown = kWarriorNone;
        showViewList();
    });
}

void Warrior::showInfoView(WarriorViewType type, WarriorCurInfo* hero, engine::Object* sender) {
    // Set before m_views.open, since its callback runs show, which compares the type with m_shown.
    m_shown = type;
    WarriorDelegate::showInfoView(type, hero, sender);
    bool shown = false;
    const bool made = m_views.open(type, hero, sender, [&](engine::Node* view) {
        shown = true;
        show(view, type);
    });
    if (!made) return closeInfoView(type);
    // With the training's result open as a popup, the container stays empty.
    if (!shown) {
        closeChildren();
        hideHeader();
        // Closing the previous view can run the callback given in show, which clears m_shown and
        // brings the bar back; hence the bar is hidden and the type set after closeChildren.
        m_shown = type;
    }
}

void Warrior::hideHeader() {
    UserInfoView* bar = UserInfoView::sharedUserInfoView();
    // The bar is shared, so it is taken out only when it sits in this container, and without
    // cleanup because showIn puts it back later.
    if (bar->getParent() == m_pContainer) bar->removeFromParentAndCleanup(false);
}

void Warrior::closeInfoView(WarriorViewType type) {
    // A skill or dress view opened from the hero's info returns there with the same record; opened
    // from elsewhere, it falls through to the header bar.
    if ((type == kSkillInfoView || type == kDressChangeView) && getPreviousViewType() == kWarriorInfo) {
        showInfoView(kWarriorInfo, getShownRecord(), nullptr);
        m_shown = getPreviousViewType();
        return;
    }
    showViewList();
    WarriorDelegate::closeInfoView(type);
    m_shown = kWarriorNone;
}
