#pragma once

#include "components/LayoutOwner.h"
#include "model/warrior/WarriorCurInfo.h"

class WarriorTypeMark;
namespace sp {
class Armature;
}

// The hero that a result view presents: its figure over the result's light, its name, level and final stats.
struct HeroShowcase {
    void bind(LayoutBinder& layout);
    // Without a hero or its configuration, the error tip.
    void show(const warrior::WarriorCurInfo* hero);

    RefPtr<engine::Node> m_pContainer, m_pEffectNode;
    RefPtr<engine::Label> m_pName, m_pLevel, m_pAttack, m_pDefence, m_pHp, m_pSpeed;
    RefPtr<engine::Sprite> m_pGrade;
    RefPtr<WarriorTypeMark> m_pWarriorTypeMark;
};

// Plays a UI animation once in `parent`, from its start, and takes it away at its end; the armature is made on the
// first call and kept in `cached`.
void playOnce(RefPtr<sp::Armature>& cached, const std::string& name, engine::Node* parent);
