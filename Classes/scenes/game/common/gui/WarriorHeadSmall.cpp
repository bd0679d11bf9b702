/*
 * Shows a small hero head from base info or from a player's hero. Each `setWarriorInfo` checks
 * that the layout is there, lets `updateWarriorInfo` draw the frame and empty the container, then
 * adds a portrait, so that order matters. The level badge depends on the text already in
 * `m_pTfLevel`, so a screen sets that text before the hero.
 */
#include "scenes/game/common/gui/WarriorHeadSmall.h"

#include "components/LayoutWidget.h"
#include "components/ResourceManager.h"
#include "model/DataManager.h"
#include "model/warrior/WarriorCurInfo.h"
#include "model/warrior/WarriorModel.h"

namespace {

const LayoutWidget<WarriorHeadSmall> kWidget{"WarriorHeadSmall", "ui/ccb/common/warriorHeadSmall"};

// Colour grades above these get the bright border, and the stars too.
constexpr int kPlainBorderGrade = 2, kStarredGrade = 3;

}  // namespace

void WarriorHeadSmall::bind(LayoutBinder& layout) {
    layout.member("m_pGrade", m_pGrade);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pBorderHighLight", m_pBorderHighLight);
    layout.member("m_pBorder", m_pBorder);
    layout.member("m_pStars", m_pStars);
    layout.member("m_pTfLevel", m_pTfLevel);
    layout.member("m_pLevelBg", m_pLevelBg);
    layout.member("m_pLevel", m_pLevel);
    layout.member("m_pDefault", m_pDefault);
    layout.member("m_pHead", m_pHead);
    layout.member("m_pName", m_pName);
    layout.member("m_pUpLevel", m_pUpLevel);
    layout.member("m_pHas", m_pHas);
}

// Relies on its callers to have checked `m_pContainer`. It leaves the container empty, and the
// portrait is up to them.
void WarriorHeadSmall::updateWarriorInfo(const warrior::WarriorBaseInfo* base) {
    m_pContainer->removeAllChildren();
    if (!base) return resetWarriorInfo();
    m_pDefault->setVisible(false);
    m_pHead->setVisible(true);
    const engine::Color3B color = models()->getWarriorModel()->getWarriorColorByWid(base->getWarriorId());
    m_pGrade->setColor(color);
    m_pLevelBg->setColor(color);
    const int grade = base->getColorGrade();
    // Grade 2 has the plain border, grade 3 the bright one without stars, and grade 4 the bright
    // one with stars. Exactly one border is visible at a time.
    m_pBorderHighLight->setVisible(grade > kPlainBorderGrade);
    m_pBorder->setVisible(grade <= kPlainBorderGrade);
    m_pStars->setVisible(grade > kStarredGrade);
    // The level badge is for screens that give a level; without one it would be an empty pill.
    m_pLevel->setVisible(!m_pTfLevel->getString().empty());
    m_pName->setString(base->getWarriorName());
}

// Swaps the head for the default picture. Name, colours and stars keep their last values until the
// next base info.
void WarriorHeadSmall::resetWarriorInfo() {
    m_pContainer->removeAllChildren();
    m_pDefault->setVisible(true);
    m_pHead->setVisible(false);
}

// Colour, border and name follow `base`, while the portrait follows `headId` alone, so the two may
// differ.
void WarriorHeadSmall::setWarriorInfo(const warrior::WarriorBaseInfo* base, unsigned headId) {
    if (!m_pContainer) return;  // made without its layout
    updateWarriorInfo(base);
    addPortrait(headId);
}

void WarriorHeadSmall::setWarriorInfo(const warrior::WarriorBaseInfo* base) {
    if (!m_pContainer) return;
    updateWarriorInfo(base);
    if (base) addPortrait(base->getResId());
}

void WarriorHeadSmall::setWarriorInfo(const warrior::WarriorCurInfo* warrior) {
    if (!m_pContainer) return;
    if (!warrior) return resetWarriorInfo();
    const warrior::WarriorBaseInfo* base = warrior->getBaseInfo();
    updateWarriorInfo(base);
    // A dress replaces the usual portrait: dress 0 with picture 7 shows 7, dress 5 shows 5.
    addPortrait(warrior->getDressId() ? warrior->getDressId() : base ? base->getResId() : 0);
}

void WarriorHeadSmall::preloadPictures(const warrior::WarriorCurInfo* warrior) {
    if (warrior) resources()->preload(&ResourceManager::getWarriorIcon40PForFormation, warrior->getAvatarId());
}

// Adds without clearing, so it must follow `updateWarriorInfo`; otherwise a second portrait would
// land on the first. When there is no picture, the container stays empty.
void WarriorHeadSmall::addPortrait(unsigned id) {
    if (engine::Sprite* portrait = resources()->getWarriorIcon40PForFormation(id)) m_pContainer->addChild(portrait);
}
