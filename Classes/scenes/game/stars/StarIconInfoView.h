#pragma once

#include "components/LayoutOwner.h"
#include "engine/scene/Node.h"
#include "model/stars/StarInfo.h"

class StarPropertyType;

// A small card of one star: icon, name, level, power and stats. It keeps nothing of the star.
class StarIconInfoView : public engine::Node, public LayoutOwner {
public:
    static StarIconInfoView* create() { return engine::make<StarIconInfoView>(); }
    // The star has its kind.
    void setData(const stars::StarCurInfo* star);

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<engine::Node> m_pGrade, m_pGrade1, m_pIconSprite, m_pQ, m_pPropNode2;
    RefPtr<engine::Label> m_pItemName, m_pCost, m_pProp1, m_pProp2, m_pLevel;
    RefPtr<StarPropertyType> m_pPropType1, m_pPropType2;
};
