/*
 * Fills a star's card in a list row from the star and its base data. bind() collects the nodes
 * once, and show() can then be called again for each star that the row takes on.
 */
#include "scenes/game/stars/StarCard.h"

#include <fmt/format.h>

#include "scenes/game/common/gui/WarriorTypeMark.h"
#include "scenes/game/stars/StarLook.h"
#include "scenes/game/stars/StarPropertyType.h"

using namespace stars;

void StarCard::bind(LayoutBinder& layout) {
    layout.member("m_pName", name);
    layout.member("m_pCost", cost);
    layout.member("m_pLevel", level);
    layout.member("m_pContainer", icon);
    layout.member("m_pGrade", grade);
    layout.member("m_pGradeBg", gradeBar);
    layout.member("m_pProp1", mainStat);
    layout.member("m_pProp2", addedStat);
    layout.member("m_pProp3", onlyStat);
    layout.member("m_pPropType1", mainType);
    layout.member("m_pPropType2", addedType);
    layout.member("m_pPropType3", onlyType);
    layout.member("m_pPropOne", oneStat);
    layout.member("m_pPropTwo", twoStats);
    layout.member("m_pPtyoeMark", side);
    layout.member("m_pQ", quality);
}

void StarCard::show(const StarCurInfo* star) {
    const StarBaseInfo* base = star ? star->getBaseInfo() : nullptr;
    // Without base data the card keeps what it showed before; it isn't blanked, so a reused row
    // needs a valid star.
    if (!base) return;
    name->setString(base->getName());
    cost->setString(fmt::format("{}", base->getNeed()));
    level->setString(fmt::format("{}", star->getLv()));
    showStarIcon(icon, star);
    tintStarGrade(grade, star);
    tintStarGrade(gradeBar, star);
    mainType->setStarType(starMainPropType(base));
    // The main stat is written to both the one-line and the two-line labels, so the card is
    // complete whichever arrangement is made visible below.
    onlyType->setStarType(starMainPropType(base));
    addedType->setStarType(base->getAddPropType());
    mainStat->setString(mainPropText(star));
    onlyStat->setString(mainPropText(star));
    oneStat->setVisible(star->getAddProp() == 0);
    // Exactly one arrangement shows: an added stat of 0 gives the single line, 2.5 gives the pair.
    twoStats->setVisible(!oneStat->isVisible());
    addedStat->setString(addPropText(star));
    side->setStarInfo(base->getPType());
    showStarQuality(quality, star);
}
