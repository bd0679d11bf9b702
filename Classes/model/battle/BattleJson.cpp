/*
 * Builds the same BattleInfo as the byte reader, but from named JSON keys. Units are nested in
 * their force and results in their action; create picks the class from the type, and that class
 * decides which further keys are read. The outcome is not yet checked, so the caller runs
 * validBattleData afterwards.
 */
#include "model/battle/BattleFormats.h"

namespace battle {
namespace {

BattleUnit* readUnit(JsonView json, BattleForce* force) {
    BattleUnit* unit = BattleUnit::create();
    // The id and the position are stored in one byte, so hand-written values have to stay within 0
    // to 255; 300 would become 44.
    unit->id = json["id"].asUInt();
    unit->sid = json["sid"].asUInt();
    unit->position = json["position"].asUInt();
    unit->level = json["level"].asUInt();
    unit->max_hp = json["max_hp"].asUInt();
    unit->hp = json["hp"].asUInt();
    // JSON gives thousandths, where the byte form has ten-thousandths: 1250 here and 12500 there
    // both mean 1.25.
    unit->fight_factor = static_cast<float>(json["fight_factor"].asUInt()) / 1000;
    unit->is_boss = json["is_boss"].asBool();
    // Visible by default, so a hand-made battle needs the key only for units that start hidden.
    unit->is_show = json["is_show"].asBool(true);
    unit->dress_id = json["dress_id"].asUInt();
    unit->type = json["type"].asInt(kUnitHero);
    unit->force = force;
    return unit;
}

void readForce(JsonView json, BattleInfo& battle) {
    BattleForce* force = BattleForce::create();
    force->id = json["id"].asUInt();
    force->speed = json["speed"].asUInt();
    force->user_id = json["user_id"].asUInt();
    force->is_mob = json["is_mob"].asBool();
    force->level = json["level"].asUInt();
    battle.forces.add(force);
    // The units go into the battle's flat list; the force passed along is what links them to their
    // side.
    for (JsonView unit : json["units"].elements()) battle.units.add(readUnit(unit, force));
}

Result* readResult(JsonView json) {
    Result* result = Result::create(json["type"].asInt());
    // Read for every type, even an unknown one, because addResult groups by it.
    result->actor = json["actor"].asUInt();
    if (auto* hit = dynamic_cast<ResultDamage*>(result)) {
        hit->damage = json["damage"].asUInt();
        hit->is_critical = json["is_critical"].asBool();
        hit->is_dodge = json["is_dodge"].asBool();
        hit->is_block = json["is_block"].asBool();
    } else if (auto* buff = dynamic_cast<ResultBuff*>(result)) {
        buff->buff_id = json["buff_id"].asUInt();
    } else if (auto* heal = dynamic_cast<ResultHeal*>(result)) {
        heal->heal = json["heal"].asUInt();
        heal->is_critical = json["is_critical"].asBool();
    } else if (auto* dialog = dynamic_cast<ResultDialog*>(result)) {
        dialog->dialog_id = json["dialog_id"].asUInt();
    }
    return result;
}

Action* readAction(JsonView json) {
    Action* action = Action::create(json["type"].asInt());
    action->actor = json["actor"].asUInt();
    if (auto* skill = dynamic_cast<ActionSkill*>(action)) {
        skill->skill_id = json["skill_id"].asUInt();
        skill->position = json["position"].asUInt();
        // The list may name the actor as well; validBattleData takes it out.
        skill->coactors = json["coactors"].asUInts();
    } else if (auto* buff = dynamic_cast<ActionBuff*>(action)) {
        buff->buff_id = json["buff_id"].asUInt();
    }
    // Each result is complete before it is added, since addResult needs its actor. For one target,
    // results listed as A1, A2 are stored as A2, A1.
    for (JsonView result : json["results"].elements()) action->addResult(readResult(result));
    return action;
}

}  // namespace

// Unlike readBytes this does not return null: an empty object still gives a battle, one without
// forces or actions.
BattleInfo* readJson(JsonView json) {
    BattleInfo* battle = BattleInfo::create();
    battle->scene = json["scene"].asUInt();
    battle->map = json["map"].asUInt();
    battle->grade = json["grade"].asUInt();
    battle->winner = json["winner"].asUInt();
    for (JsonView force : json["forces"].elements()) readForce(force, *battle);
    for (JsonView action : json["actions"].elements()) battle->actions.add(readAction(action));
    return battle;
}

}  // namespace battle
