#pragma once

#include "components/LayoutOwner.h"
#include "engine/scene/Node.h"
#include "model/alchemy/AlchemyInfo.h"

// A pill slot: the pill with its grade and level, or the mark of an empty slot's type. Call the setters of the flags
// before filling it.
class AlchemyBox : public engine::Node, public LayoutOwner {
public:
    static AlchemyBox* create() { return engine::make<AlchemyBox>(); }
    // Starts decoding the pictures that a box of that slot type shows, with its pill or none.
    static void preloadPictures(alchemy::AlchemyType type, const alchemy::AlchemyCurInfo* pill);

    void reset();
    void setAlchemyInfo(const alchemy::AlchemyBaseInfo* base);
    void setAlchemyInfo(alchemy::AlchemyCurInfo* pill, unsigned);
    void setAlchemyType(alchemy::AlchemyType type);
    void setShowCanEnhance(bool show) { m_showCanEnhance = show; }
    void setShowDianjiTip(bool show) { m_showDianjiTip = show; }
    alchemy::AlchemyCurInfo* getAlchemyInfo() const { return m_pill; }

    Node* getGrade() const { return m_pGrade; }
    Node* getContainer() const { return m_pContainer; }
    engine::MenuItem* getTouchEvent() const { return m_pTouchEvent; }
    engine::Label* getName() const { return m_pName; }
    engine::Label* getLevel() const { return m_pLevel; }
    Node* getNameBg() const { return m_pNameBg; }
    Node* getCanEnhance() const { return m_pCanEnhance; }
    Node* getAlchemyGrade() const { return m_pAlchemyGrade; }
    Node* getAlchemyPropType() const { return m_pAlchemyPropType; }
    Node* getDianjiTip() const { return m_pDianjiTip; }
    Node* getTip() const { return m_pTip; }
    Node* getAlchemyTypeTian() const { return m_pAlchemyTypeTian; }
    Node* getAlchemyTypeDi() const { return m_pAlchemyTypeDi; }
    Node* getAlchemyTypeRen() const { return m_pAlchemyTypeRen; }
    Node* getAlchemyTypeDao() const { return m_pAlchemyTypeDao; }

private:
    void bind(LayoutBinder& layout) override;
    void showTypeMark(int type);

    RefPtr<Node> m_pGrade, m_pContainer, m_pNameBg, m_pCanEnhance, m_pAlchemyGrade, m_pAlchemyPropType, m_pDianjiTip,
        m_pAlchemyTypeTian, m_pAlchemyTypeDi, m_pAlchemyTypeRen, m_pAlchemyTypeDao, m_pTip;
    RefPtr<engine::MenuItem> m_pTouchEvent;
    RefPtr<engine::Label> m_pName, m_pLevel;

    RefPtr<alchemy::AlchemyCurInfo> m_pill;
    bool m_showCanEnhance = true, m_showDianjiTip = false;
    alchemy::AlchemyType m_slotType = alchemy::kAlchemyTypeALL;
};
