/*
 * Draws the heads of a line-up's strip and scrolls the lit one into place. A filling sets a cell's
 * kind first, then its lock, then its contents, because the later steps overwrite marks that the
 * earlier ones switched. Between fillings a cell redraws itself from the events of its hero or of
 * the fighting gundam. A new count and a newly lit head both end in the same scroll, which keeps
 * the strip within the table's range.
 */
#include "scenes/game/formation/FormationListView.h"

#include "components/ResourceManager.h"
#include "model/DataManager.h"
#include "model/gundam/GundamEvents.h"
#include "model/gundam/GundamModel.h"
#include "model/warrior/WarriorEvents.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/common/gui/WarriorHeadSmall.h"

namespace {

constexpr engine::Size kStrip{640, 170};

}  // namespace

void FormationListViewCell::bind(LayoutBinder& layout) {
    layout.member("m_pWarrior", m_pWarrior);
    layout.member("m_pUnlock", m_pUnlock);
    layout.member("m_pUnlockLevel", m_pUnlockLevel);
    layout.member("m_pGundam", m_pGundam);
    layout.member("m_pGrade", m_pGrade);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pGundamLock", m_pGundamLock);
    layout.member("m_pGundamUnlock", m_pGundamUnlock);
    layout.member("m_pHighLight", m_pHighLight);
    layout.member("m_pSoundItem", m_pSoundItem);
    layout.member("m_pStars", m_pStars);
    layout.member("m_pStarLock", m_pStarLock);
    layout.member("m_pStarUnlock", m_pStarUnlock);
}

void FormationListViewCell::setType(Kind kind) {
    m_pWarrior->setVisible(kind == kHero);
    m_pUnlock->setVisible(kind == kHero);
    m_pGundam->setVisible(kind == kGundam);
    m_pStars->setVisible(kind == kStars);
    // For the other kinds the watch ends here, so a later change of the former hero no longer
    // redraws the hidden portrait.
    if (kind != kHero) m_hero.reset();
}

// Switches the marks of all kinds together. It has to follow setType, which shows m_pUnlock for a
// hero's head whether it is locked or not.
void FormationListViewCell::setLock(bool locked) {
    showAll({m_pUnlockLevel, m_pUnlock, m_pGundamLock, m_pStarLock}, locked);
    showAll({m_pGundamUnlock, m_pStarUnlock}, !locked);
    // The sound item shows only on a head that is neither locked nor lit. setLock and setHighlight
    // each read the mark that the other one sets, so their order does not matter.
    m_pSoundItem->setVisible(!locked && !m_pHighLight->isVisible());
}

void FormationListViewCell::setUnLockInfo(int level) { m_pUnlockLevel->setString(std::to_string(level)); }

void FormationListViewCell::setHighlight(bool lit) {
    m_pHighLight->setVisible(lit);
    m_pSoundItem->setVisible(!lit && !m_pUnlockLevel->isVisible());
}

void FormationListViewCell::setWarriorInfo(warrior::WarriorCurInfo* hero) {
    // A hero who is watched already is redrawn without a new watch.
    if (hero && hero == m_hero.get()) return refreshWarrior();
    m_hero.watch(hero, kUpdateWarriorInfo, &FormationListViewCell::refreshWarrior);
}

void FormationListViewCell::refreshWarrior() { m_pWarrior->setWarriorInfo(m_hero.get()); }

void FormationListViewCell::setWarriorInfo(const warrior::WarriorBaseInfo* base, unsigned avatarId) {
    // Another line-up's hero posts nothing to this head, and an own hero still watched would draw
    // himself over the row shown here.
    m_hero.reset();
    if (!base) return m_pWarrior->resetWarriorInfo();
    m_pWarrior->setWarriorInfo(base, avatarId);
}

void FormationListViewCell::setGundam(gundam::GundamInfo* gundam) {
    // Stands before the early return, because setLock has just set this mark from the lock alone,
    // while here it depends on whether there is a gundam.
    m_pGundamUnlock->setVisible(!gundam);
    // m_gundamShown tells a null that was shown from a head that was never filled, so the first
    // null still empties the container.
    if (m_gundamShown && gundam == m_gundam) return;
    m_gundam = gundam;
    m_gundamShown = true;
    m_pContainer->removeAllChildren();
    gundam::GundamBaseInfo* base = gundam ? gundam->getBaseInfo() : nullptr;
    if (!base) return;
    fillHolder(m_pContainer, resources()->getGundamIcon40PForFormation(base->getResId()));
    if (gundam::GundamGradeInfo* grade = base->getGradeInfo()) m_pGrade->setColor(grade->getColor());
}

void FormationListViewCell::preloadPictures(const gundam::GundamInfo* gundam) {
    if (const gundam::GundamBaseInfo* base = gundam ? gundam->getBaseInfo() : nullptr)
        resources()->preload(&ResourceManager::getGundamIcon40PForFormation, base->getResId());
}

void FormationListViewCell::setGundamInfo() {
    observe(models()->getGundamModel(), kGundamInformationUpdate, &FormationListViewCell::onFightingGundam);
    onFightingGundam();
}

void FormationListViewCell::onFightingGundam() {
    // The observation outlasts a change of kind, so an event that finds the head standing for
    // something else is dropped. For the same reason setType(kGundam) has to come before
    // setGundamInfo.
    if (m_pGundam->isVisible()) setGundam(models()->getGundamModel()->getGundamInformation());
}

bool FormationListView::init(Heads::CellCallback fill, Heads::CellCallback touch) {
    setContentSize(kStrip);
    m_table = Heads::addTo(this, kHeadSize, "ui/ccb/formation/formationHeadSmallView", std::move(fill));
    m_table->setDirection(engine::kScrollHorizontal);
    m_table->setOnTap(std::move(touch));
    return true;
}

void FormationListView::updateView(unsigned count, unsigned litHead) {
    m_table->setCount(count);
    scrollTo(litHead);
}

void FormationListView::light(unsigned litHead) {
    for (unsigned i = 0; i < m_table->getRowCount(); ++i) {
        // A head out of view may have no cell; its light is then set when the owner fills it.
        if (FormationListViewCell* cell = m_table->cellAt(i)) cell->setHighlight(i == litHead);
    }
    scrollTo(litHead);
}

bool FormationListView::layOutHeadsAhead() {
    if (m_table->isScrolling() || m_table->isDragging()) return false;
    const engine::Point offset = m_table->getContentOffset();
    m_table->setContentOffset({m_table->minContainerOffset().x, 0});
    m_table->refreshLayouts();
    m_table->setContentOffset(offset);
    return true;
}

void FormationListView::scrollTo(unsigned litHead) {
    const float least = m_table->minContainerOffset().x, most = m_table->maxContainerOffset().x;
    // Not std::clamp: a strip shorter than its view has least above most.
    const float wanted = (1.0f - float(litHead)) * kHeadSize.width;
    // Head 4 wants (1 - 4) * 110 = -330, which puts its left edge at 440 - 330 = 110, one head
    // from the strip's edge. Near the ends of the strip the range cuts the wish short.
    const float target = wanted < least ? least : std::min(wanted, most);
    // Puts the height right at once, so that the animated move after it runs along the strip
    // alone.
    m_table->setContentOffset({m_table->getContentOffset().x, 0});
    m_table->setContentOffset({target, 0}, true);
}
