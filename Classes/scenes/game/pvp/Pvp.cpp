/*
 * Runs the arena screen: it hosts the three tabs, shows the player's figures above them and sends
 * the challenges that the tabs and rows ask for. On entry it builds the tabs, asks the model for
 * the ladder and observes it, and the model's events then refresh the figures. On exit the tabs
 * are dropped again. A challenge first passes the check for remaining attempts and is then sent to
 * the boss, the robot or a ranked player, with errors going to the model.
 */
#include "scenes/game/pvp/Pvp.h"

#include "components/BaseTips.h"
#include "components/DTabView.h"
#include "components/SubView.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/pvp/PvpEvents.h"
#include "model/pvp/PvpModel.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"
#include "scenes/game/inventory/AwardInfoLayer.h"
#include "scenes/game/pvp/PvpExchangeView.h"
#include "scenes/game/pvp/PvpTopRankView.h"
#include "scenes/game/pvp/PvpView.h"
#include "scenes/game/pvp/RivalLineUp.h"
#include "utils/Lang.h"

namespace {

const engine::Rect kTabArea{0, 153, 640, 690};
constexpr float kTabMargin = 240;
constexpr int kZInfo = 1;

// A tab whose layout or pictures are damaged is refused by name; the other tabs stay.
template <class Tab>
Tab* made(PvpDelegate* delegate) {
    Tab* tab = Tab::create(delegate);
    if (!tab) logRefusedView(typeid(Tab));
    return tab;
}

}  // namespace

bool Pvp::init(NavigationDelegate*) {
    m_model = models()->getPvpModel();
    if (!DLayer::init() || !addLayout("ui/ccb/pvp/pvp")) return false;
    m_overlay = DLayer::create();
    addChild(m_overlay);
    m_infoLayer = AwardInfoLayer::create();
    // The detail layer sits above the overlay that holds the tabs, so an opened detail covers
    // them.
    addChild(m_infoLayer, kZInfo);
    setContainer(m_overlay);
    return true;
}

std::vector<std::string> Pvp::layoutsAhead() const {
    return {"ui/ccb/pvp/pvp",     "ui/ccb/pvp/pvpFight", "ui/ccb/pvp/pvpPlayerCell", "ui/ccb/pvp/pvpRankNo1Cell",
            "ui/ccb/pvp/pvpCell", "ui/ccb/pvp/pvpBoss",  "ui/ccb/pvp/pvpRobot"};
}

void Pvp::bind(LayoutBinder& layout) {
    layout.member("m_pPoint", m_pPoint);
    layout.member("m_pRemainChTimes", m_pRemainChTimes);
    layout.member("m_pPointGrow", m_pPointGrow);
    layout.menu("onBack", {this, [this] { pressBackKey(this); }});
}

void Pvp::onEnter() {
    // The tabs are in place before the request is made, so they exist by the time its reply
    // arrives.
    createView();
    m_model->getInitInfo();
    // Both observers refresh at once as well as on the event, so figures that the model already
    // has appear without waiting for the reply.
    observe(m_model, kUpdateInit, &Pvp::updateView, Refresh::now);
    observe(m_model, kUpdatePvpInfo, &Pvp::updateView, Refresh::now);
    DLayer::onEnter();
}

void Pvp::onExit() {
    DLayer::onExit();
    // Removing the children and resetting the member releases both of the screen's holds on the
    // tabs.
    m_overlay->removeAllChildren();
    m_tabs.reset();
}

// New tabs each time, so that each shows the ladder of the reply that this entry asks for.
void Pvp::createView() {
    m_overlay->removeAllChildren();
    m_tabs = DTabView::create(kTabArea, kTabMargin);
    m_tabs->addTabWithFontImg(made<PvpView>(this), "ui/common/font_sheet_lunjian.png");
    m_tabs->addTabWithFontImg(made<PvpTopRankView>(this), "ui/common/font_sheet_qianshi.png");
    m_tabs->addTabWithFontImg(made<PvpExchangeView>(this), "ui/common/font_sheet_lingjiang.png");
    m_overlay->addChild(m_tabs);
}

void Pvp::updateView() {
    // The immediate refresh on entry can come before the first reply, when there are no figures to
    // show yet.
    if (!m_model->isSynced()) return;
    pvp::ChallengeInfo* challenge = m_model->getChallengeInfo();
    m_pPoint->setString(fmt::format("{}", challenge->getPoint()));
    m_pRemainChTimes->setString(fmt::format("{}", challenge->getRemainChallengeTimes()));
    m_pPointGrow->setString(fmt::format("{}", challenge->getPointGrow()));
}

void Pvp::showInfoView(InventoryType type, item::ItemInfo* item, engine::Object* sender) {
    GundamDelegate::showInfoView(type, item, sender);
    m_infoLayer->showItem(item, this);
}

void Pvp::closeInfoView(InventoryType type) {
    GundamDelegate::closeInfoView(type);
    m_infoLayer->close();
}

void Pvp::showOtherFormation(otherFormation::FormationInfo* info) { showRivalLineUp(this, this, info); }

void Pvp::onPopupClose(DPopup*) { setVisible(true); }

bool Pvp::hasChallenges() const {
    if (m_model->getChallengeInfo()->getRemainChallengeTimes() != 0) return true;
    UserModel* users = models()->getUserModel();
    // Level 0 is treated as level 1, so the search for a better level starts at 2 for such a
    // player.
    const unsigned level = std::max<unsigned>(player()->getVipLevel(), 1);
    const user::VipInfo* own = users->getVipInfoByVipLevel(level);
    // A level that the VIP table lacks allows none.
    const int allowed = own ? own->getPvpMax() : 0;
    // Finds the lowest higher level that allows more challenges than the player's own. If level 2
    // allows 5, level 3 also 5 and level 4 allows 10, a level 2 player is told of level 4. Levels
    // missing from the table are skipped.
    for (unsigned higher = level + 1; higher <= users->getMaxVipLevel(); ++higher) {
        const user::VipInfo* vip = users->getVipInfoByVipLevel(higher);
        if (vip && vip->getPvpMax() > allowed) {
            globalEvents()->postNotification(kNotEnoughVipLevel,
                                             engine::String::create(localText("PVP_NEED_VIP%d", higher)));
            return false;
        }
    }
    // Reached when no higher level would allow more, so the plain warning is shown instead of the
    // VIP prompt.
    BaseTips::sharedTips()->warning(localText("PvpNotEnoughChTimes"));
    return false;
}

void Pvp::willChallenge(pvp::ChTargetInfo* target, bool isBoss, bool isRobot) {
    // This check comes before the split, so the boss and the robot also need a challenge left; the
    // boss has a further limit of its own.
    if (!hasChallenges()) return;
    pvp::ChallengeInfo* challenge = m_model->getChallengeInfo();
    const ReplyCallback onError{m_model, &PvpModel::handleError};
    if (isBoss) {
        if (challenge->getRemainBossTimes() == 0) {
            return BaseTips::sharedTips()->warning(localText("PvpNotEnoughBossTimes"));
        }
        return httpClient()->chPvpBoss(challenge->getRank(), onError);
    }
    if (isRobot) return httpClient()->chPvpNPC(challenge->getRank(), onError);
    // Only a ranked player needs a target; the boss and the robot have returned by now and may
    // come with null.
    if (!target) return;
    // Both ranks go along: the target's as its row showed it, and the player's own from the model.
    httpClient()->chPvpTarget(target->getUserId(), target->getRank(), challenge->getRank(), onError);
}
