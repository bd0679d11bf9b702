/*
 * Keeps the tutorial step and the navigation locks in line: a Rookie_get reply sets the step and
 * locks what is still ahead, and a finished step unlocks its own entry.
 */
#include "model/DataManager.h"
#include "model/navigation/NavigationModel.h"
#include "model/platform/AnalyticsManager.h"
#include "model/tutorials/TutorialModel.h"
#include "network/Replies.h"
#include "network/requests/PlayerRequests.h"

namespace replies {
namespace {

void getRookieInfo(JsonView, JsonView data) {
    TutorialModel* tutorials = models()->getTutorialModel();
    tutorials->setLastStep(std::uint16_t(data["lastStep"].asUInt()));
    std::vector<std::uint8_t> locked;
    // Asked after setLastStep, so that the locked list is drawn up for the step just received.
    tutorials->getLockedNavSteps(locked);
    models()->getNavigationModel()->setUnlockStatus(locked, false);
}

void finishRookie(JsonView args, JsonView) {
    TutorialModel* tutorials = models()->getTutorialModel();
    // Read before setLastStep, while the step just finished is still the next one; a nav id of 0
    // unlocks nothing.
    tutorial::StepInfo* finished = tutorials->getNextStep();
    if (finished && finished->getNavId() != 0)
        models()->getNavigationModel()->setUnlockStatus(finished->getNavId(), true);
    unsigned id = args["id"].asUInt();
    tutorials->setLastStep(std::uint16_t(id));
    AnalyticsManager::sharedAnalyticsManager()->tutorialStep(id);
}

const RequestRows kRequests{
    {requests::Rookie_get, getRookieInfo},
    {requests::Rookie_finish, finishRookie},
};

}  // namespace
}  // namespace replies
