/*
 * Loads the hero tables at init and answers lookups in them. Bonds are read into a list of their
 * own and also hung on the hero that owns them. Experience lies in one wide table with a row per
 * level and two columns per real grade, and its cells are read only through the bounds check in
 * levelCell. Colours all pass through colorOf, which turns a missing row into black.
 */
#include "model/warrior/WarriorTables.h"

#include "engine/base/Clock.h"
#include "model/Lists.h"
#include "model/config/ConfigModel.h"
#include "model/warrior/WarriorModel.h"

using namespace warrior;

FateInfo::FateInfo(const TableRow& row)
    : fateId(row.asUInt(0)),
      fateType(FateType(row.asInt(1))),
      fateName(row.text(2)),
      ownerId(row.asUInt(3)),
      equipResId(row.asUInt(8)),
      attackPercent(row.asUInt(9)),
      defencePercent(row.asUInt(10)),
      hpPercent(row.asUInt(11)) {
    // Up to four partners, with 0 for an empty column: 12, 0, 15, 0 gives two partners.
    for (unsigned column = 4; column <= 7; ++column) {
        if (int partner = row.asInt(column)) partnerIds.add(engine::Integer::create(partner));
    }
}

engine::String* WarriorDialogInfo::getDialog() const { return lines.at(engine::Random::below(lines.size())); }

bool WarriorModel::init() {
    loadWarriorLocalData();
    return Model::init();
}

void WarriorModel::loadWarriorLocalData() {
    m_fates = readRecordsById<FateInfo>("data/warrior_fate").values();
    m_bases = readRecordsById<WarriorBaseInfo>("data/warrior_base_info");
    // Needs the heroes loaded above. A bond whose owner is unknown stays in m_fates but hangs on
    // no hero.
    for (FateInfo* fate : m_fates) {
        if (WarriorBaseInfo* owner = getWarriorBaseByWID(fate->ownerId)) owner->getFateArray()->addObject(fate);
    }
    m_growth = readRecordsById<WarriorGrowInfo>("data/warrior_grade_info");
    m_promotionCosts = readRecords<WarriorUpSoul>("data/warrior_up_soul");
    m_levels = readTable("data/warrior_lv_exp");
    m_realGrades = configUInt("WARRIOR_REAL_GRADE_MAX");
    for (const TableRow& row : readTable("data/warrior_dialog")) {
        const unsigned wid = row.asUInt(0);
        // A hero may have several rows. The first creates its record and the later ones add to it,
        // so three rows give one record with three lines.
        if (!m_dialogs.contains(wid)) m_dialogs.set(wid, WarriorDialogInfo::create());
        m_dialogs.at(wid)->wid = wid;
        m_dialogs.at(wid)->lines.add(engine::String::create(row.text(1)));
    }
}

WarriorGrowInfo* WarriorModel::getWarriorGrowInfoByGrade(unsigned wid) const {
    WarriorBaseInfo* base = getWarriorBaseByWID(wid);
    // The 8-bit type of getRealGrade selects the overload that takes a grade. Were it widened to
    // unsigned, this would call itself with the grade as a hero id.
    return base ? getWarriorGrowInfoByGrade(base->getRealGrade()) : nullptr;
}

static engine::Color3B colorOf(WarriorGrowInfo* row) { return row ? row->getColorValue() : engine::kBlack; }

engine::Color3B WarriorModel::getWarriorColorByGrade(unsigned realGrade) const {
    return colorOf(m_growth.at(realGrade));
}

engine::Color3B WarriorModel::getWarriorColorByWid(unsigned wid) const {
    return colorOf(getWarriorGrowInfoByGrade(wid));
}

engine::Color3B WarriorModel::getWarriorColorByColorGrade(int colorGrade) const {
    return colorOf(m_growth.find([&](WarriorGrowInfo* row) { return row->getColor() == colorGrade; }));
}

