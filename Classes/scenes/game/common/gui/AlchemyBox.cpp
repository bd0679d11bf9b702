/*
 * Fills a pill slot from an owned pill or a bare configuration row, and falls back to the empty
 * look when it gets neither. The overload for an owned pill runs the one for the row first, then
 * overwrites the level and decides the enhance badge. The stored slot type and the two show flags
 * are read only while filling or resetting, so they must be set beforehand.
 */
#include "scenes/game/common/gui/AlchemyBox.h"

#include "components/LayoutWidget.h"
#include "components/ResourceManager.h"
#include "model/DataManager.h"
#include "model/alchemy/AlchemyModel.h"
#include "scenes/game/common/gui/Holder.h"

namespace {

const LayoutWidget<AlchemyBox> kWidget{"AlchemyBox", "ui/ccb/common/alchemyBox"};

}  // namespace

void AlchemyBox::bind(LayoutBinder& layout) {
    layout.member("m_pGrade", m_pGrade);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pTouchEvent", m_pTouchEvent);
    layout.member("m_pName", m_pName);
    layout.member("m_pLevel", m_pLevel);
    layout.member("m_pNameBg", m_pNameBg);
    layout.member("m_pCanEnhance", m_pCanEnhance);
    layout.member("m_pAlchemyGrade", m_pAlchemyGrade);
    layout.member("m_pAlchemyPropType", m_pAlchemyPropType);
    layout.member("m_pDianjiTip", m_pDianjiTip);
    layout.member("m_pAlchemyTypeTian", m_pAlchemyTypeTian);
    layout.member("m_pAlchemyTypeDi", m_pAlchemyTypeDi);
    layout.member("m_pAlchemyTypeRen", m_pAlchemyTypeRen);
    layout.member("m_pAlchemyTypeDao", m_pAlchemyTypeDao);
    layout.member("m_pTip", m_pTip);
}

// Hides the container without emptying it; setAlchemyInfo has already removed the old picture when
// it comes here with no row.
void AlchemyBox::reset() {
    m_pill = nullptr;
    showAll({m_pGrade, m_pContainer, m_pName, m_pLevel, m_pNameBg, m_pCanEnhance, m_pAlchemyGrade, m_pTip}, false);
    m_pDianjiTip->setVisible(m_showDianjiTip);
    showTypeMark(m_slotType);
}

void AlchemyBox::showTypeMark(int type) {
    m_pAlchemyTypeTian->setVisible(type == alchemy::kAlchemyTypeGod);
    m_pAlchemyTypeDi->setVisible(type == alchemy::kAlchemyTypeSoil);
    m_pAlchemyTypeRen->setVisible(type == alchemy::kAlchemyTypePeople);
    m_pAlchemyTypeDao->setVisible(type == alchemy::kAlchemyTypeTaoist);
}

void AlchemyBox::preloadPictures(alchemy::AlchemyType type, const alchemy::AlchemyCurInfo* pill) {
    // Types count from 1 and their pictures from 0, so type 1 loads picture 0, and type 0 has none
    // to load.
    if (type > 0) resources()->preload(&ResourceManager::getAlchemyType, unsigned(type - 1));
    if (const alchemy::AlchemyBaseInfo* base = pill ? pill->getBaseInfo() : nullptr)
        resources()->preload(&ResourceManager::getAlchemyIcon50P, base->getResId());
}

void AlchemyBox::setAlchemyType(alchemy::AlchemyType type) {
    // Kept for the next reset, which picks the type mark from it; only the type picture below is
    // set at once.
    m_slotType = type;
    fillHolder(m_pAlchemyPropType, type > 0 ? resources()->getAlchemyType(type - 1) : nullptr);
}

void AlchemyBox::setAlchemyInfo(const alchemy::AlchemyBaseInfo* base) {
    // Emptied before the null check, so that a refill does not stack pictures and an emptied slot
    // keeps no old one.
    m_pContainer->removeAllChildren();
    if (!base) return reset();
    m_pDianjiTip->setVisible(false);
    showTypeMark(alchemy::kAlchemyTypeALL);
    m_pTip->setVisible(true);
    m_pNameBg->setVisible(true);
    const engine::Color3B color = models()->getAlchemyModel()->getAlchemyColorByGrade(base->getAlchemyGrade());
    for (Node* grade : {m_pGrade, m_pAlchemyGrade}) {
        grade->setVisible(true);
        grade->setColor(color);
    }
    m_pContainer->setVisible(true);
    m_pContainer->addChild(resources()->getAlchemyIcon50P(base->getResId()));
    m_pName->setVisible(true);
    m_pName->setString(base->getAlchemyName());
    m_pLevel->setVisible(true);
    // A row carries no level of its own here; the overload for an owned pill writes the real one
    // after this call.
    m_pLevel->setString("0");
}

void AlchemyBox::setAlchemyInfo(alchemy::AlchemyCurInfo* pill, unsigned) {
    m_pill = pill;
    if (!pill) return reset();
    setAlchemyInfo(pill->getBaseInfo());
    m_pLevel->setString(std::to_string(pill->getLevel()));
    AlchemyModel* alchemy = models()->getAlchemyModel();
    const alchemy::AlchemyChiNum* chi = alchemy->getAlchemyChiNum();
    // The null test on chi comes before its number is read, and without it the badge stays hidden.
    // Having exactly the cost is enough: 100 against a cost of 100 shows the badge.
    m_pCanEnhance->setVisible(m_showCanEnhance && pill->isCanEnhance() && chi &&
                              chi->getChiNum() >= alchemy->getAlchemyEnhanceCost(pill));
}
