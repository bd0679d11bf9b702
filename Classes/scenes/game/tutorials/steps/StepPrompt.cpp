#include "scenes/game/tutorials/steps/StepPrompt.h"

#include "components/ToolkitEvents.h"
#include "model/DataManager.h"
#include "model/navigation/NavigationModel.h"
#include "model/tutorials/TutorialInfo.h"
#include "scenes/game/Game.h"

void StepPrompt::bind(LayoutBinder& layout) {
    Step::bind(layout);
    layout.menu("closeCallBack", &StepPrompt::closeCallBack);
    layout.menu("goCallBack", &StepPrompt::goCallBack);
}

// A prompt that a new level brings waits until the popups of that moment, such as the level's prize, have closed, and
// steps aside for one that opens later.
void StepPrompt::trigger() {
    m_popupsClosing.clear();
    if (game()->hasAnyPopup()) {
        setVisible(false);
        return m_popupsClosing.add(globalEvents(), kPopupCleared, this, &StepPrompt::trigger);
    }
    Step::trigger();
    if (std::exchange(m_loaded, true)) return;
    loadUI();
    updateContentInfo();
}

void StepPrompt::keepClear() {
    if (isVisible() && game()->hasAnyPopup()) return trigger();
    Step::keepClear();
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
