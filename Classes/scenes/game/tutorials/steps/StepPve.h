#pragma once

#include "scenes/game/tutorials/steps/StepEnForce.h"

// A campaign step: its pages lead to a stage, then it steps aside while the player fights, and comes back on the
// stage's settlement.
class StepPve : public StepEnForce {
protected:
    void trigger() override;
    void nextSubStep() override;
    // The stage to which its pages lead.
    virtual unsigned stage() const;
    // Clears the pages and replays the press that led here; false while the step's trigger does not hold.
    bool leavePage();
    // Hides the step until the settlement shows.
    void waitForSettlement();
    void showPage();

private:
    static constexpr unsigned kFightPage = 5;

    void continueStep();

    Subscriptions m_settlementEvents;
};

// The second campaign step. A player who has only the first stage open takes the short road, which leaves out the
// pages about the next stage.
class StepSecondPve : public StepPve {
protected:
    void nextSubStep() override;
    unsigned stage() const override { return StepPve::stage() + 1; }

private:
    bool m_shortRoad = false;
};
