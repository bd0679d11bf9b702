#pragma once

#include "components/LayoutOwner.h"
#include "engine/scene/Node.h"
#include "model/equip/EquipTables.h"

namespace equip {
class EquipCurInfo;
}

// An equipment slot or icon: the piece with its grade, level and badges, or the mark of an empty slot's type.
// Call the setters of the flags before filling it.
class EquipBox : public engine::Node, public LayoutOwner {
public:
    static EquipBox* create() { return engine::make<EquipBox>(); }
    // Starts decoding the pictures that the box shows for an owned piece.
    static void preloadPictures(const equip::EquipCurInfo* piece);

    void reset();
    // A configuration row, as a shop or a preview shows it.
    void setEquipInfo(const equip::EquipBaseInfo* base);
    // An owned piece, worn by the hero `warriorId` or by nobody.
    void setEquipInfo(equip::EquipCurInfo* piece, unsigned warriorId);

    void setEquipType(equip::EquipType type) { m_slotType = type; }
    void setShowCanEnhance(bool show) { m_showCanEnhance = show; }
    void setShowDianjiTip(bool show) { m_showDianjiTip = show; }
    void setUserLevel(unsigned level) { m_userLevel = level; }
    equip::EquipCurInfo* getEquipInfo() const { return m_piece; }

    Node* getGrade() const { return m_pGrade; }
    Node* getContainer() const { return m_pContainer; }
    engine::MenuItem* getTouchMenu() const { return m_pTouchEvent; }
    engine::Label* getName() const { return m_pName; }
    engine::Label* getNameCenter() const { return m_pNameCenter; }
    engine::Label* getLevel() const { return m_pLevel; }
    Node* getNameBg() const { return m_pNameBg; }
    Node* getEquipGrade1() const { return m_pEquipGrade; }
    Node* getUpLevel() const { return m_pEquipUpLevel; }
    Node* getCurUpLevel() const { return m_pCurUpLevel; }
    Node* getCanEnhance() const { return m_pCanEnhance; }
    Node* getCanChange() const { return m_pCanChange; }
    Node* getCanRefine() const { return m_pCanRefine; }
    Node* getDianjiTip() const { return m_pDianjiTip; }
    Node* getTip() const { return m_pTip; }
    Node* getEquipTypeWeapon() const { return m_pEquipTypeWeapon; }
    Node* getEquipTypeEquip() const { return m_pEquipTypeEquip; }
    Node* getEquipTypeJewelry() const { return m_pEquipTypeJewelry; }
    Node* getEquipTypeBook() const { return m_pEquipTypeBook; }

private:
    void bind(LayoutBinder& layout) override;
    void showTypeMark(int type);
    void showAdvanceName(bool advanced);
    void showMarks(const equip::EquipCurInfo* piece, unsigned warriorId);

    RefPtr<Node> m_pGrade, m_pContainer, m_pNameBg, m_pEquipGrade, m_pEquipUpLevel, m_pCurUpLevel, m_pCanEnhance,
        m_pCanChange, m_pCanRefine, m_pDianjiTip, m_pEquipTypeWeapon, m_pEquipTypeEquip, m_pEquipTypeJewelry,
        m_pEquipTypeBook, m_pTip;
    RefPtr<engine::MenuItem> m_pTouchEvent;
    RefPtr<engine::Label> m_pName, m_pNameCenter, m_pLevel;

    RefPtr<equip::EquipCurInfo> m_piece;
    bool m_showCanEnhance = true, m_showDianjiTip = false;
    equip::EquipType m_slotType = equip::kEquipTypeALL;
    unsigned m_userLevel = 0;
};
