/*
 * Drives the fighting screen: three targets to attack, refreshes, win rewards and the popup with a
 * fight's result. Taps go to SoulRoadModel, and its notifications come back to updataTarget,
 * updataView and showSoulRordFinish, so most methods here only send a request or redraw from the
 * model. A cell's attack ends in a SoulRoadResult popup, whose close button calls closeBattlePopup
 * to play the level and experience animations. The store and ranking layers open through the
 * owning SoulHunter, which is held weakly and checked before use.
 */
#include "scenes/game/soulRoad/SoulWayView.h"

#include "components/BaseTips.h"
#include "components/DMessageBox.h"
#include "components/LayoutWidget.h"
#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "components/gui/UIAnimate.h"
#include "engine/render/TextureCache.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/config/ConfigModel.h"
#include "model/drop/Drop.h"
#include "model/soulhunter/SoulHunterEvents.h"
#include "model/soulhunter/SoulHunterModel.h"
#include "model/soulroad/SoulRoadEvents.h"
#include "model/soulroad/SoulRoadModel.h"
#include "model/user/UserModel.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/soulHunter/SoulHunter.h"
#include "scenes/game/soulRoad/SoulHunterStore.h"
#include "scenes/game/soulRoad/SoulRoadRankView.h"
#include "utils/Lang.h"
#include "utils/TimeUtil.h"

using namespace soulRoad;

namespace {

// Nothing refers to this constant by name; constructing it ties the cell class to its widget name
// and layout path.
const LayoutWidget<soulHunterWayCell> kWidget{"soulHunterWayCell", "ui/ccb/soulHunter/soulHunterWayCell"};

constexpr unsigned kFreeRefreshes = 5;
constexpr unsigned kRefreshPrice = 10;
// The price grows by 10 with each win up to the cap: 3 wins cost 30, while 12 wins cost 100 and
// not 120.
constexpr unsigned kWinPrice = 10, kWinPriceCap = 100;

// Reaching the configured level is enough; it need not be exceeded.
bool roadIsOpen() { return player()->getUserLv() >= configUInt("SOULROAD_OPEN_LV"); }

engine::Sprite* iconOf(unsigned type, unsigned id) {
    switch (type) {
    case drop::kDropTypeItem: return resources()->getItemIcon40P(id);
    case drop::kDropTypeEquip: return resources()->getEquipIcon40P(id);
    // Souls and warriors share the same picture, looked up by the same id.
    case drop::kDropTypeSoul:
    case drop::kDropTypeWarrior: return resources()->getWarriorIcon50PForLottery(id);
    // Coins and points ignore the id passed in and take their picture from a configured item. A
    // type not listed gives a null sprite.
    case drop::kDropTypeCoin: return resources()->getItemIcon40P(configUInt("ITEM_COIN"));
    case drop::kDropTypePoint: return resources()->getItemIcon40P(configUInt("ITEM_POINT"));
    case drop::kDropTypeGundamFrag: return resources()->getGundamIcon40P(id);
    default: return nullptr;
    }
}

}  // namespace

void soulHunterWayCell::bind(LayoutBinder& layout) {
    layout.member("m_pUlv", m_pUlv);
    layout.member("m_pLv", m_pLv);
    layout.member("m_pName", m_pName);
    layout.member("m_pServer", m_pServer);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pOwn", m_pOwn);
    layout.member("m_pFight", m_pFight);
    layout.member("m_pFightButton", m_pFightButton);
    layout.menu("fightCallBack", &soulHunterWayCell::fightCallBack);
}

// Takes null for an empty place. The ids are copied out, so a later tap does not depend on the
// target object still being there.
void soulHunterWayCell::setData(SoulRoadTarget* target) {
    // An empty cell forgets whom it showed, so that its button can attack nobody.
    m_tid = target ? target->getID() : 0;
    m_uid = target ? target->getUId() : 0;
    m_site = target ? target->getSiteId() : 0;
    m_server = target ? target->getServerId() : 0;
    m_pFight->setVisible(target != nullptr);
    // A fight takes one of the day's hunts.
    m_pFightButton->setReady(models()->getSoulHunterModel()->getSoulHunterInfo()->getPower() > 0);
    m_pOwn->setVisible(target && target->getIsLocal());
    m_pContainer->removeAllChildren();
    if (!target) {
        // Resetting the head makes a picture still being decoded for the former target fail the
        // comparison below and stay out of the empty cell.
        m_head = 0;
        m_pContainer->removeAllChildren();
        for (engine::Label* label : {m_pUlv.get(), m_pLv.get(), m_pName.get(), m_pServer.get()}) label->setString("");
        return;
    }
    m_pUlv->setString(fmt::format("{}", target->getSlv()));
    m_pLv->setString(fmt::format("{}", target->getLV()));
    m_pName->setString(target->getName());
    m_pServer->setString(target->getServer());
    // The head comes once its picture has been decoded on a thread.
    const unsigned head = target->getLdid() != 0 ? target->getLdid() : target->getLid();
    // Remembered before the wait, because the cell may be given another target meanwhile. If head
    // 101 is asked for and then 205, the callback for 101 finds 205 here and draws nothing.
    m_head = head;
    resources()->preload(&ResourceManager::getWarriorIcon50PForLottery, head);
    engine::TextureCache::shared()->whenPreloaded({this, [this, head] {
                                                       if (m_head == head)
                                                           fillHolder(m_pContainer,
                                                                      resources()->getWarriorIcon50PForLottery(head));
                                                   }});
}

