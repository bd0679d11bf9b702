#pragma once

#include "components/BackKeyInterface.h"
#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "model/equip/EquipDelegate.h"
#include "scenes/game/common/EquipMultiSelect.h"

class DTabView;
class EquipEnhance;
class EquipInfoView;
class EquipRefine;
class EquipView;

// The Armoury: the owned pieces in five tabs by type, and one view of a piece at a time in their place.
class Equip : public DLayer,
              public LayoutOwner,
              public EquipDelegate,
              public EquipMultiSelecteDelegate,
              public BackKeyInterface {
public:
    static Equip* create() { return engine::make<Equip>(); }
    bool init();

    void showInfoView(EquipViewType type, equip::EquipCurInfo* piece, engine::Object* sender) override;
    void closeInfoView(EquipViewType type) override;
    void selectedEquips(engine::Array* pieces) override;
    void onBackKey() override;

    void showEquipList();

private:
    void bind(LayoutBinder& layout) override;
    void showInContent(engine::Node* view);
    void showEquipInfo(equip::EquipCurInfo* piece);
    void showEquipEnhance(equip::EquipCurInfo* piece);
    void showEquipRefine(equip::EquipCurInfo* piece);
    void showDecompose();

    RefPtr<engine::Node> m_pContainer, m_pListHead, m_content;
    RefPtr<DButton> m_pRefineButton;
    RefPtr<DTabView> m_tabs;
    RefPtr<EquipInfoView> m_info;
    RefPtr<EquipEnhance> m_enhance;
    RefPtr<EquipRefine> m_refine;
    RefPtr<EquipMultiSelect> m_decompose;
};
