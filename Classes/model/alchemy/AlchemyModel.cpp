/*
 * Joins the pill tables with the player's pills to answer stat and cost queries, and takes in what
 * the server reports about pills, furnace and chi. Owned pills live in a gear container that
 * handles order and wearing; furnace and chi change through one setter each, which stores first
 * and then posts. Decomposing runs from selection through an optional question to the request and
 * its callback. The tables must be loaded before a pill is parsed, since parsing looks up its
 * configuration.
 */
#include "model/alchemy/AlchemyModel.h"

#include "model/Prompts.h"
#include "model/alchemy/AlchemyEvents.h"
#include "model/config/ConfigModel.h"
#include "model/drop/DropEvents.h"
#include "model/gear/Growth.h"
#include "network/HttpClient.h"
#include "network/json_serializer.h"
#include "utils/Lang.h"

using namespace alchemy;

bool AlchemyModel::init() {
    m_furnace = AlchemyMakeState::create();
    m_chi = AlchemyChiNum::create();
    m_colors = readRecordsById<AlchemyColorConfig>("data/equip_color");
    m_bases = readRecordsById<AlchemyBaseInfo>("data/alchemys");
    m_costs = readRecordsById<AlchemyEhanceInfo>("data/alchemy_enhance_cost");
    for (const TableRow& row : readTable("data/alchemy_grow")) m_growth[row.asUInt(0)] = row.asFloat(1);
    return Model::init();
}

float AlchemyModel::getAlchemyPropGrow(unsigned level) const {
    // The check comes first because at throws for a level without a row.
    return m_growth.contains(level) ? m_growth.at(level) : 0;
}

unsigned AlchemyModel::getAlchemyEnhanceCost(const Pill* pill) const {
    // Rows are keyed by the level to be reached, so a level 4 pill pays by row 5; past the last
    // row the cost is 0.
    AlchemyEhanceInfo* row = pill && pill->getBaseInfo() ? m_costs.at(pill->getLevel() + 1) : nullptr;
    return row ? row->getCost(pill->getBaseInfo()->getGrade()) : 0;
}

// Growth 10 with a factor of 1.5 adds 10 * 1.5 / 3 = 5, so a base of 20 becomes 25. Stats from
// kGrowingStats on stay at their base.
unsigned AlchemyModel::statAt(const AlchemyBaseInfo* base, int stat, unsigned level) const {
    const unsigned gained = growth::truncate(getAlchemyPropGrow(level) * base->getGrowCaculate() / 3);
    return base->getStat(stat) + (stat < GearRow::kGrowingStats ? gained : 0);
}

// Leaves the outputs of a stat that isn't there untouched, so callers must set them beforehand.
void AlchemyModel::getAlchemyProp(const Pill* pill, AlchemyPropType& propA, unsigned& valueA, AlchemyPropType& propB,
                                  unsigned& valueB) const {
    const AlchemyBaseInfo* base = pill ? pill->getBaseInfo() : nullptr;
    if (!base) return;
    const int first = base->firstStat(0, GearRow::kStats);
    if (first == GearRow::kStats) return;
    propA = AlchemyPropType(first);
    valueA = statAt(base, first, pill->getLevel());
    // Starts just after the first stat, so that the same one is not found twice.
    const int second = base->firstStat(first + 1, GearRow::kStats);
    if (second == GearRow::kStats) return;
    propB = AlchemyPropType(second);
    valueB = statAt(base, second, pill->getLevel());
}

void AlchemyModel::getAlchemyNextLevelProp(const Pill* pill, AlchemyPropType& prop, unsigned& value) const {
    const AlchemyBaseInfo* base = pill ? pill->getBaseInfo() : nullptr;
    const int stat = base ? base->firstStat(0, GearRow::kGrowingStats) : GearRow::kGrowingStats;
    if (stat == GearRow::kGrowingStats) return;
    prop = AlchemyPropType(stat);
    value = statAt(base, stat, pill->getLevel() + 1);
}

bool AlchemyModel::checkNumberLimit() const { return m_owned.list().size() >= configUInt("ALCHEMY_ALCHEMY_MAX_NUM"); }

void AlchemyModel::getAlchemyListByTypeIgnoreID(AlchemyType type, unsigned excludeId, engine::Array* out) const {
    fillArray(out, m_owned.ofType(type, excludeId));
}

void AlchemyModel::getAlchemyListByGradeIgnoreID(AlchemyGrade grade, unsigned excludeId, engine::Array* out) const {
    fillArray(out, m_owned.ofGrade(grade, excludeId));
}

AlchemyCurInfo* AlchemyModel::parseAlchemy(JsonView json, Pill* into) const {
    if (!into) into = Pill::create();
    into->parse(json);
    return into;
}

void AlchemyModel::parseAlchemys(JsonView array) {
    // Merged without order notices; the list event follows once, after the whole array is in.
    for (JsonView json : array.elements()) parseOneAlchemy(json, false, 0);
    setSynced();
    postNotification(kUpdateAlchemyList);
}

void AlchemyModel::parseAlchemyMakeState(JsonView json) {
    // A report without a stage keeps the present one.
    setAlchemyMakeState(json["lastId"].asUInt(), AlchemyMakeStage(json["stage"].asInt(m_furnace->m_stage)));
}

void AlchemyModel::setAlchemyMakeState(unsigned lastId, AlchemyMakeStage stage) {
    m_furnace->m_lastId = lastId;
    // The old stage is handed back as the new one goes in: moving from 2 to 3 leaves last 2 and
    // current 3.
    m_furnace->m_lastStage = std::exchange(m_furnace->m_stage, stage);
    postNotification(kUpdateAlchemyMakeStage);
}

void AlchemyModel::setChi(unsigned amount) {
    m_chi->m_amount = amount;
    postNotification(kUpdateAlchemyChiNum);
}

void AlchemyModel::decomposeAlchemy(engine::Array* pills) {
    if (!pills) return;
    if (pills->empty()) return prompts::tip(localText("AlchemyDecomposeNoSelect"));
    // Copied because the answer may come later, when the caller's array has changed.
    const ArrayOf<Pill> chosen = pills->copy();
    const bool enhanced = chosen.find([](Pill* pill) { return pill->getLevel() > 1; });
    prompts::confirmIf(enhanced, "ConfirmDecomposeAlchemy", {this, [this, chosen] { doDecomposeAlchemy(chosen); }});
}

void AlchemyModel::doDecomposeAlchemy(engine::Array* pills) {
    if (pills && !pills->empty())
        httpClient()->decomposeAlchemy(jsonArray(idsOf<Pill>(pills)), {this, &AlchemyModel::decomposeCallBack});
}

void AlchemyModel::decomposeCallBack(JsonView args, JsonView reply) {
    // The event carries the uuid from the request's arguments, not from the reply; a failed reply
    // posts nothing here.
    if (succeeded(reply)) globalEvents()->postNotification(kShowDrops, engine::Integer::create(args["uuid"].asInt()));
}
