#pragma once

#include <cstdint>
#include <vector>

#include "model/Model.h"

namespace battle {

// A record may carry other values; such actions and results do nothing.
enum ActionType { kActionAttack = 1, kActionSkill, kActionBuff };
enum ResultType {
    kResultDamage = 1,
    kResultAddBuff,
    kResultRemoveBuff,
    kResultHeal,
    kResultShow,
    kResultHide,
    kResultDialog
};

struct Action;

// One effect of an action.
struct Result : ValueObjcet {
    // Of the class that goes with the type.
    static Result* create(int type);

    int type = 0;
    std::uint8_t actor = 0;  // the unit that it applies to
    Action* action = nullptr;
};

struct ResultDamage : Result {
    unsigned damage = 0;
    bool is_critical = false, is_dodge = false, is_block = false;
};

struct ResultBuff : Result {
    unsigned buff_id = 0;
};

struct ResultAddBuff : ResultBuff {};
struct ResultRemoveBuff : ResultBuff {};

struct ResultHeal : Result {
    unsigned heal = 0;
    bool is_critical = false;
};

struct ResultShow : Result {};
struct ResultHide : Result {};

struct ResultDialog : Result {
    unsigned dialog_id = 0;
};

// One step of the replay.
struct Action : ValueObjcet {
    // Of the class that goes with the type.
    static Action* create(int type);

    // Keeps one target's results together, the latest first; targets stay in the order of their first result.
    void addResult(Result* result);
    // An order in which adding the results gives this list again.
    std::vector<Result*> getResultsAsAdded() const;

    int type = 0;
    std::uint8_t actor = 0;
    ArrayOf<Result> results;
};

struct ActionAttack : Action {};

struct ActionSkill : Action {
    std::vector<unsigned> coactors;  // the units that join in
    unsigned skill_id = 0;
    std::uint8_t position = 0;
};

// A buff of the actor takes effect.
struct ActionBuff : Action {
    unsigned buff_id = 0;
};

}  // namespace battle
