/*
 * Declares the layer that hosts the views of a piece and answers their requests. A view does not
 * open the next one itself: it calls one of the delegate interfaces implemented here, naming a
 * view type and a piece, and this layer puts the wanted view in place. The advance view reports
 * through an interface of its own, because it asks for materials and results by config id and not
 * by an owned piece.
 */
#pragma once

#include "components/BackKeyInterface.h"
#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "components/SubView.h"
#include "model/equip/EquipDelegate.h"
#include "model/item/InventoryDelegate.h"
#include "scenes/game/common/EquipMultiSelect.h"
#include "scenes/game/equip/EquipAdvance.h"

class DTabView;
class EquipEnhance;
class EquipInfoView;
class EquipRefine;
class EquipSmriti;
class EquipTreasureRefine;
class ItemInfoView;

// The Armoury: the owned pieces in five tabs by type, and one view of a piece at a time in their place.
class Equip : public DLayer,
              public LayoutOwner,
              public EquipDelegate,
              public EquipAdvanceDelegate,
              public InventoryDelegate,
              public EquipMultiSelecteDelegate,
              public BackKeyInterface {
public:
    static Equip* create() { return engine::make<Equip>(); }
    bool init();

    // The info view passes a null sender, so an implementation cannot count on having one.
    void showInfoView(EquipViewType type, equip::EquipCurInfo* piece, engine::Object* sender) override;
    void closeInfoView(EquipViewType type) override;
    void closeInfoView(InventoryType type) override;
    // The ids given here and to showAdvancEquip come from a recipe row or from base info, so the
    // player may own none of them.
    void showAdvancItem(unsigned itemId) override;
    void showAdvancEquip(unsigned equipId) override;
    // The advance view has already left its parent when it calls this.
    void closeAdvancEquip() override;
    void selectedEquips(engine::Array* pieces) override;

    void showEquipList();

private:
    void bind(LayoutBinder& layout) override;
    void showInContent(engine::Node* view);
    void openInContent(engine::Node* view);
    void showEquipInfo(equip::EquipCurInfo* piece);
    void showEquipEnhance(equip::EquipCurInfo* piece);
    void showEquipRefine(equip::EquipCurInfo* piece);
    void showEquipSmriti(equip::EquipCurInfo* piece);
    void showEquipAdvance(equip::EquipCurInfo* piece);
    void showItemInfo(item::ItemInfo* item);
    void showDecompose();

    RefPtr<engine::Node> m_pContainer, m_pListHead;
    RefPtr<DButton> m_pRefineButton;
    RefPtr<DTabView> m_tabs;
    bool m_fromAdvance = false;
    // Held, so that a reset of the model while the advance view is away leaves nothing dangling.
    RefPtr<equip::EquipCurInfo> m_advancePiece;
    SubView<EquipInfoView> m_info;
    SubView<EquipSmriti> m_smriti;
    SubView<EquipAdvance> m_advance;
    SubView<ItemInfoView> m_itemInfo;
    SubView<EquipEnhance> m_enhance;
    SubView<EquipRefine> m_refine;
    SubView<EquipTreasureRefine> m_treasureRefine;
    SubView<EquipMultiSelect> m_decompose;
};
