/*
 * Draws one star as a small card from its base data, level and stats. Nothing refreshes it by
 * itself: after a star changes, setData() must be called again. The texts and pictures come from
 * the StarLook helpers, so they match those of the other star screens.
 */
#include "scenes/game/stars/StarIconInfoView.h"

#include <fmt/format.h>

#include "components/LayoutWidget.h"
#include "scenes/game/stars/StarLook.h"
#include "scenes/game/stars/StarPropertyType.h"

using namespace stars;

namespace {

// Pairs the class name with its layout file, whose nodes bind() collects and setData() needs.
const LayoutWidget<StarIconInfoView> kWidget{"StarIconInfoView", "ui/ccb/constellation/starIconInfoView"};

}  // namespace

void StarIconInfoView::bind(LayoutBinder& layout) {
    layout.member("m_pGrade", m_pGrade);
    layout.member("m_pGrade1", m_pGrade1);
    layout.member("m_pItemName", m_pItemName);
    layout.member("m_pCost", m_pCost);
    layout.member("m_pProp1", m_pProp1);
    layout.member("m_pProp2", m_pProp2);
    layout.member("m_pIconSprite", m_pIconSprite);
    layout.member("m_pQ", m_pQ);
    layout.member("m_pLevel", m_pLevel);
    layout.member("m_pPropType1", m_pPropType1);
    layout.member("m_pPropType2", m_pPropType2);
    layout.member("m_pPropNode2", m_pPropNode2);
}

void StarIconInfoView::setData(const StarCurInfo* star) {
    const StarBaseInfo* base = star ? star->getBaseInfo() : nullptr;
    // Leaves the earlier contents in place, since there is nothing to draw from.
    if (!base) return;
    showStarIcon(m_pIconSprite, star);
    tintStarGrade(m_pGrade, star);
    tintStarGrade(m_pGrade1, star);
    m_pPropType1->setStarType(starMainPropType(base));
    m_pPropType2->setStarType(base->getAddPropType());
    m_pProp1->setString(mainPropText(star));
    m_pCost->setString(fmt::format("{}", base->getNeed()));
    m_pItemName->setString(base->getName());
    // An added stat of 0 hides its whole row, and addPropText() gives an empty text for it too.
    m_pPropNode2->setVisible(star->getAddProp() > 0);
    m_pProp2->setString(addPropText(star));
    m_pLevel->setString(fmt::format("{}", star->getLv()));
    showStarQuality(m_pQ, star);
}
