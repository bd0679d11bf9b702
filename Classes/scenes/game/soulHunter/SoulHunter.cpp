/*
 * Hosts the hunting page and the road page in one tab view, and is the parent of the popups they
 * open. init prepares the layout, the timer and the observer, and the first onEnter schedules
 * addTabs, which builds the tabs. From then on SelectTabAtIndex decides whether the road may be
 * shown. The times label is not set from a request directly: update asks the server, and the
 * model's event redraws the label.
 */
#include "scenes/game/soulHunter/SoulHunter.h"

#include "components/BackKeyInterface.h"
#include "components/BaseTips.h"
#include "components/ResourceManager.h"
#include "components/SubView.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/soulhunter/SoulHunterModel.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"
#include "scenes/game/pvp/PvpAwardLook.h"
#include "scenes/game/soulHunter/SoulHunterView.h"
#include "scenes/game/soulRoad/SoulWayView.h"
#include "utils/Lang.h"

namespace {

const engine::Rect kTabArea{0, 150, 640, 693};
constexpr float kRefreshSeconds = 600;
// Popups and the container for details are children of the same screen, so the higher order keeps
// a detail above the popup that opened it.
constexpr int kZPopups = 1, kZDetails = 2;
constexpr unsigned kRoadTab = 1;

}  // namespace

bool SoulHunter::init(NavigationDelegate*) {
    m_model = models()->getSoulHunterModel();
    if (!DLayer::init() || !addLayout("ui/ccb/soulHunter/soulHunter")) return false;
    auto* details = engine::Node::create();
    addChild(details, kZDetails);
    setContainer(details);
    setBackKeyCloses(BackKey::all);
    // The hunt times are asked for again every ten minutes while the screen is shown, and never once it is gone.
    scheduleOnServer({this, &SoulHunter::update}, kRefreshSeconds);
    observe(m_model, kHunterUpdated, &SoulHunter::updateTimesView, Refresh::now);
    return true;
}

// The layouts of the first opening; each popup reads its own when it opens.
std::vector<std::string> SoulHunter::layoutsAhead() const {
    return {"ui/ccb/soulHunter/soulHunter",        "ui/ccb/soulHunter/soulHunter2",
            "ui/ccb/soulHunter/soulHunterWayCell", "ui/ccb/soulHunter/soulHunterView",
            "ui/ccb/soulHunter/soulHunterPage",    "ui/ccb/soulHunter/soulHunterWarrior"};
}

void SoulHunter::readAhead() { resources()->preloadUIAnimates({"soul"}); }

void SoulHunter::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pRemainChTimes", m_pRemainChTimes);
    layout.menu("onBack", {this, [this] { pressBackKey(this); }});
}

// Reaching the configured level is enough, as an equal level counts as open.
bool SoulHunter::roadIsOpen() const { return player()->getUserLv() >= configUInt("SOULROAD_OPEN_LV"); }

void SoulHunter::onEnter() {
    DLayer::onEnter();
    // The tabs come a frame after the screen, so that their pictures have begun to decode.
    if (std::exchange(m_firstEntry, false)) scheduleOnceOnServer({this, &SoulHunter::addTabs}, 0);
    // Asks at once on each entry, instead of leaving old times until the timer next fires.
    update(0);
}

void SoulHunter::addTabs(float) {
    m_hunterView = SoulHunterView::create(this);
    m_wayPage = engine::Node::create();
    m_tabs = DTabView::create(kTabArea, 0);
    m_tabs->setTopMenuisLeftAlignment(false);
    // Set before a tab is chosen, because the road page stays an empty node until SelectTabAtIndex
    // fills it.
    m_tabs->setDelegate(this);
    // The order of adding gives the indexes: hunting is 0 and the road is 1, which kRoadTab relies
    // on.
    if (m_hunterView) m_tabs->addTabWithFontImg(m_hunterView, "ui/soulHunter/title_shouhun.png");
    m_tabs->addTabWithFontImg(m_wayPage, "ui/soulHunter/title_hundao.png");
    if (!m_hunterView) {
        m_pContainer->addChild(m_tabs);
        return logRefusedView(typeid(SoulHunter));
    }
    m_tabs->setTabGray(!roadIsOpen(), kRoadTab);
    // Chosen before the tabs go on stage, so that only the page shown enters.
    m_tabs->selectedTab(roadIsOpen() ? kRoadTab : 0);
    m_pContainer->addChild(m_tabs);
}

void SoulHunter::update(float) { httpClient()->huntGet(); }

void SoulHunter::updateTimesView() {
    soulhunter::SoulHunterInfo* hunt = m_model->getSoulHunterInfo();
    m_pRemainChTimes->setString(fmt::format("{}/{}", hunt->getPower(), hunt->getMaxPower()));
}

void SoulHunter::SelectTabAtIndex(DTabView*, unsigned index) {
    // The hunting page is already built and needs nothing here. m_tabs is null until addTabs has
    // run.
    if (index != kRoadTab || !m_tabs) return;
    if (!roadIsOpen()) {
        BaseTips::sharedTips()->warning(localText("soulRoadOpen"));
        return m_tabs->selectedTab(0);
    }
    const bool shown = m_way.open(
        [this](SoulWayView& view) {
            // A view kept from an earlier showing already hangs in the page and must not be added
            // twice.
            if (!view.getParent()) m_wayPage->addChild(&view);
        },
        this);
    // If the road could not be shown, the player goes back to the first tab rather than facing an
    // empty page.
    if (!shown) m_tabs->selectedTab(0);
}

void SoulHunter::openPopup(engine::Node* popup) { openChild(popup, {.zOrder = kZPopups}); }

void SoulHunter::showAward(unsigned type, unsigned id) { viewPvpAward(this, type, id); }
