#pragma once

#include <array>

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "components/gui/UIAnimate.h"
#include "model/equip/EquipCurInfo.h"

class DButton;
class EquipGradeName;
class EquipModel;
class EquipPropertyType;
class ItemBox;

// The owner of the advance view, which shows the materials and the result of an advance.
class EquipAdvanceDelegate {
public:
    virtual ~EquipAdvanceDelegate() = default;
    virtual void showAdvancItem(unsigned itemId) = 0;
    virtual void showAdvancEquip(unsigned equipId) = 0;
    virtual void closeAdvancEquip() = 0;
};

// One material of the next advance step: what it is, how many are held and how many are needed.
class EquipAdvanceCell : public engine::Node, public LayoutOwner {
public:
    static EquipAdvanceCell* create() { return engine::make<EquipAdvanceCell>(); }
    void setData(unsigned ownConfigId, unsigned needId, unsigned needType, unsigned needNum);
    bool isEnough() const { return m_enough; }
    void setDelegate(EquipAdvanceDelegate* delegate);

private:
    void bind(LayoutBinder& layout) override;
    void onTouchEquip();

    RefPtr<ItemBox> m_pItemBox;
    RefPtr<engine::Label> m_pItemName, m_pNum1, m_pNum2;
    // As wide as the recipe's columns.
    unsigned m_needId = 0, m_needType = 0;
    bool m_enough = false;
    EquipAdvanceDelegate* m_delegate = nullptr;
};

// Advances a piece with the materials of its recipe's next step; the last step turns it into another piece.
class EquipAdvance : public DLayer, public LayoutOwner, public UIAnimateDelegate {
public:
    static EquipAdvance* create() { return engine::make<EquipAdvance>(); }
    bool init();
    EquipAdvanceDelegate* getEquipAdvanceDelegate() const { return m_owner; }
    void setEquipAdvanceDelegate(EquipAdvanceDelegate* owner) { m_owner = owner; }
    void setEquip(equip::EquipCurInfo* piece);
    bool getIsAdded() const { return m_allPresent; }

private:
    void bind(LayoutBinder& layout) override;
    void updateInfo();
    void onAdvanced();
    void animationComplete(UIAnimate* animate) override;
    void onAdvance();
    void onClose();

    EquipAdvanceDelegate* m_owner = nullptr;
    EquipModel* m_model = nullptr;
    Watched<equip::EquipCurInfo> m_piece{this};
    std::array<RefPtr<EquipAdvanceCell>, 4> m_cells;
    std::array<RefPtr<engine::Node>, 5> m_markers;
    bool m_allPresent = false;
    unsigned m_shownConfigId = 0, m_shownPieceId = 0;
    RefPtr<UIAnimate> m_pAniUpLevel;
    RefPtr<engine::Node> m_pContainer, m_pRefineLevel, m_pCurUpLevel, m_pToUpLevel, m_pTenLevel;
    RefPtr<EquipGradeName> m_pEquipGradeName;
    RefPtr<engine::Label> m_pCurProps, m_pToProps;
    RefPtr<EquipPropertyType> m_pEquipPropertyType;
    RefPtr<ItemBox> m_pNextItemBox;
    RefPtr<DButton> m_pAdvance, m_pCancel;
};
