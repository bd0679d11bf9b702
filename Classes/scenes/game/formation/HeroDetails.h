#pragma once

#include <functional>

#include "model/alchemy/AlchemyInfo.h"
#include "model/equip/EquipCurInfo.h"
#include "scenes/game/formation/GearBoxes.h"
#include "scenes/game/formation/LineUpLooks.h"

class GundamBox;
class SkillBox;
namespace skill {
class Skill;
}

// What a line-up shows under a hero page, the player's own or another's: the stats, the line-up's total power, the
// two skills, the gear and gundam boxes and the fates.
struct HeroDetails {
    struct Stats {
        unsigned attack = 0, defence = 0, hp = 0, speed = 0;
    };

    void bind(LayoutBinder& layout);
    // An empty place: zeros, empty boxes and no fates.
    void showEmpty(std::uint64_t totalPower, bool operable);
    void showStats(const Stats& stats, std::uint64_t totalPower);
    // A skill's tag is its id, for the button that opens it; none is 0.
    void showSkills(skill::Skill* own, signed char ownLevel, skill::Skill* combined, signed char combinedLevel,
                    unsigned ownId, unsigned combinedId);
    // Each box shows what the position wears of its type or in its slot, for the hero `wid`.
    void showGear(unsigned wid, const std::function<equip::EquipCurInfo*(equip::EquipType)>& piece,
                  const std::function<alchemy::AlchemyCurInfo*(unsigned slot)>& pill);

    RefPtr<engine::Label> m_pAttack, m_pSpeed, m_pDefence, m_pHp, m_pTotalPrice;
    RefPtr<SkillBox> m_pSkillBox, m_pSkillBoxSP;
    RefPtr<GundamBox> m_pBoxGundam;
    GearBoxes boxes;
    FateLabels fates;
};
