#pragma once

#include <array>

#include "scenes/game/tutorials/steps/StepEnForce.h"

class TutorialWarrior;
namespace engine {
class Label;
}
namespace sp {
class Armature;
}

// The first hero: the player looks at the three that the Vale offers, with their names, ways and voices, and takes the
// one in the middle, the only one in colour, whom the button names whichever is on show.
class StepSelectWarrior : public StepEnForce {
public:
    void onExit() override;

protected:
    void loadUI() override;
    void finishStep() override;

private:
    static constexpr unsigned kOffered = 1;  // the hero that the step grants

    void bind(LayoutBinder& layout) override;
    void updateInfo(unsigned index);
    void clickWarriorCallBack(engine::MenuItem* sender);
    void selectCallBack() { finishStep(); }
    void stopVoice();

    std::array<RefPtr<TutorialWarrior>, 3> m_pWarrior;
    std::array<RefPtr<engine::Sprite>, 3> m_pWarriorImg, m_tutorialWarrior;
    RefPtr<engine::TtfLabel> m_pName, m_pDisposition, m_pFeature, m_pSkill, m_pDesc;
    RefPtr<engine::Label> m_pCallName;  // the button's caption
    RefPtr<sp::Armature> m_choice;
    unsigned m_soundId = 0;
};
