/*
 * Converts a battle between its byte form and BattleInfo. The header and fields templates name
 * each record's fields once, and Reader and Writer offer members of the same names, so a change of
 * order or width there applies to both directions. readBytes and writeBytes supply the nesting:
 * header, forces each with their units, then actions each with their results. Every list starts
 * with its count.
 */
#include "engine/base/ByteReader.h"
#include "model/battle/BattleFormats.h"

namespace battle {
namespace {

using std::int8_t;
using std::uint16_t;
using std::uint32_t;
using std::uint8_t;

// A factor travels as a whole number of ten-thousandths: 1.25 is sent as 12500.
constexpr float kFactorScale = 10000;
// Keeps the low six bits: a byte of 0x45 is read as position 5.
constexpr uint8_t kPositionBits = 0x3F;

// The layout is described once, below, for a Reader that fills each field and a Writer that appends it.
class Reader : public engine::ByteReader {
public:
    using ByteReader::ByteReader;

    // Wire is the type in the bytes and sets how many are consumed; Field is the type in memory
    // and may be wider.
    template <class Wire, class Field>
    void field(Field& value) {
        value = read<Wire>();
    }
    // Only a byte of 1 is true; 2 reads as false.
    void flag(bool& value) { value = read<uint8_t>() == 1; }
    void bits(bool& first, bool& second, bool& third) {
        auto byte = read<uint8_t>();
        // For a damage result, 5 means critical and blocked but not dodged.
        first = byte & 1, second = byte & 2, third = byte & 4;
    }
    void factor(float& value) { value = static_cast<float>(read<uint32_t>()) / kFactorScale; }
    void position(uint8_t& value) { value = read<uint8_t>() & kPositionBits; }
    void text(std::string& value) { value = readBytes(read<uint8_t>()); }
    void ids(std::vector<unsigned>& values) {
        // Without the cast an id above 127 would be negative where char is signed, and 200 would
        // turn into a huge unsigned number.
        for (char id : readBytes(read<uint8_t>())) values.push_back(static_cast<uint8_t>(id));
    }

    template <class Count, class ReadOne>
    void list(ReadOne readOne) {
        // The count is read once, before the first item. Checking ok() ends the loop when the
        // bytes run out, so a large count in a short record doesn't pile up thousands of blank
        // items.
        for (unsigned left = read<Count>(); left > 0 && ok(); --left) readOne();
    }
};

class Writer {
public:
    template <class Wire, class Field>
    void field(Field value) {
        engine::appendBytes(bytes, static_cast<Wire>(value));
    }
    void flag(bool value) { field<uint8_t>(value); }
    void bits(bool first, bool second, bool third) { field<uint8_t>(first | second << 1 | third << 2); }
    // Going through 64 bits keeps the conversion defined when the product exceeds 32 bits; the
    // high bits are then dropped.
    void factor(float value) { field<uint32_t>(static_cast<std::uint64_t>(value * kFactorScale)); }
    void position(uint8_t value) { field<uint8_t>(value); }
    void text(const std::string& value) {
        // The cut comes first because list counts bytes and could stop in the middle of a
        // character.
        list<uint8_t>(engine::utf8CutBytes(value, 255), [&](char byte) { bytes += byte; });
    }
    void ids(const std::vector<unsigned>& values) {
        list<uint8_t>(values, [&](unsigned id) { field<uint8_t>(id); });
    }

    template <class Count, class Items, class WriteOne>
    void list(const Items& items, WriteOne writeOne) {
        // The count and the items written are limited together. With a one-byte count, 300 items
        // are written as 255; a bare cast would announce 44 and the reader would take the rest for
        // other fields.
        std::size_t left = std::min<std::size_t>(items.size(), std::numeric_limits<Count>::max());
        field<Count>(left);
        for (auto item = items.begin(); left > 0; --left, ++item) writeOne(*item);
    }

