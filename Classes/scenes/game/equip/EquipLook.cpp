/*
 * Turns an equipment piece into what the screens show: colours, stat texts, skill rows, list rows,
 * and the text key that tells why an improvement is refused. Values come from the shared models,
 * so the helpers here keep no state of their own. StatRows and SkillRows are first bound to a
 * layout's widgets, after which show() may be called again for each new piece. EquipRowLook builds
 * on StatRows and redraws through updateCellView when its watched piece is set or changes.
 */
#include "scenes/game/equip/EquipLook.h"

#include <fmt/format.h>

#include "components/ResourceManager.h"
#include "engine/widget/Label.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/config/ConfigModel.h"
#include "model/equip/EquipModel.h"
#include "model/formation/FormationModel.h"
#include "model/gear/Growth.h"
#include "model/skill/SkillModel.h"
#include "model/user/UserModel.h"
#include "model/warrior/WarriorModel.h"
#include "scenes/game/common/gui/EquipGradeName.h"
#include "scenes/game/common/gui/EquipPropertyType.h"
#include "scenes/game/common/gui/Holder.h"
#include "utils/Lang.h"

namespace equip {

namespace {

EquipModel* equipment() { return models()->getEquipModel(); }

// The first stat from `first` to before `end` whose base value is not 0, -1 when none is.
int firstNonZero(const EquipBaseInfo* base, int first, int end) {
    // firstStat reports a miss by returning `end`, which is itself a real stat number. For a
    // treasure's first row that would be kEquipPropSpeed, so the miss becomes -1, which
    // StatRows::show takes as "hide the row".
    const int found = base->firstStat(first, end);
    return found == end ? -1 : found;
}

}  // namespace

engine::Color3B gradeColour(int grade) { return equipment()->getEquipColorByGrade(grade); }

// Types without a case of their own fall to attack, kEquipTypeALL included, so callers that may
// hold such a type have to rule it out first, as StatRows::show does.
EquipPropType mainStat(EquipType type) {
    switch (type) {
    case kEquipTypeArmor: return kEquipPropDefence;
    case kEquipTypeOrnament: return kEquipPropHp;
    case kEquipTypeTreasure: return kEquipPropForce;
    default: return kEquipPropAttack;
    }
}

// What does not fit saturates, so that a stat never shows wrapped.
std::string statText(float value, const char* suffix) { return fmt::format("+{}{}", growth::truncate(value), suffix); }

void fillName(EquipGradeName* name, const EquipCurInfo* piece) {
    // With anything missing, the widget keeps the name it showed before; it is not cleared.
    if (!name || !piece || !piece->getBaseInfo()) return;
    name->setInfo(piece->getBaseInfo()->getEquipName(), std::uint16_t(piece->getLevel()),
                  gradeColour(piece->getGrade()));
}

// The piece must have its base info. The player's level is tested before the piece's own limit, so
// a low-level player gets the treasure message even for a treasure that could not be enhanced
// anyway. A level equal to the configured one is enough.
const char* enhanceRefusal(const EquipCurInfo& piece) {
    if (player()->getUserLv() < configUInt("STENGE_EQUIP_TREASURE_LV") && piece.getBaseInfo()->isTreasure())
        return "notStengeTreasure";
    return piece.isCanEnhance() ? nullptr : "EquipMaxLevel";
}

const char* refineRefusal(const EquipCurInfo& piece) {
    const bool top = models()->getEquipModel()->isRefineMaxLevel(piece.getBaseInfo()->getEquipType(), piece.getExp(),
                                                                 piece.getGrade());
    return top ? "EquipRefineMax" : nullptr;
}

// The first reason that applies wins, going from the player's level to the piece's grade, then to
// whether it has anything to advance into, and last to isCanAdvance(). A gold piece with
// revolution id 0 therefore reports EquipAdvanceMax, not canotAdvance.
const char* advanceRefusal(const EquipCurInfo& piece) {
    if (player()->getUserLv() < configUInt("EQUIP_ADVANCE_LV")) return "notAdvance";
    if (piece.getGrade() == kEquipGradeGold) return "EquipAdvanceMax";
    if (piece.getBaseInfo()->getRevolutionId() == 0) return "canotAdvance";
    return piece.isCanAdvance() ? nullptr : "EquipCantAdvance";
}

void StatRows::bind(LayoutBinder& layout) {
    layout.member("m_pProperty", main);
    layout.member("m_pEquipPropertyType", mainIcon);
    // Layout names count from 1 and the array from 0, so rows[0] is m_pProperty1 and rows[2] is
    // m_pProperty3.
    for (unsigned row = 0; row < rows.size(); ++row) {
        layout.member(fmt::format("m_pProperty{}", row + 1), rows[row]);
        layout.member(fmt::format("m_pEquipPropertyType{}", row + 1), icons[row]);
    }
}

void StatRows::show(const EquipCurInfo* piece) {
    const EquipBaseInfo* base = piece->getBaseInfo();
    // A negative prop hides the label and icon and computes nothing. Either widget may be null, as
    // a layout need not contain both.
    const auto put = [piece](engine::Label* label, EquipPropertyType* icon, int prop, const char* suffix) {
        const bool shown = prop >= 0;
        if (label) label->setVisible(shown);
        if (icon) icon->setVisible(shown);
        if (!shown) return;
        if (label) label->setString(statText(equipment()->computeEquipInfo(piece, EquipPropType(prop), false), suffix));
        if (icon) icon->setEquipType(EquipPropType(prop));
    };
    if (!base->isTreasure()) {
        // Only the types below treasure have a single main stat; for others mainStat would still
        // answer attack, so nothing is drawn.
        if (base->getEquipType() != kEquipTypeALL && base->getEquipType() < kEquipTypeTreasure)
            put(main, mainIcon, mainStat(base->getEquipType()), "");
        // The treasure rows are left as they were, and likewise `main` for a treasure.
        // EquipRowLook hides the group that does not apply, so old text there stays out of sight.
        return;
    }
    // The rows are filled from the highest index down: rows[2] has attack, defence or hp, rows[1]
    // speed or a rate, and rows[0] force.
    put(rows[2], icons[2], firstNonZero(base, kEquipPropAttack, kEquipPropSpeed), "");
    const int second = firstNonZero(base, kEquipPropSpeed, kEquipPropForce);
    // Speed is a flat number and the stats after it are percentages, so a value of 12 reads "+12"
    // for speed and "+12%" for a rate. When `second` is -1 the suffix goes unused, since put()
    // hides the row.
    put(rows[1], icons[1], second, second == kEquipPropSpeed ? "" : "%");
    put(rows[0], icons[0], kEquipPropForce, "");
}

void SkillRows::bind(LayoutBinder& layout) {
    for (unsigned index = 0; index < rows.size(); ++index) {
        const std::string suffix = index ? "1" : "";
        layout.member("m_pSkillName" + suffix, rows[index].name);
        layout.member("m_pSkillDesc" + suffix, rows[index].desc);
        layout.member("m_pSkillActive" + suffix, rows[index].active);
        layout.member("m_pSkillLevelText" + suffix, rows[index].levelText);
        layout.member("m_pSkillLevel" + suffix, rows[index].level);
    }
}

// Unlike StatRows, this needs every widget of both rows to be bound. A null piece, or one without
// skill data, leaves the rows empty.
void SkillRows::show(const EquipCurInfo* piece, unsigned refineLevel) {
    for (Row& row : rows) {
        row.name->setString("");
        row.desc->setString("");
        row.active->setVisible(false);
        row.levelText->setVisible(false);
        fillHolder(row.level, nullptr);
    }
    EquipSkillInfo* skills = piece ? equipment()->getEquipSkillInfoByID(piece->getEquipId()) : nullptr;
    if (!skills) return;
    unsigned index = 0;
    for (EquipSkillData* entry : ArrayOf<EquipSkillData>(skills->getSkillData())) {
        // A piece may list more skills than there are rows; without this stop the index would run
        // past the array.
        if (index == rows.size()) break;
        // The row is taken before the skill is looked up, so an unknown first skill leaves the
        // first row blank and the second skill keeps its own place.
        const Row& row = rows[index++];
        skill::SkillPassivity* passive = models()->getSkillModel()->getSkillPassivity(entry->getSkillId());
        if (!passive) continue;
        row.name->setString(passive->getSkillName());
        row.desc->setString(passive->getSkillDesc());
        // The unlocking level itself counts: with a skill that unlocks at 5, refine level 5 shows
        // it as active, while level 4 shows the badge for 5.
        const bool active = refineLevel >= entry->getRefineLevel();
        row.active->setVisible(active);
        row.levelText->setVisible(!active);
        if (!active) fillHolder(row.level, resources()->getUpLevel(std::int8_t(entry->getRefineLevel())));
    }
}

void EquipRowLook::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pGrade", m_pGrade);
    layout.member("m_pGradeBg", m_pGradeBg);
    layout.member("m_pName", m_pName);
    layout.member("m_pLevel", m_pLevel);
    layout.member("m_pEquipUpLevel", m_pEquipUpLevel);
    layout.member("m_pCurUpLevel", m_pCurUpLevel);
    layout.member("m_pEquiped", m_pEquiped);
    layout.member("m_pUnEquip", m_pUnEquip);
    layout.member("m_pEquipedOn", m_pEquipedOn);
    layout.member("m_pEquipProperty", m_pEquipProperty);
    layout.member("m_pTreasureProperty", m_pTreasureProperty);
    m_stats.bind(layout);
}

