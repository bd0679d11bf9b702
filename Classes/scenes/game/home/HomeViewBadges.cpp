// The home screen's side buttons, which follow the models while the screen is on stage.
#include "model/DataManager.h"
#include "model/activeness/ActivenessEvents.h"
#include "model/activeness/ActivenessModel.h"
#include "model/config/ConfigModel.h"
#include "model/item/ItemEvents.h"
#include "model/item/ItemModel.h"
#include "model/lottery/LotteryModel.h"
#include "model/prize/PrizeEvents.h"
#include "model/prize/PrizeModel.h"
#include "model/title/TitleEvents.h"
#include "model/title/TitleModel.h"
#include "model/user/UserEvents.h"
#include "model/user/UserModel.h"
#include "scenes/game/home/HomeView.h"

namespace {

constexpr const char* kDiscountCards[] = {"ITEM_DISCOUNT7", "ITEM_DISCOUNT8", "ITEM_DISCOUNT9"};

// The setting holds the item's id. Having no stack and having an empty one both count as not
// owning it.
bool ownsItem(const char* setting) {
    const item::ItemInfo* stack = models()->getItemModel()->getItemInfoByID(configUInt(setting));
    return stack && stack->getNum() > 0;
}

// Places visible nodes one below another from y down, each taking its own height. With heights 60,
// 50 and 40, the middle one hidden and y at 0, the first lands at 0 and the third at -60; the
// hidden one stays where it was.
template <class Nodes>
void stackDownwards(const Nodes& nodes, float y) {
    for (engine::Node* node : nodes) {
        if (!node->isVisible()) continue;
        node->setPositionY(y);
        y -= node->getContentSize().height;
    }
}

}  // namespace

// Each badge is brought up to date now and whenever the screen comes back from a battle or a feature.
void HomeView::observeBadges() {
    observe(models()->getActivenessModel(), kUpdateActiveness, &HomeView::onActivenessUpdate, Refresh::now);
    observe(player(), kUpdateUseinfo, &HomeView::onUpdateUserInfo, Refresh::now);
    observe(models()->getPrizeModel(), kPrizeInit, &HomeView::onPrizeUpdate, Refresh::now);
    // Shares its handler with kPrizeInit, so a second immediate refresh would only repeat the
    // work.
    observe(models()->getPrizeModel(), kPrizeUpdate, &HomeView::onPrizeUpdate);
    observe(models()->getUserModel(), kGetPrivileges, &HomeView::updatePrivileges, Refresh::now);
    observe(models()->getTitleModel(), kTitleInfoUpdate, &HomeView::updateTitle, Refresh::now);
    observe(models()->getItemModel(), kUpdateItemList, &HomeView::updateDiscountInfo, Refresh::now);
}

void HomeView::onEnter() {
    // No observer covers the lottery badge, so it is worked out anew each time the screen enters
    // the stage.
    showLotteryDing();
    DLayer::onEnter();
}

void HomeView::onActivenessUpdate() {
    const ActivenessModel* activeness = models()->getActivenessModel();
    m_pActivenessDing->setVisible(activeness->hasAwardDrawable());
    m_pActiveness->setString(std::to_string(activeness->getPoint()));
}

// Lit only from draws that the server has reported.
void HomeView::showLotteryDing(float) {
    const LotteryModel* lottery = models()->getLotteryModel();
    // Before the model is synced the wait counts as -1, which neither lights the badge nor starts
    // a timer. A wait of 0 lights it; a wait of 45 keeps it dark and runs this method again 45
    // seconds later.
    const int wait = lottery->isSynced() ? lottery->getMinCD() : -1;
    m_pLotteryDing->setVisible(wait == 0);
    if (wait > 0) scheduleOnceOnServer({this, &HomeView::showLotteryDing}, float(wait));
}

void HomeView::onPrizeUpdate() {
    PrizeModel* prizes = models()->getPrizeModel();
    m_pNodeXuenv->setVisible(!prizes->isXueNvDrawn());
    m_pGetaward->setVisible(!prizes->isDone());
    const unsigned ready = prizes->getQualifiedNum();
    m_pRemindContainer->setVisible(ready > 0);
    m_pQualifiedPrizeNum->setString(std::to_string(ready));
    // Visibility has just changed, so the columns are stacked again; the recharge and discount
    // handlers end the same way.
    layout();
}

void HomeView::updateTitle() {
    const int waiting = models()->getTitleModel()->getRemainNum();
    m_pTitleNumContainer->setVisible(waiting != 0);
    m_pTitleNum->setString(std::to_string(waiting));
}

void HomeView::updatePrivileges() {
    const ArrayOf<user::Privilege> enabled;
    models()->getUserModel()->getPrivileges(enabled);
    m_pPrivileges->setVisible(!enabled.empty());
}

void HomeView::onUpdateUserInfo() {
    m_pReCharge->setVisible(!player()->getCharged());
    layout();
}

void HomeView::updateDiscountInfo() {
    // One owned card of the three is enough to show the button.
    m_pDiscount->setVisible(std::ranges::any_of(kDiscountCards, ownsItem));
    layout();
}

void HomeView::layout() {
    stackDownwards(m_pLeftIconsContainer->getChildren(), 0);
    stackDownwards(m_pRightIconsContainer->getChildren(), 0);
    // The first node's own height is the anchor. It is put back where it already stands, so
    // repeated calls don't make the column drift; were it hidden, the next visible node would take
    // its place.
    stackDownwards(m_rightNodes, m_rightNodes.front()->getPositionY());
}
