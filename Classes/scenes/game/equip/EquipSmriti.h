#pragma once

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "model/equip/EquipDelegate.h"
#include "model/formation/GearPickers.h"

class DButton;
class EquipGradeName;
class EquipModel;
class EquipPropertyType;
class EquipSelectView;

// Passes one piece's growth on to another: the target, a source picked from those that may give, and the target as
// it would be afterwards.
class EquipSmriti : public DLayer, public LayoutOwner, public EquipSelecteDelegate {
public:
    static EquipSmriti* create() { return engine::make<EquipSmriti>(); }
    bool init();
    void setDelegate(EquipDelegate* delegate) { m_delegate = delegate; }
    void setEquip(equip::EquipCurInfo* target);
    void selectedEquip(equip::EquipCurInfo* source) override;

    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    void setDefault();
    void updateEquipInfo(const equip::EquipCurInfo* piece, bool isTarget);
    void onSelectClick();
    void submitCallBack();
    void smritiCompent();
    void closeCallBack();

    EquipModel* m_model = nullptr;
    EquipDelegate* m_delegate = nullptr;
    unsigned m_smritiFromId = 0;
    // Held, so that a reset of the model while the screen shows leaves nothing dangling.
    RefPtr<equip::EquipCurInfo> m_target, m_preview;
    RefPtr<EquipSelectView> m_list;
    RefPtr<engine::Node> m_pContainer, m_pEquipUpLevel, m_pContainer1, m_pAdd, m_pEquipUpLevel1;
    RefPtr<EquipGradeName> m_pEquipGradeName1, m_pEquipGradeName;
    RefPtr<engine::Label> m_pLv, m_pProperty, m_pLv1, m_pProperty1;
    RefPtr<EquipPropertyType> m_pEquipPropertyType;
    RefPtr<DButton> m_pSubmitButton;
};
