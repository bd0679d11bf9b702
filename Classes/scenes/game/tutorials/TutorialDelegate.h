#pragma once

class TutorialDelegate {
public:
    virtual ~TutorialDelegate() = default;

    // The step on show is over.
    virtual void nextStep() = 0;
};
