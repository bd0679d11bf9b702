#pragma once

#include "components/LayoutOwner.h"

namespace engine {
class MenuItem;
}
namespace tutorial {
class WarriorInfo;
}

// One of the heroes that a new player may look at before taking his first: the picture, a button to look, and the
// place where the mark of the one on show goes.
class TutorialWarrior : public engine::Node, public LayoutOwner {
public:
    static TutorialWarrior* create() { return engine::make<TutorialWarrior>(); }

    engine::Node* getContainer() const { return m_pContainer; }
    engine::MenuItem* getSelectStatus() const { return m_pSelectStatus; }
    tutorial::WarriorInfo* getWarriorInfo() const { return m_warriorInfo; }
    void setWarriorInfo(tutorial::WarriorInfo* info) { m_warriorInfo = info; }
    engine::Node* getEffectNode() const { return m_pEffectNode; }
    engine::Sprite* getWarriorImage() const { return m_warriorImage; }
    // Makes the picture the container's only child.
    void setWarriorImage(engine::Sprite* image);

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<engine::Node> m_pContainer;
    RefPtr<engine::MenuItem> m_pSelectStatus;
    RefPtr<tutorial::WarriorInfo> m_warriorInfo;
    RefPtr<engine::Node> m_pEffectNode;
    RefPtr<engine::Sprite> m_warriorImage;
};
