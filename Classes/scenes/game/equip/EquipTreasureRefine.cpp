/*
 * Previews what refining would make of a treasure, working from the experience in m_previewExp.
 * updateEquipInfo draws what depends on the piece alone and then hands over to updateRefineInfo,
 * which turns the experience into m_previewLevel and redraws levels, stats and progress from it.
 * The layout holds two looks, chosen by withSkills, while the stat and progress labels are shared
 * between them.
 */
#include "scenes/game/equip/EquipTreasureRefine.h"
#include "model/equip/EquipEvents.h"

#include <fmt/format.h>

#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "components/gui/DProgressBar.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/equip/EquipModel.h"
#include "scenes/game/common/gui/EquipGradeName.h"
#include "scenes/game/common/gui/EquipPropertyType.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/equip/EquipLook.h"
#include "utils/Lang.h"

using namespace equip;

bool EquipTreasureRefine::init() { return initWithLayout("ui/ccb/equip/bookRefine"); }

void EquipTreasureRefine::bind(LayoutBinder& layout) {
    layout.member("m_pGradeBlue", m_looks[0].root);
    layout.member("m_pGradePurple", m_looks[1].root);
    // The second look uses the same member names with a 1 added: kind 0 binds m_pContainer, kind 1
    // binds m_pContainer1.
    for (unsigned kind = 0; kind < 2; ++kind) {
        const std::string suffix = kind ? "1" : "";
        layout.member("m_pAniUpLevel" + suffix, m_looks[kind].levelUp);
        layout.member("m_pContainer" + suffix, m_looks[kind].icon);
        layout.member("m_pEquipGradeName" + suffix, m_looks[kind].name);
        layout.member("m_pRefineLevel" + suffix, m_looks[kind].refineLevel);
        layout.member("m_pToProgress" + suffix, m_looks[kind].bar);
    }
    m_skills.bind(layout);
    layout.member("m_pRefineGrade", m_pRefineGrade);
    layout.member("m_pCurUpLevel", m_pCurUpLevel);
    layout.member("m_pToUpLevel", m_pToUpLevel);
    layout.member("m_pEquipPropertyType", m_pEquipPropertyType);
    layout.member("m_pCurProps", m_pCurProps);
    layout.member("m_pToProps", m_pToProps);
    layout.member("m_pEquipPropertyType1", m_pEquipPropertyType1);
    layout.member("m_pCurProps1", m_pCurProps1);
    layout.member("m_pToProps1", m_pToProps1);
    layout.member("m_pProgressText", m_pProgressText);
    bindButtons(layout);
}

// With no piece this is false, so callers fall back to the first look.
bool EquipTreasureRefine::withSkills() const { return m_piece && m_piece->getGrade() >= kEquipGradePurple; }

void EquipTreasureRefine::updateEquipInfo() {
    const EquipCurInfo* piece = m_piece;
    // Leaves before anything is touched, so the screen keeps its former content behind the tip.
    if (!piece || !piece->getBaseInfo()) return prompts::tip(localText("EquipInfoError"));
    const Look& look = m_looks[withSkills() ? 1 : 0];
    m_looks[0].root->setVisible(!withSkills());
    m_looks[1].root->setVisible(withSkills());
    fillHolder(look.icon, resources()->getEquipIcon(piece->getEquipId()));
    fillName(look.name, piece);
    look.levelUp->setVisible(false);
    fillCellsOfType(kEquipTypeTreasure);
    updateRefineInfo();
}

void EquipTreasureRefine::updateRefineInfo() {
    const EquipCurInfo* piece = m_piece;
    if (!piece || !piece->getBaseInfo()) return;
    const int grade = piece->getGrade();
    // Has to come first, since all the figures below read m_previewLevel. It is derived from the
    // previewed experience and the grade, not from the refine level stored in the piece.
    m_previewLevel = m_model->getTreasureRefineLevelByExpGrade(m_previewExp, grade);
    fillHolder(m_looks[withSkills() ? 1 : 0].refineLevel, resources()->getUpLevel(std::int8_t(m_previewLevel)));
    if (withSkills()) m_skills.show(piece, m_previewLevel);
    fillHolder(m_pCurUpLevel, resources()->getUpLevel(std::int8_t(m_previewLevel)));
    // Emptied up front and refilled below only if a next level exists, so at the maximum no icon
    // remains.
    fillHolder(m_pToUpLevel, nullptr);

    const int main = piece->getBaseInfo()->firstStat(kEquipPropAttack, kEquipPropSpeed);
    // The upper bound as answer means that the treasure has no stat in this range, and the first
    // row is not written.
    if (main != kEquipPropSpeed) {
        const auto prop = EquipPropType(main);
        m_pEquipPropertyType->setEquipType(prop);
        m_pCurProps->setString(statText(m_model->getTreasureRefineAdditionByLevel(piece, prop, m_previewLevel)));
        m_pToProps->setString(statText(m_model->getTreasureRefineAdditionByLevel(piece, prop, m_previewLevel + 1)));
    }
    m_pEquipPropertyType1->setEquipType(kEquipPropForce);
    const unsigned level = piece->getLevel(), advance = piece->getAdvance();
    // Level and advance are held at the piece's own values and just the refine level differs
    // between the two labels, so their difference is the gain from refining alone.
    m_pCurProps1->setString(
        statText(m_model->computeEquipInfo(piece, kEquipPropForce, level, m_previewLevel, advance)));
    m_pToProps1->setString(
        statText(m_model->computeEquipInfo(piece, kEquipPropForce, level, m_previewLevel + 1, advance)));

    if (m_previewLevel < EquipModel::getRefineMaxLevel()) {
        fillHolder(m_pToUpLevel, resources()->getUpLevel(std::int8_t(m_previewLevel + 1)));
        const unsigned cur = m_model->getEquipTreasureRefineCurExp(m_previewExp, grade);
        const unsigned need = m_model->getEquipTreasureRefineExpByLevelGrade(m_previewLevel, grade);
        m_pProgressText->setVisible(true);
        m_pProgressText->setString(fmt::format("{}/{}", cur, need));
        // With cur 30 and need 120 the text reads 30/120 and the bar stands at 0.25. The casts
        // keep the fraction, the cap stops the bar at full, and a need of zero gives a full bar
        // instead of a division by zero. Both looks are set, so the hidden one stays in step.
        for (const Look& look : m_looks) look.bar->setPercent(need ? std::min(1.0f, float(cur) / float(need)) : 1.0f);
    } else {
        m_pProgressText->setVisible(false);
        for (const Look& look : m_looks) look.bar->setPercent(0);
        // The next-level texts were already written above for a level past the maximum, so they
        // are blanked here.
        m_pToProps->setString("");
        m_pToProps1->setString("");
    }
    finishPreview(m_model->isRefineMaxLevel(kEquipTypeTreasure, m_previewExp, grade), m_pOk);
}