// In the Armoury a piece worn at a position that the line-up lacks, or by nobody, shows as not worn.
void EquipRowLook::updateCellView() {
    const EquipCurInfo* piece = m_piece;
    if (!piece || !piece->getBaseInfo()) return prompts::tip(localText("EquipInfoError"));
    const EquipBaseInfo* base = piece->getBaseInfo();
    m_pName->setString(base->getEquipName());
    fillHolder(m_pContainer, resources()->getEquipIcon50PForList(piece->getEquipId()));
    m_pLevel->setString(fmt::format("{}", piece->getLevel()));
    fillHolder(m_pEquipUpLevel, resources()->getUpLevel(std::int8_t(piece->getRefineLevel())));
    m_pGrade->setColor(gradeColour(piece->getGrade()));
    m_pGradeBg->setColor(gradeColour(piece->getGrade()));

    // The wearer is found in two steps, from the piece to its position and from there to the hero.
    // Either step can give null, which leaves `hero` null.
    formation::PositionInfo* position =
        piece->isEquiped() ? models()->getFormationModel()->getPositionInfoById(piece->getPid()) : nullptr;
    warrior::WarriorCurInfo* hero =
        position ? models()->getWarriorModel()->getWarriorCurInfoByWID(position->wid) : nullptr;
    // A piece whose position has no hero counts as worn when m_wornByPosition is set, but then
    // shows an empty wearer name.
    const bool worn = m_wornByPosition ? piece->isEquiped() : hero != nullptr;
    m_pEquiped->setVisible(worn);
    m_pUnEquip->setVisible(!worn);
    m_pEquipedOn->setString(hero && hero->getBaseInfo() ? hero->getBaseInfo()->getWarriorName() : "");

    m_pTreasureProperty->setVisible(base->isTreasure());
    m_pEquipProperty->setVisible(!base->isTreasure());
    // With no advance the holder gets null, which clears the badge that a reused row may still
    // carry from another piece.
    fillHolder(m_pCurUpLevel,
               piece->getAdvance() > 0 ? resources()->getAdvanceLevel(std::int8_t(piece->getAdvance())) : nullptr);
    m_stats.show(piece);
}

}  // namespace equip
