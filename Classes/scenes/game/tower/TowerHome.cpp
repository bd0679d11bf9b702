/*
 * Shows the state between rounds and starts the next one, by hand or by the automatic climb.
 * UpdateInfo redraws from the shared climb state, while each button sends a request whose reply
 * decides what happens next. A normal start goes straight to the difficulty page; an automatic
 * climb first shows a message, and only its confirmation announces the drops and moves on.
 */
#include "scenes/game/tower/TowerHome.h"

#include <algorithm>

#include "components/BaseTips.h"
#include "components/DMessageBox.h"
#include "model/DataManager.h"
#include "model/drop/DropEvents.h"
#include "model/tower/TowerModel.h"
#include "network/HttpClient.h"
#include "utils/Lang.h"

namespace {

// Compared with last_hard both when the button is drawn and when it is tapped; 70 itself is
// enough.
constexpr unsigned kAutoFromFloor = 70;

// Three percent for every five floors, at most thirty.
unsigned heroBonus(unsigned floors) { return std::min(30u, floors / 5 * 3); }

}  // namespace

void TowerHome::bind(LayoutBinder& layout) {
    layout.member("m_StartFight", m_StartFight);
    layout.member("m_AutoFight", m_AutoFight);
    layout.member("m_todayNum", m_todayNum);
    layout.member("m_TodayValue", m_TodayValue);
    layout.member("m_WarriorTodayValue", m_WarriorTodayValue);
    layout.member("m_WarriorTomValue", m_WarriorTomValue);
    layout.menu("onSelectFight", &TowerHome::onSelectFight);
    layout.menu("onSelectAutoFight", &TowerHome::onSelectAutoFight);
}

void TowerHome::UpdateInfo() {
    tower::TowerInfo* state = climb();
    // Without a climb the widgets keep what they showed before.
    if (!state) return;
    m_StartFight->setEnabled(state->hasRound());
    m_AutoFight->setEnabled(state->hasRound());
    m_AutoFight->setReady(state->last_hard >= kAutoFromFloor);
    m_TodayValue->setString(fmt::format("{}", state->mnum));
    m_todayNum->setString(fmt::format("{}", state->todayRound()));
    // The bonus in force comes from oldnum, the next one from mnum: 23 floors give 23 / 5 * 3 =
    // 12%, and 50 or more stay at 30%.
    m_WarriorTodayValue->setString(fmt::format("+{}%", heroBonus(state->oldnum)));
    m_WarriorTomValue->setString(fmt::format("+{}%", heroBonus(state->mnum)));
}

void TowerHome::onSelectFight() { httpClient()->towerStart({this, &TowerHome::StartResult}); }

void TowerHome::StartResult(JsonView, JsonView reply) {
    if (succeeded(reply) && isLive()) m_delegate->NavigateTo(tower::kTowerDifficulty);
}

void TowerHome::onSelectAutoFight() {
    if (climb()->last_hard < kAutoFromFloor) return BaseTips::sharedTips()->error(localText("TowerNotAuto"));
    // The climb in the reply moves the screen to the next page before this answer runs, so the request keeps the
    // page until then.
    RefPtr<TowerHome> self = this;
    httpClient()->towerJump({this, [self](JsonView request, JsonView reply) { self->JumpResult(request, reply); }});
}

// The message names the floor reached and what the floors below it gave.
void TowerHome::JumpResult(JsonView request, JsonView reply) {
    if (!succeeded(reply)) return;
    // Kept in a member because the confirmation runs later and gets no arguments.
    m_jumpUuid = request["uuid"].asUInt();
    // Floor 71 gives the message 71, 210 and 350.
    const int floor = climb()->mid;
    DMessageBox::showMessageBox(localText("tower%dAuto%dRes%dult", floor, (floor - 1) * 3, (floor - 1) * 5),
                                {this, &TowerHome::confirmAutoFight});
}

void TowerHome::confirmAutoFight() {
    globalEvents()->postNotification(kShowDrops, engine::Integer::create(static_cast<int>(m_jumpUuid)));
    if (m_delegate) m_delegate->NavigateTo(tower::kTowerDifficulty);
}
