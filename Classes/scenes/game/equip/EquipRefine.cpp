/*
 * Draws the refine screen for a piece and previews the level and bonus it would reach with the
 * items added so far. updateEquipInfo draws what belongs to the piece and resets the preview, then
 * passes on to updateRefineInfo, which redraws only what depends on m_previewExp. The base class
 * holds the piece, the item cells and the request.
 */
#include "scenes/game/equip/EquipRefine.h"
#include "model/equip/EquipEvents.h"

#include <fmt/format.h>

#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "components/gui/DProgressBar.h"
#include "engine/widget/Label.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/equip/EquipModel.h"
#include "scenes/game/common/gui/EquipGradeName.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/equip/EquipLook.h"
#include "utils/Lang.h"

using namespace equip;

bool EquipRefine::init() { return initWithLayout("ui/ccb/equip/equipRefine"); }

void EquipRefine::bind(LayoutBinder& layout) {
    layout.member("m_pAniUpLevel", m_pAniUpLevel);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pEquipGradeName", m_pEquipGradeName);
    layout.member("m_pRefineGrade", m_pRefineGrade);
    layout.member("m_pRefineLevel", m_pRefineLevel);
    layout.member("m_pCurUpLevel", m_pCurUpLevel);
    layout.member("m_pToUpLevel", m_pToUpLevel);
    layout.member("m_pCurProps", m_pCurProps);
    layout.member("m_pToProps", m_pToProps);
    layout.member("m_pCurProgress", m_pCurProgress);
    layout.member("m_pToProgress", m_pToProgress);
    layout.member("m_pProgressText", m_pProgressText);
    bindButtons(layout);
}

void EquipRefine::updateEquipInfo() {
    const EquipCurInfo* piece = m_piece;
    if (!piece || !piece->getBaseInfo()) return prompts::tip(localText("EquipInfoError"));
    fillHolder(m_pContainer, resources()->getEquipIcon(piece->getEquipId()));
    fillName(m_pEquipGradeName, piece);
    m_pAniUpLevel->setVisible(false);
    // Has to come before updateRefineInfo, because it sets m_previewExp back to the piece's
    // experience, and the preview is computed from that.
    fillCellsOfType(piece->getBaseInfo()->getEquipType());
    updateRefineInfo();
}

void EquipRefine::updateRefineInfo() {
    const EquipCurInfo* piece = m_piece;
    if (!piece) return;
    const int grade = piece->getGrade();
    // The level follows from the previewed experience, not from the piece's stored refine level,
    // so added items show at once.
    m_previewLevel = m_model->getRefineLevelByExpGrade(m_previewExp, grade);
    m_pRefineGrade->setColor(gradeColour(grade));
    fillHolder(m_pRefineLevel, resources()->getUpLevel(std::int8_t(m_previewLevel)));
    fillHolder(m_pCurUpLevel, resources()->getUpLevel(std::int8_t(m_previewLevel)));
    // Cleared up front, so that at the highest level no next-level badge is left behind.
    fillHolder(m_pToUpLevel, nullptr);
    m_pCurProps->setString(fmt::format("{:.1f}%", EquipModel::getRefineAdditionByLevel(m_previewLevel)));
    if (m_previewLevel < EquipModel::getRefineMaxLevel()) {
        fillHolder(m_pToUpLevel, resources()->getUpLevel(std::int8_t(m_previewLevel + 1)));
        m_pToProps->setString(fmt::format("{:.1f}%", EquipModel::getRefineAdditionByLevel(m_previewLevel + 1)));
        const unsigned cur = m_model->getEquipRefineCurExp(m_previewExp, grade);
        const unsigned need = m_model->getEquipRefineExpByLevelGrade(m_previewLevel, grade);
        m_pProgressText->setVisible(true);
        m_pProgressText->setString(fmt::format("{}/{}", cur, need));
        // With 30 of 40 points the text reads "30/40" and the bar stands at 0.75. The ratio is
        // capped at 1, and a need of 0 gives a full bar instead of a division by zero.
        m_pToProgress->setPercent(need ? std::min(1.0f, float(cur) / float(need)) : 1.0f);
    } else {
        m_pProgressText->setVisible(false);
        m_pToProgress->setPercent(0);
        m_pToProps->setString("");
    }
    // The limit is tested against the previewed experience, so it can be reached by items that are
    // added but not yet sent.
    finishPreview(m_model->isRefineMaxLevel(piece->getBaseInfo()->getEquipType(), m_previewExp, grade), m_pOk);
}
