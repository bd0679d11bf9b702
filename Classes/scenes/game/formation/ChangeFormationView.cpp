/*
 * Builds the editor's three pages, hands one of two lists to the page on show, and passes list
 * touches and state queries on to that page. A tab chosen by code goes through setSelectTab, which
 * lets the tab view accept or refuse it and calls setChangeType only on success;
 * ChangeFormationPage::enter reaches setChangeType as well. m_type decides which page answers, so
 * it has to follow the tab on show. Model updates touch only the total power here.
 */
#include "scenes/game/formation/ChangeFormationView.h"

#include "components/BaseTips.h"
#include "engine/render/TextureCache.h"
#include "model/DataManager.h"
#include "model/formation/FormationEvents.h"
#include "model/formation/FormationModel.h"
#include "model/gundam/GundamEngineerFModel.h"
#include "model/gundam/GundamEvents.h"
#include "model/gundam/GundamModel.h"
#include "model/navigation/NavigationModel.h"
#include "model/warrior/WarriorModel.h"
#include "scenes/game/common/gui/WarriorHeadMid.h"
#include "scenes/game/formation/ChangeFormationList.h"
#include "scenes/game/formation/EngineerSlot.h"
#include "scenes/game/formation/GundamChangeFormationView.h"
#include "scenes/game/formation/GundamEngineerChangeFView.h"
#include "scenes/game/formation/WarriorChangeFormationView.h"
#include "utils/Lang.h"

namespace {

constexpr engine::Rect kTabs{0, 0, 640, 851};
// init raises the tabs by what the layout's height has beyond kDesignHeight: a height of 1136
// gives 176, and 960 or less gives 0.
constexpr float kTabMargin = 268, kDesignHeight = 960;
constexpr engine::Size kTabSize{124, 61};  // the three fit beside the power
constexpr const char* kCaptions[] = {"ui/common/font_sheet_disciple.png", "ui/common/font_sheet_drive.png",
                                     "ui/common/font_sheet_gundam.png"};

// May be null, and both callers test for that before they ask about the lock.
navigation::NavigationNode* gundamNode() {
    return models()->getNavigationModel()->getNavigationNodeByNavType(navigation::kNavGundam);
}

}  // namespace

bool ChangeFormationView::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/formation/changeFormation")) return false;
    m_tabs = DTabView::create(kTabs, kTabMargin);
    if (!m_tabs) return false;
    m_tabs->setDelegate(this);
    m_tabs->setTabSize(kTabSize);
    // A tall screen keeps the tabs under its top.
    m_tabs->setPositionY(std::max(getChildren().front()->getContentSize().height - kDesignHeight, 0.0f));
    // Two lists serve three pages, since the hero and engineer tabs both pick from m_heroes. They
    // must exist before setSelectTab below hands one of them to a page.
    m_heroes = ChangeFormationListView::create(ChangeFormationListView::kHeroes, this);
    m_gundams = ChangeFormationListView::create(ChangeFormationListView::kGundams, this);
    // The order is a contract: page() uses a FormationChangeType as the index here, the tab view
    // uses the same number for its tabs, and kCaptions is read in step with it.
    m_pages = {WarriorChangeFormationView::create(), GundamEngineerChangeFView::create(),
               GundamChangeFormationView::create()};
    for (unsigned i = 0; i < m_pages.size(); ++i) {
        if (!m_pages[i]) return false;
        m_pages[i]->setDelegate(this);
        m_tabs->addTabWithFontImg(m_pages[i], kCaptions[i]);
    }
    addChild(m_tabs);
    setSelectTab(kFormationChangeHeroes);
    const navigation::NavigationNode* node = gundamNode();
    // The engineer and gundam tabs hang on the one gundam node, so they turn gray together.
    for (unsigned tab : {1u, 2u}) m_tabs->setTabGray(!node || !node->isUnlocked(), tab);
    return true;
}

void ChangeFormationView::preloadPictures() {
    engine::TextureCache::shared()->preloadImages({std::begin(kCaptions), std::end(kCaptions)});
    FormationModel* lineUp = models()->getFormationModel();
    for (unsigned i = 0; i < lineUp->getUnlockedPositionsCount(); ++i) {
        const formation::PositionInfo* position = lineUp->getUnlockedPositionInfoByIndex(i);
        if (position)
            WarriorHeadMid::preloadPictures(models()->getWarriorModel()->getWarriorCurInfoByWID(position->wid));
    }
    GundamEngineerFItem::preloadPictures();
    ChangeFormationListView::preloadPictures(ChangeFormationListView::kHeroes);
    ChangeFormationListView::preloadPictures(ChangeFormationListView::kGundams);
}

std::vector<std::string> ChangeFormationView::layoutsAhead() const { return {kLayouts.begin(), kLayouts.end()}; }

void ChangeFormationView::bind(LayoutBinder& layout) { layout.member("m_pTotalPrice", m_pTotalPrice); }

void ChangeFormationView::onEnter() {
    DLayer::onEnter();
    observe(models()->getFormationModel(), kUpdateFormation, &ChangeFormationView::updateView, Refresh::now);
    observe(models()->getGundamEFModel(), kGundamEFormationUpdate, &ChangeFormationView::updateView);
    observe(models()->getGundamModel(), kGundamEquipedUpdate, &ChangeFormationView::updateView);
}

bool ChangeFormationView::SelectTabAtIndexBegin(DTabView*, unsigned index) {
    if (index == kFormationChangeHeroes) return true;
    const navigation::NavigationNode* node = gundamNode();
    if (!node || node->isUnlocked()) return true;
    tips()->alert(localText("NavIsLock%d", node->getUnlockLevel()));
    return false;
}

void ChangeFormationView::setSelectTab(FormationChangeType type) {
    m_tabs->selectedTab(unsigned(type));
    // The index is read back because the tab view may refuse the tab. If heroes (0) is on show and
    // the gundam tab (2) is refused, the index stays 0 and the list stays with the hero page.
    if (m_tabs->getSelectedIndex() == unsigned(type)) setChangeType(type);
}

// Calling this again for the tab on show does no harm to the list: the page detaches it and adds
// it back.
void ChangeFormationView::setChangeType(FormationChangeType type) {
    m_type = type;
    if (ChangeFormationPage* shown = page(type))
        shown->setChangeFormationListView(type == kFormationChangeGundam ? m_gundams : m_heroes);
}

ChangeFormationPage* ChangeFormationView::page(FormationChangeType type) const {
    // The type is compared as unsigned, so a negative value becomes a huge one and gives null,
    // just as one past the last page does.
    return unsigned(type) < m_pages.size() ? m_pages[type].get() : nullptr;
}

FormationChangeStatus ChangeFormationView::getChangeStatus() const {
    const ChangeFormationPage* shown = page(m_type);
    return shown ? shown->getChangeStatus() : kFormationChangeNone;
}

unsigned ChangeFormationView::getSelectedId() const {
    const ChangeFormationPage* shown = page(m_type);
    return shown ? shown->getSelectedId() : 0;
}

void ChangeFormationView::touchChangeListViewCell(ChangeFormationListViewCell* cell) {
    if (ChangeFormationPage* shown = page(m_type)) shown->touchChangeListViewCell(cell);
}

void ChangeFormationView::updateView() {
    m_pTotalPrice->setString(std::to_string(models()->getFormationModel()->getFormationTotalForce()));
}