    std::string bytes;
};

// Battle is a template parameter because the reader passes a record to fill and the writer a const
// one.
template <class Stream, class Battle>
void header(Stream& io, Battle& battle) {
    io.template field<uint32_t>(battle.scene);
    io.template field<uint32_t>(battle.map);
    io.template field<uint8_t>(battle.grade);
    io.template field<uint8_t>(battle.winner);
}

template <class Stream>
void fields(Stream& io, BattleForce& force) {
    io.template field<uint8_t>(force.id);
    io.text(force.name);
    io.template field<uint32_t>(force.speed);
    io.template field<uint32_t>(force.user_id);
    io.flag(force.is_mob);
    io.template field<uint16_t>(force.level);
}

template <class Stream>
void fields(Stream& io, BattleUnit& unit) {
    io.template field<uint8_t>(unit.id);
    io.template field<uint32_t>(unit.sid);
    io.template field<uint16_t>(unit.level);
    io.template field<uint32_t>(unit.max_hp);
    io.template field<uint32_t>(unit.hp);
    // A unit's position uses the whole byte; only a skill's position is masked on reading.
    io.template field<uint8_t>(unit.position);
    io.template field<uint8_t>(unit.extra);
    io.factor(unit.fight_factor);
    io.flag(unit.is_boss);
    io.template field<uint32_t>(unit.dress_id);
    io.flag(unit.is_show);
    io.template field<int8_t>(unit.type);
}

// What follows the type byte, up to the results.
template <class Stream>
void fields(Stream& io, Action& action) {
    // An unknown action has no body: its type byte is followed directly by its list of results.
    // Writing skips the same fields, so both sides stay in step.
    if (action.type < kActionAttack || action.type > kActionBuff) return;
    io.template field<uint8_t>(action.actor);
    if (auto* skill = dynamic_cast<ActionSkill*>(&action)) {
        io.template field<uint32_t>(skill->skill_id);
        io.position(skill->position);
        io.ids(skill->coactors);
    } else if (auto* buff = dynamic_cast<ActionBuff*>(&action)) {
        io.template field<uint32_t>(buff->buff_id);
    }
}

// What follows the type byte.
template <class Stream>
void fields(Stream& io, Result& result) {
    // An unknown result ends with its type byte, so its actor is neither read nor written.
    if (result.type < kResultDamage || result.type > kResultDialog) return;
    io.template field<uint8_t>(result.actor);
    if (auto* hit = dynamic_cast<ResultDamage*>(&result)) {
        io.template field<uint32_t>(hit->damage);
        io.bits(hit->is_critical, hit->is_dodge, hit->is_block);
    } else if (auto* buff = dynamic_cast<ResultBuff*>(&result)) {
        // Adding and removing a buff share this branch through their common base.
        io.template field<uint32_t>(buff->buff_id);
    } else if (auto* heal = dynamic_cast<ResultHeal*>(&result)) {
        io.template field<uint32_t>(heal->heal);
        io.flag(heal->is_critical);
    } else if (auto* dialog = dynamic_cast<ResultDialog*>(&result)) {
        io.template field<uint32_t>(dialog->dialog_id);
    }
}

// An unknown type that does not fit its byte must not turn into a known one.
void writeType(Writer& out, int type) { out.field<uint8_t>(type > 0 && type <= 255 ? type : 0); }

}  // namespace

BattleInfo* readBytes(std::string_view bytes) {
    Reader in(bytes);
    BattleInfo* battle = BattleInfo::create();
    header(in, *battle);
    in.list<uint8_t>([&] {
        BattleForce* force = BattleForce::create();
        fields(in, *force);
        battle->forces.add(force);
        in.list<uint8_t>([&] {
            BattleUnit* unit = BattleUnit::create();
            fields(in, *unit);
            // Units of both sides share one flat list, so this pointer is their only tie to a
            // side; writeBytes regroups them by it.
            unit->force = force;
            battle->units.add(unit);
        });
    });
    in.list<uint16_t>([&] {
        Action* action = Action::create(in.read<uint8_t>());
        fields(in, *action);
        battle->actions.add(action);
        in.list<uint8_t>([&] {
            // The type comes first because it decides the class, and the class decides which
            // fields follow.
            Result* result = Result::create(in.read<uint8_t>());
            fields(in, *result);
            // Must come after fields, since the grouping compares the actor read there.
            action->addResult(result);
        });
    });
    // Running out of bytes is checked once here, so a partly filled battle is never returned.
    return in.ok() ? battle : nullptr;
}

std::string writeBytes(const BattleInfo& battle) {
    Writer out;
    header(out, battle);
    out.list<uint8_t>(battle.forces, [&](BattleForce* force) {
        fields(out, *force);
        // Restores the nesting of the byte form; a unit whose force is not in the list would not
        // be written.
        auto units = battle.units.filter([=](BattleUnit* unit) { return unit->force == force; });
        out.list<uint8_t>(units, [&](BattleUnit* unit) { fields(out, *unit); });
    });
    out.list<uint16_t>(battle.actions, [&](Action* action) {
        writeType(out, action->type);
        fields(out, *action);
        // The reader puts the latest result of a target first, so writing the stored order would
        // reverse each group on every round trip.
        out.list<uint8_t>(action->getResultsAsAdded(), [&](Result* result) {
            writeType(out, result->type);
            fields(out, *result);
        });
    });
    return out.bytes;
}

}  // namespace battle
