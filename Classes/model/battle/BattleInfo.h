#pragma once

#include <set>

#include "model/battle/BattleAction.h"

namespace battle {

enum ForceType { kForcePlayer = 1, kForceOpponent };
enum UnitType { kUnitHero = 1, kUnitGundam, kUnitAssistant };

// One side of a battle.
struct BattleForce : ValueObjcet {
    static BattleForce* create() { return engine::construct<BattleForce>(); }

    std::uint8_t id = 0;  // a ForceType
    std::string name;
    unsigned speed = 0;
    unsigned user_id = 0;  // 0 for monsters
    bool is_mob = false;
    std::uint16_t level = 0;
};

// One fighter.
struct BattleUnit : ValueObjcet {
    static BattleUnit* create() { return engine::construct<BattleUnit>(); }

    // The id of its look; 0 when it has none.
    unsigned getAvatarId() const;

    std::uint8_t id = 0;
    unsigned sid = 0;  // a warrior id, or a gundam's configuration id
    std::uint8_t position = 0;
    std::uint8_t extra = 0;  // only carried along
    std::uint16_t level = 0;
    unsigned max_hp = 0, hp = 0;
    float fight_factor = 0;
    bool is_boss = false;
    unsigned dress_id = 0;
    bool is_show = true;
    int type = kUnitHero;
    BattleForce* force = nullptr;
};

// A finished battle as the server fought it; the client only replays the actions.
struct BattleInfo : ValueObjcet {
    static BattleInfo* create() { return engine::construct<BattleInfo>(); }

    // Turns unknown skills and buffs into 0 and collects what the replay has to load. Runs once, after reading.
    void validBattleData();

    BattleUnit* getUnit(std::uint8_t id) const;
    BattleForce* getForce(ForceType type) const;
    bool isUnitInBattle(unsigned avatarId) const { return avatarIds.contains(avatarId); }

    unsigned scene = 0, map = 0;
    std::uint8_t grade = 0;  // stars
    unsigned winner = 0;     // kForcePlayer, or anything else for a loss
    ArrayOf<BattleForce> forces;
    ArrayOf<Action> actions;
    ArrayOf<BattleUnit> units;

    std::set<unsigned> avatarIds, skillResourceIds, buffIds;
    std::multiset<unsigned> skillResourceUses;

private:
    void checkSkill(ActionSkill& action);
    void checkBuff(unsigned& buffId);
};

}  // namespace battle
