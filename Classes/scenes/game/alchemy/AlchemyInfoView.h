#pragma once

#include <array>
#include <vector>

#include "components/DLayer.h"
#include "components/ListView.h"
#include "model/alchemy/AlchemyDelegate.h"
#include "model/formation/FormationModel.h"

class DButton;
class EquipGradeName;
class EquipPropertyType;
class FormationDelegate;

// One slot type that a pill fits.
class AlchemyFateCell : public ListCell {
public:
    void setAlchemyType(alchemy::AlchemyType type);

private:
    void bind(LayoutBinder& layout) override { layout.member("m_pContainer", m_pContainer); }

    RefPtr<engine::Node> m_pContainer;
};

// A pill in full: icon, name, level, stats and the slots it fits, with the buttons that its owner allows.
class AlchemyInfoView : public DLayer, public LayoutOwner {
public:
    // The pill of the bag may be enhanced; the pill of a line-up slot may also be changed.
    enum AlchemyInfoType { kEnhanceOnly, kEnhanceAndChange };

    static AlchemyInfoView* create(AlchemyInfoType type = kEnhanceOnly) { return engine::make<AlchemyInfoView>(type); }
    bool init(AlchemyInfoType type);
    void setDelegate(AlchemyDelegate* delegate) { m_delegate = delegate; }
    void setFormationDelegate(FormationDelegate* delegate) { m_formation = delegate; }
    // The line-up position and the box in it whose pill is shown; a reply may replace the position's record.
    void setPositionInfo(const formation::PositionInfo* position);
    void setAlchemy(alchemy::AlchemyCurInfo* pill);
    // A pill of that kind, as the furnace makes it.
    void setAlchemy(alchemy::AlchemyBaseInfo* base);
    alchemy::AlchemyCurInfo* getAlchemy() const { return m_pill; }

private:
    void bind(LayoutBinder& layout) override;
    void updateStatus();
    void updateAlchemyInfo();
    void fillCell(AlchemyFateCell* cell, unsigned index);
    void enhanceCallBack();
    void changeCallBack();
    void closeCallBack();

    AlchemyInfoType m_type = kEnhanceOnly;
    AlchemyDelegate* m_delegate = nullptr;
    FormationDelegate* m_formation = nullptr;
    unsigned m_positionId = 0, m_box = 0;
    Watched<alchemy::AlchemyCurInfo> m_pill{this};
    std::vector<alchemy::AlchemyType> m_slots;
    RefPtr<ListView<AlchemyFateCell>> m_table;

    RefPtr<engine::Node> m_pContainer, m_pPropertyGroup, m_pPropertyGroup1, m_pFateContainer;
    RefPtr<engine::Node> m_pEnhanceOnly, m_pEhanceAndChange, m_pCloseOnly;
    RefPtr<EquipGradeName> m_pEquipGradeName;
    RefPtr<EquipPropertyType> m_pEquipPropertyType, m_pEquipPropertyType1;
    RefPtr<engine::Label> m_pProperty, m_pProperty1;
    RefPtr<DButton> m_pEnhanceButton0, m_pEnhanceButton, m_pChangeButton, m_pCloseButton;
};
