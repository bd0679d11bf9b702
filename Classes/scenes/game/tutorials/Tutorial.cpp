/*
 * Runs the tutorial one step at a time: nextStep clears the step on show, then adds the one the
 * model gives next or drops the singleton when all are complete. Steps get this node as their
 * delegate to report that they are over.
 */
#include "scenes/game/tutorials/Tutorial.h"

#include "components/BaseTips.h"
#include "model/DataManager.h"
#include "model/tutorials/TutorialEvents.h"
#include "model/tutorials/TutorialModel.h"
#include "scenes/game/tutorials/steps/StepPrompt.h"

bool Tutorial::init() {
    nextStep();
    return true;
}

void Tutorial::nextStep() {
    // purgeTutorial releases the singleton's reference, so this one keeps the node alive until the
    // method returns.
    RefPtr<Tutorial> held = this;
    TutorialModel* model = models()->getTutorialModel();
    // What was said of the step that is over would sit over the next one.
    if (!getChildren().empty()) tips()->clear();
    removeAllChildren();
    if (model->isAllStepComplete()) return purgeTutorial();

    tutorial::StepInfo* last = model->getLastStep();
    tutorial::StepInfo* next = model->getNextStep();
    if (Step* step = Step::create(next)) {
        step->setDelegate(this);
        addChild(step);
    }
    const bool forcedStepsEnded =
        last && next && last->getType() == tutorial::kStepEnForce && next->getType() == tutorial::kStepPrompt;
    // The exchange stands first so that the flag is set on every pass; the call from init never
    // posts.
    if (std::exchange(m_notFirst, true) && forcedStepsEnded) {
        globalEvents()->postNotification(kTutorialLastEnforceStepIsComplete);
    }
}

bool Tutorial::closePrompt() {
    auto* prompt = dynamic_cast<StepPrompt*>(getChildren().back());
    if (!prompt || !prompt->isVisible()) return false;
    prompt->closeCallBack();
    return true;
}
