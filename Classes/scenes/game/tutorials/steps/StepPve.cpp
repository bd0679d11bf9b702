#include "scenes/game/tutorials/steps/StepPve.h"

#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/pve/PveModel.h"
#include "model/settlement/SettlementEvents.h"
#include "model/tutorials/TutorialInfo.h"
#include "model/user/UserModel.h"

unsigned StepPve::stage() const { return configUInt("PVE_DEFAULT_MAP_ID"); }

// A player who won the stage and closed the game before the step's last page comes back with the step to do again, and
// its pages would lead him to a stage and awards that are behind him: the step is over, as its fight is.
void StepPve::trigger() {
    if (player()->getMid() < stage()) return StepEnForce::trigger();
    finishUnseen();
}

bool StepPve::leavePage() {
    if (!m_step->isTrigger()) return false;
    simTouch();
    removeAllChildren();
    return true;
}

void StepPve::waitForSettlement() {
    setVisible(false);
    m_settlementEvents.add(globalEvents(), kShowPveSettlement, this, &StepPve::continueStep);
}

void StepPve::continueStep() {
    m_settlementEvents.clear();
    setVisible(true);
    ++m_page;
    showPage();
}

void StepPve::showPage() {
    if (m_page > m_step->getSteps()) return nextStep();
    loadUI();
    updateContentInfo();
}

void StepPve::nextSubStep() {
    if (!leavePage()) return;
    if (m_page == kFightPage) return waitForSettlement();
    ++m_page;
    showPage();
}

void StepSecondPve::nextSubStep() {
    if (!leavePage()) return;
    if (!m_shortRoad) {
        pve::ChapterInfo* first = models()->getPveModel()->getChapterInfo(1);
        m_shortRoad = first && first->opened && models()->getPveModel()->getUnlockMapsCountByChapterId(1) <= 1;
    }
    if (m_page == 4 && m_shortRoad) {
        m_page = 5;
        return waitForSettlement();
    }
    if (m_page == 5) return waitForSettlement();
    if (m_page == 6 && m_shortRoad) m_page = 7;
    ++m_page;
    showPage();
}
