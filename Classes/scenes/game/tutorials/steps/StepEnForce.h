#pragma once

#include <optional>

#include "scenes/game/tutorials/steps/Step.h"

namespace engine {
class MenuItem;
}

// A step that takes every touch. Its highlighted button lies over a real one, on which the press is replayed.
class StepEnForce : public Step {
public:
    // Whether the packed layout of that name is there.
    static bool hasLayout(const std::string& layout);

protected:
    void bind(LayoutBinder& layout) override;
    void trigger() override;
    void loadUI() override;
    void onStepFinished() override { nextSubStep(); }
    void nextStep() override;
    virtual void nextSubStep();
    // A page with the pointing hand where its layout has a place for it.
    void addPointingPage(const std::string& layout, std::string contentKey);

    // Notes where the item lies; the other form then presses the game there.
    void simTouch(engine::MenuItem* item);
    void simTouch();
    void setRunning(bool running);
    // Reports the step done without showing its pages, for a player who did its work before he closed the game.
    void finishUnseen();

    unsigned m_page = 0;  // from 1

private:
    std::optional<engine::Rect> pointedSpot() const override;
    std::optional<engine::Rect> handSpot() const override;
    void keepClear() override;
    // Turns the hand to the side of the button where it covers no text of the screen, and the fewest pictures.
    void placeHand();
    void buttonCallBack(engine::MenuItem* sender);
    void finishCallBack(engine::MenuItem* sender);
    void areaCallBack() { nextSubStep(); }

    RefPtr<Node> m_pAwContainer;
    RefPtr<Node> m_hand;
    std::optional<engine::Point> m_replayPoint;
};