void soulHunterWayCell::fightCallBack() {
    // Only both ids being 0 means nobody; a target with just one of them set can still be
    // attacked.
    if (m_tid == 0 && m_uid == 0) return;
    // The hunts are read again at the tap, since the number may have changed since the cell was
    // filled.
    if (models()->getSoulHunterModel()->getSoulHunterInfo()->getPower() == 0)
        return BaseTips::sharedTips()->warning(localText("SoulHunterNotEnoughPower"));
    models()->getSoulRoadModel()->attack(m_tid, m_uid, m_site, m_server);
}

bool SoulWayView::init(SoulHunter* owner) {
    m_owner = owner;
    m_model = models()->getSoulRoadModel();
    if (!DLayer::init() || !addLayout("ui/ccb/soulHunter/soulHunter2")) return false;
    // The open and closed nodes stay hidden until updataView has synced data to choose between
    // them; the two animations wait for closeBattlePopup.
    showAll({m_pOpenNode, m_pCloseNode, m_pExpAin, m_pLvAin}, false);
    return true;
}

void SoulWayView::bind(LayoutBinder& layout) {
    layout.member("m_pLv", m_pLv);
    layout.member("m_pExp", m_pExp);
    layout.member("m_pMaxWin", m_pMaxWin);
    layout.member("m_pTime", m_pTime);
    layout.member("m_pWin", m_pWin);
    layout.member("m_pWinwin", m_pWinwin);
    layout.member("m_pWinsToGoText", m_pWinsToGoText);
    layout.member("m_pWinsNeededText", m_pWinsNeededText);
    layout.member("m_pWinRewardNum", m_pWinRewardNum);
    layout.member("m_pirceTxt", m_pirceTxt);
    layout.member("m_priceNode", m_priceNode);
    layout.member("m_pTimeNode", m_pTimeNode);
    layout.member("m_pRewarded", m_pRewarded);
    layout.member("m_pGet", m_pGet);
    layout.member("m_pTipsNode", m_pTipsNode);
    layout.member("m_pTipsNode1", m_pTipsNode1);
    layout.member("m_pOpenNode", m_pOpenNode);
    layout.member("m_pCloseNode", m_pCloseNode);
    layout.member("m_pOpenServerTime", m_pOpenServerTime);
    layout.member("m_pOpenTime", m_pOpenTime);
    layout.member("m_pFindBtn", m_pFindBtn);
    layout.members("m_pIcon{}", m_pIcon);
    layout.members("m_pItemNum{}", m_pItemNum);
    layout.members("m_pTarget{}", m_pTarget);
    layout.member("m_pLvAin", m_pLvAin);
    layout.member("m_pExpAin", m_pExpAin);
    layout.member("m_pAtm", m_pAtm);
    layout.menu("storeBtnCallBack", &SoulWayView::storeBtnCallBack);
    layout.menu("refreshCallBack", &SoulWayView::refreshCallBack);
    layout.menu("winCallBack", &SoulWayView::winCallBack);
    layout.menu("rewardItemCallBack", &SoulWayView::rewardItemCallBack);
    layout.menu("rankBtnCallBack", &SoulWayView::rankBtnCallBack);
}

void SoulWayView::onEnter() {
    DLayer::onEnter();
    observe(m_model, kSoulRoadTaegerDataRefresh, &SoulWayView::updataTarget, Refresh::now);
    observe(m_model, kSoulRoadDataRefresh, &SoulWayView::updataView, Refresh::now);
    observe(m_model, kSoulRoadMallDataFinish, &SoulWayView::showSoulRordFinish);
    // The hunts left decide whether the fight buttons are ready, so a change in the hunter model
    // redraws the targets as well.
    observe(models()->getSoulHunterModel(), kHunterUpdated, &SoulWayView::updataTarget);
    // Below the required level no data is requested on entering.
    if (roadIsOpen()) m_model->getSoulRoadData();
}

