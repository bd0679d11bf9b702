/*
 * Creates actions and results of the class that matches their type number, and keeps an action's
 * results grouped by target. An unknown number yields the plain base class with the number kept.
 * addResult and getResultsAsAdded are inverses, which lets a stored list be written out and
 * rebuilt by adding.
 */
#include "model/battle/BattleAction.h"

namespace battle {
namespace {

using engine::construct;

template <class Kind>
Kind* typed(int type) {
    Kind* record = construct<Kind>();
    record->type = type;
    return record;
}

}  // namespace

Result* Result::create(int type) {
    switch (type) {
    case kResultDamage: return typed<ResultDamage>(type);
    case kResultAddBuff: return typed<ResultAddBuff>(type);
    case kResultRemoveBuff: return typed<ResultRemoveBuff>(type);
    case kResultHeal: return typed<ResultHeal>(type);
    case kResultShow: return typed<ResultShow>(type);
    case kResultHide: return typed<ResultHide>(type);
    case kResultDialog: return typed<ResultDialog>(type);
    default: return typed<Result>(type);
    }
}

Action* Action::create(int type) {
    switch (type) {
    case kActionAttack: return typed<ActionAttack>(type);
    case kActionSkill: return typed<ActionSkill>(type);
    case kActionBuff: return typed<ActionBuff>(type);
    default: return typed<Action>(type);
    }
}

void Action::addResult(Result* result) {
    result->action = this;
    // Adding A1, B1, A2 gives A2, A1, B1: A2 goes before the first result of its target, and a new
    // target goes to the end.
    unsigned place = 0;
    while (place < results.size() && results.at(place)->actor != result->actor) ++place;
    results.insert(result, place);
}

std::vector<Result*> Action::getResultsAsAdded() const {
    std::vector<Result*> order;
    std::size_t groupStart = 0;
    for (Result* result : results) {
        // Each group is reversed in place by inserting at its start: A2, A1, B1 becomes A1, A2,
        // B1.
        if (!order.empty() && order.back()->actor != result->actor) groupStart = order.size();
        order.insert(order.begin() + groupStart, result);
    }
    return order;
}

}  // namespace battle
