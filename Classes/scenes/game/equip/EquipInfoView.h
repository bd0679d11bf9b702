/*
 * Shows one equipment piece and takes the player's taps to enhance, refine, advance, change or
 * close it. The mode given at creation stays in m_mode, while the piece sits in m_piece, a Watched
 * slot tied to this view, and can be replaced through setEquip. Owners reach the view through two
 * separate delegates, one for equipment screens and one for the formation. The hero list is a
 * ListView of EquipFateCell, with m_fates holding the fate records for it.
 */
#pragma once

#include <array>

#include "components/DLayer.h"
#include "engine/widget/MenuItem.h"
#include "model/equip/EquipDelegate.h"
#include "scenes/game/equip/EquipLook.h"

class EquipGradeName;
class EquipModel;
class FormationDelegate;
class WarriorHeadSmall;
namespace warrior {
struct FateInfo;
}

// A hero whose fate names the piece.
class EquipFateCell : public ListCell {
public:
    bool init();
    WarriorHeadSmall* head() const { return m_head; }

private:
    // Takes nothing from a layout by name, so m_head has to be filled some other way before head()
    // can return a hero.
    void bind(LayoutBinder&) override {}

    RefPtr<WarriorHeadSmall> m_head;
};

// One piece: icon, name, badges, description, stats, a treasure's two skills, the heroes whose fates name it, and
// the buttons that hand its improvements to the owner. As a table's source and delegate it answers for its fate
// table, for scripts.
class EquipInfoView : public DLayer,
                      public LayoutOwner,
                      public engine::TableViewDataSource,
                      public engine::TableViewDelegate {
public:
    enum EquipInfoType { kTypeEnhanceOnly, kTypeEnhanceAndChange };

    static EquipInfoView* create(EquipInfoType mode = kTypeEnhanceOnly);
    bool init(EquipInfoType mode = kTypeEnhanceOnly);
    void bind(LayoutBinder& layout) override;
    void setDelegate(EquipDelegate* delegate) { m_delegate = delegate; }
    void setFormationInfo(FormationDelegate* delegate) { m_formation = delegate; }
    void setEquip(equip::EquipCurInfo* piece);
    // A bare config record is wrapped in a new EquipCurInfo first, so both overloads end in the
    // same one and there is a single path to keep right.
    void setEquip(equip::EquipBaseInfo* base) { setEquip(equip::EquipCurInfo::create(base)); }

    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

private:
    // The widgets that exist twice in this view, grouped so that one loop can fill both copies
    // with the same piece.
    struct Panel {
        RefPtr<engine::Node> root, icon, refineBadge;
        RefPtr<EquipGradeName> name;
    };

    void updateStatus();
    void updateEquipInfo();
    void fillFate(EquipFateCell* cell, unsigned index);
    void onEnhance();
    void onRefine();
    void onAdvance();
    void onChange();
    void onClose();

    // The delegates are plain pointers that start null: this view does not keep them alive, so
    // whoever sets them must keep them valid while the view can call them.
    EquipDelegate* m_delegate = nullptr;
    FormationDelegate* m_formation = nullptr;
    EquipModel* m_model = nullptr;
    EquipInfoType m_mode = kTypeEnhanceOnly;
    Watched<equip::EquipCurInfo> m_piece{this};
    ArrayOf<warrior::FateInfo> m_fates;
    RefPtr<ListView<EquipFateCell>> m_fateTable;
    std::array<Panel, 2> m_panels;
    equip::SkillRows m_skills;
    std::array<RefPtr<engine::Node>, 3> m_refineTexts, m_understandingTexts;
    RefPtr<engine::Node> m_pAdvanceRow, m_pNowLevel, m_pNowLevel1, m_pDuan, m_pDuan1, m_pEnhanceOnly,
        m_pEhanceAndChange;
    RefPtr<engine::Node> m_pCloseOnly, m_pNode15, m_pNode30, m_pNode30Plus, m_pFateContainer;
    RefPtr<engine::Node> m_pPropertyGroup, m_pPropertyGroup1;
    RefPtr<engine::Label> m_pDesc;
    RefPtr<DButton> m_pEnhanceButton0, m_pRefineButton0, m_pSmritiButton, m_pCloseButton;
    RefPtr<engine::MenuItemImage> m_pSmritiButton1;
    equip::StatRows m_stats;
};