void WarriorModel::getWarriorFatesByWID(unsigned wid, engine::Array* out) const {
    fillArray(out, m_fates.filter([&](FateInfo* fate) { return fate->ownerId == wid; }));
}

void WarriorModel::getWarriorFatesByWIDAndEquipId(unsigned wid, unsigned equipResId, engine::Array* out) const {
    fillArray(out,
              m_fates.filter([&](FateInfo* fate) { return fate->ownerId == wid && fate->equipResId == equipResId; }));
}

void WarriorModel::getWarriorFatesByEquipId(unsigned equipResId, engine::Array* out) const {
    fillArray(out, m_fates.filter([&](FateInfo* fate) {
        // The owner's own setting decides whether its bond is shown for the equipment; a bond with
        // an unknown owner is left out.
        WarriorBaseInfo* owner = getWarriorBaseByWID(fate->ownerId);
        return fate->equipResId == equipResId && owner && owner->getShowInEquipFate();
    }));
}

std::uint64_t WarriorModel::levelCell(unsigned level, unsigned realGrade, unsigned column) const {
    // Levels and grades count from 1, so level 1 is row 0. Anything outside the table logs and
    // reads as 0.
    if (level >= 1 && level <= m_levels.size() && realGrade >= 1 && realGrade <= m_realGrades)
        return m_levels[level - 1].asInt64(column);
    logWarning("no experience is listed for level {} of hero grade {}", level, realGrade);
    return 0;
}

std::uint64_t WarriorModel::getWarriorUpExp(unsigned level, unsigned realGrade) const {
    // Grade 1 uses columns 1 and 2, grade 3 columns 5 and 6: first the step, then the total. For
    // grade 0 the subtraction wraps, but levelCell rejects the grade before using the column.
    return levelCell(level, realGrade, 2 * realGrade - 1);
}

std::uint64_t WarriorModel::getWarriorAddExp(unsigned level, unsigned realGrade) const {
    return levelCell(level, realGrade, 2 * realGrade);
}

// Climbs while the experience covers the next level's total. With totals 0, 100 and 250 for levels
// 1 to 3, 120 experience reaches level 2 and stops before 250.
unsigned WarriorModel::getWarriorLevelByExp(std::uint64_t exp, unsigned realGrade, unsigned level) const {
    if (level >= kMaxLevel) return level;
    while (level < m_levels.size()) {
        const std::uint64_t next = getWarriorAddExp(level + 1, realGrade);
        // A total of 0 means that the level has no figure; without this stop, any experience would
        // pass it and climb on. Only a start from level 0 may accept it, because level 1 can have
        // a total of 0.
        const bool unlisted = level > 0 && next == 0;
        if (unlisted || exp < next) break;
        ++level;
    }
    return level;
}

std::uint64_t WarriorModel::getWarriorCurExpByGetExp(std::uint64_t exp, unsigned level, unsigned realGrade) const {
    // Experience within the level: 120 at a level reached at 100 gives 20. The minimum makes 80
    // give 0 instead of wrapping.
    return exp - std::min(exp, getWarriorAddExp(level, realGrade));
}

unsigned WarriorModel::getWarriorUpSoul(const WarriorCurInfo* hero) const {
    if (!hero || !hero->getBaseInfo()) return 0;
    // Costs are listed under the promotion to be reached, so a hero at 2 pays by row 3. Without
    // such a row, or for a grade not named below, the result is 0.
    WarriorUpSoul* cost =
        m_promotionCosts.find([&](WarriorUpSoul* row) { return row->getUpLevel() == hero->getWarriorUpLv() + 1; });
    if (!cost) return 0;
    switch (hero->getBaseInfo()->getColorGrade()) {
    case kWarGradeBlue: return cost->getGradeSoul();
    case kWarGradePurple: return cost->getPGradeSoul();
    case kWarGradeRed: return cost->getRGradeSoul();
    default: return 0;
    }
}
