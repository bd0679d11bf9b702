#pragma once

#include <optional>

#include "components/DLayerModal.h"
#include "components/LayoutOwner.h"
#include "scenes/game/tutorials/TutorialDelegate.h"
#include "utils/Subscriptions.h"

namespace engine {
class Sprite;
class TtfLabel;
}  // namespace engine

namespace tutorial {
class StepInfo;
}

// One step of the tutorial: hidden until its trigger holds, then pages on which the guide speaks.
class Step : public DLayerModal, public LayoutOwner {
public:
    Step() { setTouchPriority(kTouchPriorityTutorial); }
    // Of the class that the step needs; null for no step, or one of a type that is not shown.
    static Step* create(tutorial::StepInfo* step);
    bool init(tutorial::StepInfo* step);

    TutorialDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(TutorialDelegate* delegate) { m_delegate = delegate; }

    void onExit() override;

protected:
    void bind(LayoutBinder& layout) override;
    virtual void trigger() { setVisible(true); }
    virtual void loadUI() = 0;
    // The server has confirmed the step.
    virtual void onStepFinished() = 0;
    // Reports the step if the server does not have it yet, and moves on otherwise.
    virtual void nextStep();
    virtual void finishStep();

    // The step's id followed by the page, which names the page's layout and text.
    std::string pageKey(unsigned page) const;
    static std::string pageLayout(const std::string& key) { return "ui/ccb/tutorial/tutorial" + key; }
    void addPage(const std::string& layout, std::string contentKey);
    // Fills in the page's text and face, and starts its voice.
    void updateContentInfo();

    // The spot that the page on show points at, and the hand that points there, in world space.
    virtual std::optional<engine::Rect> pointedSpot() const { return std::nullopt; }
    virtual std::optional<engine::Rect> handSpot() const { return std::nullopt; }

    RefPtr<tutorial::StepInfo> m_step;

    // Keeps the guide clear of what the screen under the page shows, which may still be arriving.
    virtual void keepClear();

private:
    void placeGuide(float) { keepClear(); }

    void checkIsTrigger();
    void showText(const std::string& contents);
    void delayPlay(const std::string& resourceId);
    void stopSound();

    WeakRef<TutorialDelegate> m_delegate;
    RefPtr<engine::TtfLabel> m_pContent;
    RefPtr<engine::Sprite> m_pSpriteHead;
    RefPtr<engine::Node> m_pGuide, m_pGuideButtons;  // the buttons of a page that hang below its guide
    engine::Point m_guideLaidOut, m_buttonsLaidOut;
    std::string m_contentKey;
    unsigned m_soundId = 0;
    Subscriptions m_triggerEvents;  // these go on while the step is off stage
};
