#pragma once

#include "components/DLayer.h"
#include "model/equip/EquipDelegate.h"
#include "scenes/game/equip/EquipLook.h"

class EquipModel;

// A row of the Armoury: the piece, and under it, once opened, its enhance, refine, smriti and advance buttons.
class EquipViewCell : public equip::EquipRowLook {
public:
    enum CellStatus { kCollapsed, kExpanded };

    // Also wires the buttons, which the layout has made by then.
    void setDelegate(EquipDelegate* delegate);
    void adjust(CellStatus status);
    engine::MenuItem* getSelectButton() const { return m_pSelectButton; }

private:
    void bind(LayoutBinder& layout) override;
    void updateCellView() override;
    void show(EquipViewType type);
    void onEnhance();
    void onRefine();
    void onSmriti();
    void onAdvance();

    EquipDelegate* m_delegate = nullptr;
    RefPtr<engine::Node> m_pInfoContainer, m_pExtNode, m_pRefineText, m_pUnderstandingText;
    RefPtr<DButton> m_pEnhanceButton, m_pRefineButton, m_pSellButton, m_pRevolutionButton;
    RefPtr<engine::MenuItem> m_pSelectButton;
};

// The owned pieces of one type (0: all), in the model's order; one row at a time stands open.
class EquipView : public DLayer {
public:
    static EquipView* create(equip::EquipType type, engine::Size size);
    void setDelegate(EquipDelegate* delegate) { m_delegate = delegate; }
    void updateEquipView();
    void showEquips();

    void onEnter() override;
    void onExit() override;

private:
    bool init(equip::EquipType type, engine::Size size);
    void fillCell(EquipViewCell* cell, unsigned index);
    void onTouch(EquipViewCell* cell);

    equip::EquipType m_type = equip::kEquipTypeALL;
    EquipModel* m_model = nullptr;
    EquipDelegate* m_delegate = nullptr;
    RefPtr<ListView<EquipViewCell>> m_table;
    ArrayOf<equip::EquipCurInfo> m_list;
    RefPtr<engine::Label> m_empty;
    int m_expanded = -1;
};
