/*
 * Builds the fight tab from two fixed rows, boss and robot, above a list of opponents. One
 * updateView serves three model events: it copies the targets, refreshes the fixed rows, fits the
 * list to the space left by the boss and scrolls to the player. Taps on the fixed rows go to the
 * delegate through PvpFightRow, while the list's cells get the same delegate in fillCell. Nothing
 * shows until the model is synced.
 */
#include "scenes/game/pvp/PvpView.h"

#include "components/LayoutWidget.h"
#include "components/gui/DButton.h"
#include "model/DataManager.h"
#include "model/pvp/PvpEvents.h"
#include "model/pvp/PvpModel.h"
#include "utils/Lang.h"

namespace {

const LayoutWidget<PvpBossView> kBossWidget{"PvpBossView", "ui/ccb/pvp/pvpBoss"};
const LayoutWidget<PvpRobotView> kRobotWidget{"PvpRobotView", "ui/ccb/pvp/pvpRobot"};

constexpr float kWidth = 640, kRowHeight = 110;
constexpr engine::Size kTableSize{kWidth, 450};
// The list reaches up to the robot, or stops under the boss.
constexpr float kHeightWithBoss = 560 - kRowHeight + 15, kHeightWithoutBoss = 560;

pvp::ChallengeInfo* challenge() { return models()->getPvpModel()->getChallengeInfo(); }

// The most that the first five ranks may fight the boss in a day.
unsigned bossTimesOf(unsigned rank) { return rank >= 1 && rank <= 5 ? 6 - rank : 0; }

// Without a challenge left a fight button takes its tap to say so, but looks shut.
bool challengesLeft() { return challenge()->getRemainChallengeTimes() != 0; }

}  // namespace

void PvpFightRow::bind(LayoutBinder& layout) {
    layout.member("m_pName", m_pName);
    layout.member("m_pDesc", m_pDesc);
    layout.member("m_pButton", m_pButton);
}

void PvpFightRow::showRow(const char* name, const char* desc, bool boss) {
    m_pName->setString(localText(name));
    m_pDesc->setString(localText(desc));
    // Kept for onChallenge, which learns from it at the tap which of the two fights is meant.
    m_boss = boss;
    m_pButton->getButton()->setCallback({this, &PvpFightRow::onChallenge});
}

void PvpFightRow::onChallenge() {
    // A fixed row has no ladder target to pass, and the two flags are opposites, so exactly one of
    // them is true.
    if (m_delegate) m_delegate->willChallenge(nullptr, m_boss, !m_boss);
}

void PvpBossView::bind(LayoutBinder& layout) {
    PvpFightRow::bind(layout);
    layout.member("m_pChContainer", m_pChContainer);
    layout.member("m_pBossTimes", m_pBossTimes);
}

// The button stands in the container, hidden while the boss cannot be fought.
void PvpBossView::updateView() {
    showRow("PvpBoss", "PvpWinBoss", true);
    const bool open = challenge()->bossChallengable();
    m_pChContainer->setVisible(open);
    if (!open) return;
    // At rank 2 with three fights left this reads 3/4, since 6 - 2 is 4. Ranks outside 1 to 5 have
    // a maximum of 0.
    m_pBossTimes->setString(
        fmt::format("{}/{}", challenge()->getRemainBossTimes(), bossTimesOf(challenge()->getRank())));
    // The general challenges and the boss fights are counted apart, and the button looks ready
    // only while both have some left.
    m_pButton->getButton()->setReady(challengesLeft() && challenge()->getRemainBossTimes() != 0);
}

void PvpRobotView::updateView() {
    showRow("PvpTrainRobot", "PvpChallengeRobot", false);
    m_pButton->setVisible(true);
    m_pButton->getButton()->setReady(challengesLeft());
}

bool PvpView::init(PvpDelegate* delegate) {
    if (!DLayer::init() || !addLayout("ui/ccb/pvp/pvpFight")) return false;
    m_delegate = delegate;
    m_model = models()->getPvpModel();
    m_table = ListView<PvpViewCell>::create(kTableSize, {kWidth, kRowHeight}, "ui/ccb/pvp/pvpPlayerCell",
                                            {this, &PvpView::fillCell});
    m_table->setVerticalFillOrder(engine::kFillTopDown);
    m_table->setPosition(0, 0);
    m_pListContainer->addChild(m_table);
    // Stays hidden until updateView first runs with a synced model, so the unfilled layout is not
    // seen.
    setVisible(false);
    return true;
}

void PvpView::bind(LayoutBinder& layout) {
    layout.member("m_pBoss", m_pBoss);
    layout.member("m_pRobot", m_pRobot);
    layout.member("m_pListContainer", m_pListContainer);
}

void PvpView::onEnter() {
    DLayer::onEnter();
    for (const EventName* event : {&kUpdateInit, &kUpdateTargetlist, &kUpdatePvpInfo})
        observe(m_model, *event, &PvpView::updateView, Refresh::now);
    // The rows read their delegate only at a tap, so it may be set after the refreshes above.
    m_pBoss->setDelegate(m_delegate);
    m_pRobot->setDelegate(m_delegate);
}

void PvpView::onExit() {
    DLayer::onExit();
    m_targets.clear();
    m_table->setCount(0);
}

void PvpView::updateView() {
    if (!m_model->isSynced()) return;
    m_model->getTarges(m_targets);
    setVisible(true);
    m_pRobot->updateView();
    const bool boss = challenge()->bossVisible();
    m_pBoss->setVisible(boss);
    if (boss) m_pBoss->updateView();
    // View size and count are set before the scroll below, which is worked out from both.
    m_table->setViewSize({kWidth, boss ? kHeightWithBoss : kHeightWithoutBoss});
    m_table->setCount(m_targets.size());
    // The player's row comes into view at the bottom once it lies below the rows that fit.
    const unsigned n = m_model->getUserIndex(), k = static_cast<unsigned>(m_table->getViewSize().height / kRowHeight);
    // With the boss shown the view is 465 high and k is 4, so a player at index 6 gives m = 6 - 4
    // + 1 = 3, and rows 3 to 6 fit with his as the last. Index 3 or less gives 0; the test comes
    // before the subtraction because an unsigned difference would wrap.
    const unsigned m = n < k ? 0 : n - k + 1;
    // Begins at the offset that shows the first row and moves the content up by m rows, 330 for
    // the example's three.
    m_table->setContentOffset(m_table->minContainerOffset() + engine::Point(0, kRowHeight * static_cast<float>(m)));
}

void PvpView::fillCell(PvpViewCell* cell, unsigned index) {
    cell->setDelegate(m_delegate);
    cell->setTargetInfo(m_targets.at(index));
}
