#pragma once

#include "engine/scene/Node.h"
#include "scenes/game/tutorials/TutorialDelegate.h"

// Holds the tutorial's next step, which shows itself once its trigger holds.
class Tutorial : public engine::Node, public TutorialDelegate {
public:
    static Tutorial* sharedTutorial() { return engine::singleton<Tutorial>(); }
    static void purgeTutorial() { engine::singletonSlot<Tutorial>().reset(); }
    bool init();

    void nextStep() override;
    // False when no prompt is on show.
    bool closePrompt();

private:
    bool m_notFirst = false;
};