void SoulWayView::updataView() {
    // The road is asked for again when it opens.
    const unsigned now = serverTime();
    // Both times are unsigned, so they are subtracted only when the opening lies ahead: opening at
    // 1000 with now at 940 waits 60 seconds. Otherwise -1 is passed in place of a delay.
    dueOnServer({this, &SoulWayView::updataTime},
                m_model->getOpenTs() > now ? static_cast<float>(m_model->getOpenTs() - now) : -1);
    // The timer is set before this check, but nothing is drawn from a model that has not been
    // synced yet.
    if (!m_model->isSynced()) return;
    m_pAtm->setString(fmt::format("{}", m_model->getAtm()));
    m_pFindBtn->setEnabled(m_model->canfindWin());
    m_pOpenNode->setVisible(m_model->getOpen());
    m_pCloseNode->setVisible(!m_model->getOpen());
    m_pOpenServerTime->setVisible(m_model->isNotOpenByFourWeek());
    m_pOpenTime->setVisible(!m_model->isNotOpenByFourWeek());
    m_pLv->setString(fmt::format("{}", m_model->getLv()));
    m_pExp->setString(fmt::format("{}", m_model->getNeedExp()));
    m_pMaxWin->setString(fmt::format("{}", m_model->getTws()));
    // The count used is capped before subtracting, as the values are unsigned: 2 used leaves 3,
    // and 7 used gives 5 - 5 = 0 and does not wrap around.
    m_pTime->setString(fmt::format("{}", kFreeRefreshes - std::min(m_model->getRft(), kFreeRefreshes)));
    m_pWin->setString(fmt::format("{}", m_model->getCws()));
    SoulRoadWinReward* next = m_model->findNextReward();
    showAll({m_pWinwin, m_pWinRewardNum, m_pTipsNode}, next != nullptr);
    m_pTipsNode1->setVisible(next == nullptr);
    if (next) {
        // Relies on findNextReward giving a goal no lower than the wins so far, because the
        // difference is unsigned. A goal of 5 with 3 wins leaves 2 to go.
        const unsigned toGo = next->getNeedNum() - m_model->getTws();
        m_pWinwin->setString(fmt::format("{}", toGo));
        m_pWinsToGoText->setString(pluralText(localText("SoulRoadWinsToGo"), toGo));
        m_pWinRewardNum->setString(fmt::format("{}", next->getNeedNum()));
        m_pWinsNeededText->setString(pluralText(localText("SoulRoadWinsNeeded"), next->getNeedNum()));
    }
    upDataRewardView();
}

// The answer reaches updataView through kSoulRoadDataRefresh, and that sets the next timer.
void SoulWayView::updataTime(float) { m_model->getSoulRoadData(); }

// Draws one reward tier, whose rows are the separate items given for the same number of wins. An
// empty tier leaves the former icons and claim state untouched.
void SoulWayView::upDataRewardView() {
    const ArrayOf<SoulRoadWinReward> tier(m_model->findWinRewardByWinTime());
    if (tier.size() == 0) return;
    for (unsigned slot = 0; slot < m_pIcon.size(); ++slot) {
        m_pIcon[slot]->setVisible(false);
        m_pItemNum[slot]->setVisible(slot < tier.size());
        // A tier with fewer rows than there are icons leaves the remaining slots hidden.
        if (slot >= tier.size()) continue;
        SoulRoadWinReward* row = tier.at(slot);
        m_pIcon[slot]->setVisible(true);
        fillHolder(m_pIcon[slot], iconOf(row->getItemType(), row->getItemId()));
        m_pItemNum[slot]->setString(fmt::format("{}", row->getItemNum()));
    }
    // The first row speaks for the whole tier, here and in rewardItemCallBack.
    const unsigned need = tier.at(0)->getNeedNum();
    // The model's getWr is compared for equality, so the tier counts as claimed only when that
    // value is exactly its number of wins.
    const bool claimed = need == m_model->getWr();
    m_pRewarded->setVisible(claimed);
    m_pGet->setVisible(!claimed && m_model->getTws() >= need);
}

void SoulWayView::rewardItemCallBack() {
    const ArrayOf<SoulRoadWinReward> tier(m_model->findWinRewardByWinTime());
    // The visibility of m_pGet doubles as the permission to claim, as upDataRewardView shows it
    // only for a reached and unclaimed tier. Showing that node for another purpose would also
    // enable the request.
    if (!m_pGet->isVisible() || tier.size() == 0) return;
    m_model->soulRoadWinReward(tier.at(0)->getNeedNum());
}

void SoulWayView::winCallBack() {
    if (!m_model->canfindWin()) return;
    // Worked out once and captured by value, so the points tested after the answer match the price
    // shown in the message, even if the wins change meanwhile.
    const unsigned price = std::min(kWinPrice * m_model->getTws(), kWinPriceCap);
    DMessageBox::showMessageBox(localText("find%dWin%d", m_model->getTws(), price),
                                {this, [this, price](MessageType answer, DMessageBox*) {
                                     if (answer != kMessageTypeOk) return;
                                     if (prompts::hasPoints(price)) m_model->findWin();
                                 }});
}

