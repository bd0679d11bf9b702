/*
 * Works out, without showing anything, the hp and visibility with which each unit leaves the
 * battle's record. outcomeOf walks the actions in order and passes the results that count to a
 * Tally, which holds one entry per unit and changes it step by step. Skill damage goes through
 * splitDamage first, so it is taken off hit by hit. BattleView::reset settles its unit views on
 * the outcome.
 */
#include "scenes/game/battle/BattleOutcome.h"

#include <algorithm>

#include "model/DataManager.h"
#include "model/battle/BattleModel.h"
#include "model/battle/BuffModel.h"
#include "model/warrior/WarriorModel.h"

namespace battle {
namespace {

class Tally {
public:
    explicit Tally(const BattleInfo& battle) {
        // A unit starts at most at its maximum, as its view shows it.
        for (BattleUnit* unit : battle.units)
            m_units.push_back({unit->id, std::min(unit->hp, unit->max_hp), unit->is_show, unit->max_hp});
    }

    void apply(Result* result, const Skill* presentation) {
        Entry* entry = find(result->actor);
        // A result for an id that is not among the battle's units is dropped.
        if (!entry) return;
        if (auto* hit = dynamic_cast<ResultDamage*>(result)) {
            if (!presentation) return change(*entry, -static_cast<long long>(hit->damage));
            for (unsigned part : splitDamage(hit->damage, *presentation)) change(*entry, -static_cast<long long>(part));
        } else if (auto* heal = dynamic_cast<ResultHeal*>(result)) {
            change(*entry, heal->heal);
        } else if (result->type == kResultShow || result->type == kResultHide) {
            entry->outcome.shown = result->type == kResultShow;
        }
    }

    std::vector<UnitOutcome> outcomes() const {
        std::vector<UnitOutcome> all;
        for (const Entry& entry : m_units) all.push_back(entry.outcome);
        return all;
    }

private:
    struct Entry {
        UnitOutcome outcome;
        unsigned maxHp;
    };

    // The pointer leads into m_units, which does not grow after the constructor, so it stays valid
    // while a result is applied.
    Entry* find(std::uint8_t id) {
        auto it = std::find_if(m_units.begin(), m_units.end(), [id](const Entry& e) { return e.outcome.id == id; });
        return it == m_units.end() ? nullptr : &*it;
    }
    static void change(Entry& entry, long long amount) {
        // Clamping after each change makes the order count: with a maximum of 100, a unit at 90
        // that is healed by 30 and then hit for 50 ends at 50, not at 70. The signed 64-bit sum
        // lets a hit larger than the hp fall below zero before it is clamped, where unsigned
        // values would wrap.
        entry.outcome.hp = std::clamp<long long>(entry.outcome.hp + amount, 0, entry.maxHp);
    }

    std::vector<Entry> m_units;
};

}  // namespace

std::vector<unsigned> splitDamage(unsigned damage, const Skill& presentation) {
    std::vector<unsigned> parts;
    unsigned dealt = 0;
    for (std::size_t i = 0; i < presentation.dmg_delay.size(); ++i) {
        if (i + 1 == presentation.dmg_delay.size()) {
            // The last hit takes what is left, and never less than nothing.
            parts.push_back(damage > dealt ? damage - dealt : 0);
        } else {
            // The cast drops the fraction and the last hit makes up for it: 101 at percents of
            // 0.3, 0.3 and 0.4 gives 30, 30 and 41.
            parts.push_back(static_cast<unsigned>(static_cast<float>(damage) * presentation.dmg_delay.at(i)->percent));
            dealt += parts.back();
        }
    }
    return parts;
}

std::vector<UnitOutcome> outcomeOf(const BattleInfo& battle) {
    Tally tally(battle);
    for (Action* action : battle.actions) {
        BattleUnit* actor = battle.getUnit(action->actor);
        if (action->type == kActionAttack) {
            if (!actor || !models()->getWarriorModel()->getWarriorBaseByWID(actor->sid)) continue;
            for (Result* result : action->results) tally.apply(result, nullptr);
        } else if (auto* skill = dynamic_cast<ActionSkill*>(action)) {
            const Skill* presentation = models()->getBattleModel()->getSkill(skill->skill_id);
            // Without a presentation the whole skill is passed over, including its heals and its
            // show and hide results.
            if (!presentation) continue;
            for (Result* result : action->results) tally.apply(result, presentation);
        } else if (auto* buff = dynamic_cast<ActionBuff*>(action)) {
            // A buff action shows only its first result.
            if (buff::isStun(buff->buff_id) || action->results.empty()) continue;
            tally.apply(action->results.at(0), nullptr);
        }
    }
    return tally.outcomes();
}

}  // namespace battle
