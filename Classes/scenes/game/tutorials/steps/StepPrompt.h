#pragma once

#include "scenes/game/tutorials/steps/Step.h"

// One page that introduces a feature, and offers to go there.
class StepPrompt : public Step {
public:
    void closeCallBack() { finishStep(); }

private:
    void bind(LayoutBinder& layout) override;
    void trigger() override;
    void keepClear() override;
    void loadUI() override;
    void onStepFinished() override;
    void goCallBack();

    bool m_go = false;
    bool m_loaded = false;
    Subscriptions m_popupsClosing;
};
