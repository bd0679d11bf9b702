/*
 * Runs the tower screen: a page that follows the state of the climb, and at most one popup page on
 * a shade above it. Model updates reach NotificationUpdate, which picks the page from the round's
 * status and passes it to NavigateTo, the same route the buttons and child pages take. NavigateTo
 * records the page and the popup separately, closes what is open and builds the new node. Pages
 * get the tower as their delegate and steer it through that.
 */
#include "scenes/game/tower/Tower.h"

#include "components/BackKeyInterface.h"
#include "components/BaseTips.h"
#include "components/SubView.h"
#include "engine/scene/LayerColor.h"
#include "model/DataManager.h"
#include "model/RequestEvents.h"
#include "model/tower/TowerEvents.h"
#include "model/tower/TowerModel.h"
#include "network/HttpClient.h"
#include "scenes/game/pvp/RivalLineUp.h"
#include "scenes/game/tower/TowerClimb.h"
#include "scenes/game/tower/TowerHome.h"
#include "scenes/game/tower/TowerPopups.h"
#include "utils/TimeUtil.h"

using namespace tower;

namespace {

// The shade of each popup page: the ranking's is a deep blue, the others black.
engine::Color4B shadeOf(NavigationType type) {
    return type == kTowerRank ? engine::Color4B{3, 55, 81, 160} : engine::Color4B{0, 0, 0, 180};
}

// Relies on the order of NavigationType: pages that live in m_pNode come up to kTowerContinue, and
// popups come after it.
bool isPopup(NavigationType type) { return type > kTowerContinue; }

// A page whose layout or pictures are damaged is refused by name, and the screen stays as it was.
template <class Page>
engine::Node* made() {
    Page* page = Page::create();
    if (!page) logRefusedView(typeid(Page));
    return page;
}

}  // namespace

bool Tower::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/tower/Tower")) return false;
    m_model = models()->getTowerModel();
    observeAlways(globalEvents(), kTheRoundEnded, &Tower::theRoundEnd);
    setContainer(this);
    return true;
}

std::vector<std::string> Tower::layoutsAhead() const {
    return {"ui/ccb/tower/Tower",
            "ui/ccb/tower/TowerHome",
            "ui/ccb/tower/TowerDifficulty",
            "ui/ccb/tower/TowerChooseBuff",
            "ui/ccb/tower/TowerContinue",
            "ui/ccb/tower/TowerFailed",
            "ui/ccb/tower/TowerRank",
            "ui/ccb/tower/TowerRankCell",
            "ui/ccb/tower/TowerInteralRank",
            "ui/ccb/tower/TowerInteralRankCell"};
}

void Tower::bind(LayoutBinder& layout) {
    layout.member("m_btnTowerRank", m_btnTowerRank);
    layout.member("m_pNode", m_pNode);
    layout.member("m_pInteral", m_pInteral);
    layout.menu("onTouchTowerRank", {this, [this] { NavigateTo(kTowerRank); }});
    layout.menu("onTouchTowerInteral", {this, [this] { NavigateTo(kTowerPointsShop); }});
    layout.menu("onBack", {this, [this] { pressBackKey(this); }});
}

void Tower::onEnter() {
    if (!m_model->isSynced()) httpClient()->towerGet();
    observe(m_model, kUpdateTowerInfo, &Tower::NotificationUpdate, Refresh::now);
    DLayer::onEnter();
}

void Tower::onExit() {
    DLayer::onExit();
    ClosePopup();
    NavigateTo(kTowerNavNone);
}

void Tower::NotificationUpdate() {
    // Every update sets the daily refresh anew. With 3600 seconds left in the day the delay is
    // 3601, so it falls after the change of day rather than on it.
    scheduleOnceOnServer({this, &Tower::forceUpdate},
                         static_cast<float>(TimeUtil::getTimeDiffToTomorrow(serverTime()) + 1));
    TowerInfo* climb = m_model->getTowerInfo();
    m_pInteral->setString(fmt::format("{}", climb->points));
    // The points label is already up to date here. Leaving now keeps the shop open while its
    // purchases change the points, since moving to another page would close it.
    if (getPopup() == kTowerPointsShop) return;
    switch (climb->rstatus) {
    case 1: return NavigateTo(m_model->IsNeedChooseBuf() ? kTowerChooseBuff : kTowerDifficulty);
    case 3: return NavigateTo(kTowerContinue);
    default: return NavigateTo(kTowerHome);
    }
}

void Tower::forceUpdate(float) {
    // The model is reset locally first, and the server is then asked for the new day's state.
    m_model->dailyReset();
    httpClient()->towerGet();
}

void Tower::theRoundEnd(engine::Object* text) {
    // A payload that is not a string gives no tip, but the round is still reset.
    if (auto* tip = dynamic_cast<engine::String*>(text)) BaseTips::sharedTips()->alert(tip->getCString());
    NavigateTo(kTowerHome);
    m_model->reset();
    httpClient()->towerGet();
}

engine::Node* Tower::createPage(NavigationType type) const {
    switch (type) {
    case kTowerHome: return made<TowerHome>();
    case kTowerDifficulty: return made<TowerDifficulty>();
    case kTowerChooseBuff: return made<TowerChooseBuff>();
    case kTowerContinue: return made<TowerContinue>();
    case kTowerRank: return made<TowerRank>();
    case kTowerReward: return made<TowerReward>();
    case kTowerFailed: return made<TowerFailed>();
    case kTowerPointsShop: return made<TowerInteral>();
    default: return nullptr;
    }
}

void Tower::NavigateTo(NavigationType type) {
    // A value outside the range from the home page to the points shop leads home.
    const NavigationType t = type >= kTowerHome && type <= kTowerPointsShop ? type : kTowerHome;
    // Asking for what already shows does nothing, not even closing a popup. If the ranking is open
    // over the home page and an update asks for home again, the ranking stays; an update that asks
    // for the difficulty page closes it.
    if (t == getPopup() || t == m_page) return;
    if (isPopup(t)) {
        m_popup = t;
    } else {
        m_page = t;
    }
    closeChildren();
    // Closing needs no page of its own, as closeChildren has just done the work.
    if (t == kTowerClosePopup) return;
    engine::Node* page = createPage(t);
    auto* child = dynamic_cast<TowerChildDelegate*>(page);
    // A null page also ends here, because the cast of a null pointer gives null.
    if (!child) return;
    // The delegate is set before the page joins the scene, so the page can already use it when it
    // enters.
    child->SetDelegate(this);
    if (!isPopup(t)) {
        m_pNode->removeAllChildren();
        m_pNode->addChild(page);
        return;
    }
    // A failed climb is asked for again once its page closes, by whatever route, while the tower shows.
    if (auto* failed = dynamic_cast<TowerFailed*>(page)) {
        // The weak reference lets the callback outlive the tower without keeping it alive.
        failed->whenClosed([tower = WeakRef<Tower>(this)] {
            if (tower && tower->isRunning()) httpClient()->towerGet();
        });
    }
    engine::LayerColor* shade = engine::LayerColor::create(shadeOf(t));
    shade->addChild(page);
    // The shade, not the page, is the open child: getPopup asks whether it is still open, and
    // ClosePopup closes it together with the page on it.
    m_shade = shade;
    openChild(shade, {.zOrder = 0});
}

void Tower::ClosePopup() { closeChild(m_shade.get()); }

void Tower::showOtherFormation(otherFormation::FormationInfo* info) { showRivalLineUp(this, this, info); }

void Tower::onPopupClose(DPopup*) { setVisible(true); }
