/*
 * Builds a skill's presentation from JSON, turning milliseconds into seconds, and ties it to the
 * skill model's record of the same id. The constructor looks that record up at once, so the skill
 * model has to be filled before.
 */
#include "model/battle/SkillPresentation.h"

#include "model/DataManager.h"
#include "model/skill/SkillModel.h"

namespace battle {
namespace {

float seconds(JsonView milliseconds) { return milliseconds.asFloat() / 1000; }

}  // namespace

Skill::Skill(unsigned id, JsonView json)
    : sid(id),
      screen_cover(json["screen_cover"].asBool()),
      action(json["action"].asBool()),
      visible(json["visible"].asBool(true)),
      effect_type(json["effect_type"].asUInt()),
      skill_type(json["skill_type"].asUInt()),
      skill_delay(seconds(json["skill_delay"])),
      effect_delay(seconds(json["effect_delay"])),
      unit_effect_delay(seconds(json["unit_effect_delay"])),
      unit_delay(seconds(json["unit_delay"])),
      buff_delay(seconds(json["buff_delay"])),
      enable_self_delay(json["enable_self_delay"].asBool()),
      skill_layer(json["skill_layer"].asUInt()),
      effect_layer(json["effect_layer"].asUInt()),
      unit_effect_layer(json["unit_effect_layer"].asUInt()),
      unit_effect_num(json["unit_effect_num"].asUInt()),
      disable_sound(json["disable_sound"].asBool()),
      can_stop_vertigo(json["can_stop_vertigo"].asBool(true)),
      action_delay(json["action_delay"].asFloat()),  // the one delay that the files give in seconds
      skill_info(models()->getSkillModel()->getSkill(id)) {
    // An unknown id gets an empty record, so users of skill_info need no null check.
    if (!skill_info) skill_info = engine::construct<skill::Skill>();
    parseDmgDelay(json["dmg_delay"]);
}

// Hits keep the order of the file. A percent of 30 becomes 0.3, and a missing one counts as 100,
// the whole damage.
void Skill::parseDmgDelay(JsonView hits) {
    for (JsonView json : hits.elements()) {
        auto* hit = engine::construct<DmgDelay>();
        hit->percent = json["percent"].asFloat(100) / 100;
        hit->delay = seconds(json["delay"]);
        dmg_delay.add(hit);
    }
}

// The delays add up as one hit follows another: 200 and 300 milliseconds give 0.5, no hits give 0.
float Skill::getTotalDmgDelay() const {
    float total = 0;
    for (DmgDelay* hit : dmg_delay) total += hit->delay;
    return total;
}

}  // namespace battle