void SoulWayView::refreshCallBack() {
    // The points are tested only once the free refreshes are used up: after 4 the next is still
    // free, after 5 it needs 10 points.
    if (m_model->getRft() >= kFreeRefreshes && !prompts::hasPoints(kRefreshPrice)) return;
    m_model->refreshTarget();
}

void SoulWayView::storeBtnCallBack() {
    // The callback below uses the owner without a check of its own, so a missing one has to be
    // caught here.
    if (!m_owner) return;
    m_store.open([this](SoulHunterStore& store) { m_owner->openPopup(&store); }, m_owner.get());
}

void SoulWayView::rankBtnCallBack() {
    if (!m_owner) return;
    m_rank.open([this](SoulRoadRankView& rank) { m_owner->openPopup(&rank); });
}

void SoulWayView::updataTarget() {
    const ArrayOf<SoulRoadTarget> targets(m_model->getTargets());
    // Only three targets have a place; any more are left out.
    for (unsigned index = 0; index < m_pTarget.size(); ++index) m_pTarget[index]->setData(targets.at(index));
    // Uses the same limit as refreshCallBack, so the price appears exactly when a refresh starts
    // to need points.
    const bool paid = m_model->getRft() >= kFreeRefreshes;
    m_priceNode->setVisible(paid);
    m_pTimeNode->setVisible(!paid);
}

void SoulWayView::showSoulRordFinish() {
    if (!m_owner) return;
    // The casts give both branches one type; two pointers to different derived classes have no
    // common type in a conditional expression.
    SoulRoadResult* popup = m_model->getIsWin() ? static_cast<SoulRoadResult*>(SoulRoadSuccess::create())
                                                : static_cast<SoulRoadResult*>(SoulRoadFail::create());
    if (!popup) return logRefusedView(typeid(SoulRoadResult));
    // Set before the popup opens, so that closing it can report back to closeBattlePopup.
    popup->setDelegate(this);
    popup->setData(m_model->getAddExp(), m_model->getAddScore());
    m_owner->openPopup(popup);
}

// Called by the result popup when it closes, so the animations play once the result has been seen.
void SoulWayView::closeBattlePopup() {
    // A level of 0 means none has been recorded, so the level is then only stored. With 4 recorded
    // and 5 in the model the animation plays.
    if (m_level != 0 && m_level != m_model->getLv()) {
        m_pLvAin->setVisible(true);
        m_pLvAin->playAtIndex(0);
    }
    // Recorded after the comparison; storing it earlier would make the two levels equal and the
    // animation would not play.
    m_level = m_model->getLv();
    if (m_model->getAddExp() != 0) {
        m_pExpAin->setVisible(true);
        m_pExpAin->playAtIndex(0);
    }
}

// Shared set-up for the success and fail popups, which differ in their layout and in how they
// print experience.
bool SoulRoadResult::initResult(const std::string& layout, bool signedExp) {
    m_signedExp = signedExp;
    if (!DLayer::init() || !addLayout(layout)) return false;
    // The button is bound by addLayout, so its callback can only be set afterwards.
    m_pBackButton->getButton()->setCallback({this, [this](engine::MenuItem*) { closeCallBack(); }});
    return true;
}

void SoulRoadResult::bind(LayoutBinder& layout) {
    layout.member("m_pBackButton", m_pBackButton);
    layout.member("m_pExpBMF", m_pExpBMF);
    layout.member("m_pSorceBMF", m_pSorceBMF);
    layout.member("m_pTips1", m_pTips1);
    layout.member("m_pTips2", m_pTips2);
}

void SoulRoadResult::setData(int addExp, int addScore) {
    // Just one of the two tips shows, depending on whether the fight changed the experience.
    m_pTips1->setVisible(addExp == 0);
    m_pTips2->setVisible(addExp != 0);
    m_pSorceBMF->setString(fmt::format("{}", static_cast<unsigned>(addScore)));
    // A popup that may show a loss needs m_signedExp: -5 is then printed as -5, while the unsigned
    // form would turn it into a huge number.
    m_pExpBMF->setString(m_signedExp ? fmt::format("{}", addExp) : fmt::format("{}", static_cast<unsigned>(addExp)));
}

void SoulRoadResult::closeCallBack() {
    // Removal may drop the last reference, so the popup is held until the method returns.
    RefPtr<SoulRoadResult> hold(this);
    // The delegate is told while the popup is still in place, and a popup without a delegate
    // simply closes.
    if (m_delegate) m_delegate->closeBattlePopup();
    removeFromParent();
}
