/*
 * Lists the arena awards that have not been taken yet and lets the player claim or preview them.
 * The view filters the model's awards into m_rows, and the table asks fillCell for the row of the
 * same index, so the array and the table's count have to change together. A tap goes from the cell
 * straight to the HTTP client, with the model as the receiver of handleError. The rows are rebuilt
 * when the model posts its award or info event, not by the tap itself.
 */
#include "scenes/game/pvp/PvpExchangeView.h"

#include "components/BaseTips.h"
#include "components/gui/DButton.h"
#include "model/DataManager.h"
#include "model/pvp/PvpEvents.h"
#include "model/pvp/PvpModel.h"
#include "network/HttpClient.h"
#include "scenes/game/pvp/PvpAwardLook.h"
#include "utils/Lang.h"

namespace {

constexpr float kWidth = 640;
constexpr engine::Size kViewSize{kWidth, 700}, kCellSize{kWidth, 112};
constexpr engine::Point kPlace{0, -37};

PvpModel* arena() { return models()->getPvpModel(); }

}  // namespace

void PvpExchangeViewCell::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pGradeBg", m_pGradeBg);
    layout.member("m_pExchangeContainer", m_pExchangeContainer);
    layout.member("m_pName", m_pName);
    layout.member("m_pNum", m_pNum);
    layout.member("m_pDesc", m_pDesc);
    layout.member("m_pButton", m_pButton);
    layout.member("m_pViewButton", m_pViewButton);
    layout.member("m_pFontExchange", m_pFontExchange);
    layout.member("m_pFontDraw", m_pFontDraw);
    layout.member("m_pMarkDress", m_pMarkDress);
    layout.member("m_pMarkFrag", m_pMarkFrag);
    layout.member("m_pMarkSoul", m_pMarkSoul);
    layout.menu("viewCallBack", &PvpExchangeViewCell::viewCallback);
}

void PvpExchangeViewCell::onNodeLoaded() {
    for (engine::Node* mark : {m_pMarkDress.get(), m_pMarkFrag.get(), m_pMarkSoul.get()}) mark->setVisible(false);
}

void PvpExchangeViewCell::setAwardInfo(pvp::AwardInfo* award) {
    // A null award leaves the old texts on the cell, but both callbacks test m_award and then do
    // nothing.
    m_award = award;
    if (m_award) updateView();
}

void PvpExchangeViewCell::updateView() {
    showPvpAward({m_pContainer, m_pGradeBg, m_pName, m_pMarkDress, m_pMarkFrag, m_pMarkSoul}, m_award->getItemType(),
                 m_award->getItemId(), m_award->getItemNum());
    m_pNum->setString(fmt::format("x{}", m_award->getItemNum()));
    m_pDesc->setString(m_award->getDesc());
    engine::MenuItemImage* button = m_pButton->getButton();
    const bool rankReward = m_award->getType() == pvp::AwardInfo::kAwardRank;
    m_pFontExchange->setVisible(!rankReward);
    m_pFontDraw->setVisible(rankReward);
    // A smaller rank number is the better one: with a threshold of 100, a best rank of 80 opens
    // the reward and 120 does not. Awards bought with points stay enabled whatever the balance.
    const bool open = !rankReward || arena()->getChallengeInfo()->getBestRank() <= m_award->getThreshold();
    button->setEnabled(open);
    // Too few points make the button look shut without disabling it, so the tap still reaches
    // menuCallback, which tells the player why.
    button->setReady(rankReward || arena()->getChallengeInfo()->getPoint() >= m_award->getThreshold());
    button->setCallback({this, &PvpExchangeViewCell::menuCallback});
}

void PvpExchangeViewCell::menuCallback() {
    if (!m_award) return;
    pvp::ChallengeInfo* challenge = arena()->getChallengeInfo();
    if (m_award->getType() == pvp::AwardInfo::kAwardExchange && challenge->getPoint() < m_award->getThreshold()) {
        return BaseTips::sharedTips()->warning(localText("PvpNotEnoughPoint"));
    }
    httpClient()->getPvpAward(challenge->getRank(), m_award->getId(), {arena(), &PvpModel::handleError});
}

void PvpExchangeViewCell::viewCallback() {
    if (m_award) viewPvpAward(m_delegate, m_award->getItemType(), m_award->getItemId());
}

bool PvpExchangeView::init(PvpDelegate* delegate) {
    if (!DLayer::init()) return false;
    m_delegate = delegate;
    m_model = arena();
    m_table = ListView<PvpExchangeViewCell>::create(kViewSize, kCellSize, "ui/ccb/pvp/pvpCell",
                                                    {this, &PvpExchangeView::fillCell});
    m_table->setVerticalFillOrder(engine::kFillTopDown);
    m_table->setPosition(kPlace);
    addChild(m_table);
    return true;
}

void PvpExchangeView::onEnter() {
    DLayer::onEnter();
    // The immediate refresh is asked for once, here, so entering fills the list a single time
    // although two events are observed.
    observe(m_model, kUpdateAwardlist, &PvpExchangeView::updateView, Refresh::now);
    observe(m_model, kUpdatePvpInfo, &PvpExchangeView::updateView);  // the points that the buttons ask for
}

void PvpExchangeView::onExit() {
    DLayer::onExit();
    // Rows and count are emptied together, so the table has no index left that m_rows cannot
    // answer; onEnter fills both again.
    m_rows.clear();
    m_table->setCount(0);
}

void PvpExchangeView::updateView() {
    if (!m_model->isSynced()) return;
    engine::Dictionary* taken = m_model->getChallengeInfo()->getRewards();
    m_rows.clear();
    for (pvp::AwardInfo* award : ArrayOf<pvp::AwardInfo>(m_model->getAwards())) {
        // The dictionary is keyed by award id, so an award drops out as soon as its id is a key,
        // whatever value stands under it.
        if (!taken->objectForKey(award->getId())) m_rows.add(award);
    }
    // Set after the rows are complete, because filling a cell reads m_rows at its index.
    m_table->setCount(m_rows.size());
    m_table->scrollToRow(0);
}

void PvpExchangeView::fillCell(PvpExchangeViewCell* cell, unsigned index) {
    cell->setDelegate(m_delegate);
    cell->setAwardInfo(m_rows.at(index));
}
