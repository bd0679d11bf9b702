#include "scenes/game/tutorials/steps/StepPrompt.h"

#include "model/DataManager.h"
#include "model/navigation/NavigationModel.h"
#include "model/tutorials/TutorialInfo.h"
#include "scenes/game/Game.h"

void StepPrompt::bind(LayoutBinder& layout) {
    Step::bind(layout);
    layout.menu("closeCallBack", &StepPrompt::closeCallBack);
    layout.menu("goCallBack", &StepPrompt::goCallBack);
}

void StepPrompt::trigger() {
    Step::trigger();
    loadUI();
    updateContentInfo();
}

void StepPrompt::loadUI() { addPage(pageLayout(pageKey(1)), pageKey(1)); }

void StepPrompt::goCallBack() {
    m_go = true;
    finishStep();
}

void StepPrompt::onStepFinished() {
    auto* feature = models()->getNavigationModel()->getNavigationNodeById(m_step->getNavId());
    if (m_go && feature) game()->NavigateTo(feature->getType());
    nextStep();
}
