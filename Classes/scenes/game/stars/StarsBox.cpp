/*
 * Draws one constellation slot by switching between three groups of nodes: locked, open and
 * occupied. setData watches a star, and upDataView shows the occupied group with its icon, grade,
 * quality and level. For a slot without a star, isOpen picks one of the other two groups.
 */
#include "scenes/game/stars/StarsBox.h"

#include <fmt/format.h>

#include "components/LayoutWidget.h"
#include "model/stars/StarsEvents.h"
#include "scenes/game/stars/StarLook.h"

using namespace stars;

namespace {

const LayoutWidget<StarsBox> kWidget{"StarsBox", "ui/ccb/constellation/starsBox"};

}  // namespace

void StarsBox::bind(LayoutBinder& layout) {
    layout.member("m_pLock", m_pLock);
    layout.member("m_pCan", m_pCan);
    layout.member("m_pUser", m_pUser);
    layout.member("m_pIcon", m_pIcon);
    layout.member("m_pQ1", m_pQ1);
    layout.member("m_pQ2", m_pQ2);
    layout.member("m_pQ3", m_pQ3);
    layout.member("m_pLevel", m_pLevel);
    layout.member("m_pCanImg", m_pCanImg);
    layout.member("m_pLockTTF", m_pLockTTF);
    layout.member("m_pGrade", m_pGrade);
}

void StarsBox::setData(StarCurInfo* star) { m_star.watch(star, kStarDataUpdate, &StarsBox::upDataView); }

void StarsBox::upDataView() {
    const StarCurInfo* star = m_star;
    if (!star || !star->getBaseInfo()) return;
    m_pLock->setVisible(false);
    m_pCan->setVisible(false);
    m_pUser->setVisible(true);
    showStarIcon(m_pIcon, star);
    tintStarGrade(m_pGrade, star);
    const unsigned quality = star->getBaseInfo()->getQuality();
    // Quality 1, 2 or 3 lights one mark; another value lights none.
    m_pQ1->setVisible(quality == 1);
    m_pQ2->setVisible(quality == 2);
    m_pQ3->setVisible(quality == 3);
    m_pLevel->setString(fmt::format("{}", star->getLv()));
}

void StarsBox::isOpen(bool open) {
    m_pLock->setVisible(!open);
    m_pCan->setVisible(open);
    // Hides the star whichever state is chosen, so call this only for a slot that holds none.
    m_pUser->setVisible(false);
}

void StarsBox::setLockLv(unsigned level) { m_pLockTTF->setString(fmt::format("{}", level)); }
