#pragma once

#include "model/Model.h"

namespace skill {
class Skill;
}

namespace battle {

// One hit of a split damage.
struct DmgDelay : ValueObjcet {
    float percent = 1;  // its share, from 0 to 1
    float delay = 0;
};

// How a skill is shown. All delays are in seconds.
struct Skill : ValueObjcet {
    Skill(unsigned id, JsonView json);

    float getTotalDmgDelay() const;

    unsigned sid;          // the skill's resource id
    bool screen_cover;     // a cover plays first
    bool action;           // the actor plays its skill animation
    bool visible;          // it has an armature and a voice
    unsigned effect_type;  // where the effect is placed
    unsigned skill_type;   // which results get the unit effect: 0 damage, 1 heals, otherwise all
    ArrayOf<DmgDelay> dmg_delay;
    float skill_delay, effect_delay, unit_effect_delay, unit_delay, buff_delay;
    bool enable_self_delay;  // unit_delay comes before every result, not only before a new target
    unsigned skill_layer, effect_layer, unit_effect_layer;  // 0 above the units, otherwise below
    std::uint8_t unit_effect_num;                           // variants, played in turn
    bool disable_sound;
    bool can_stop_vertigo;            // the actor stands afterwards even when stunned
    float action_delay;               // before the next action
    RefPtr<skill::Skill> skill_info;  // never null
    unsigned unit_effect_count = 0;   // unit effects started so far

private:
    void parseDmgDelay(JsonView hits);
};

}  // namespace battle
