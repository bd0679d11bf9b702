#pragma once

#include "components/DLayer.h"
#include "model/alchemy/AlchemyDelegate.h"
#include "scenes/game/alchemy/AlchemyLook.h"

class AlchemyModel;
class DButton;

// A row of the pill bag: the pill, and under it, once opened, its enhance and dissolve buttons.
class AlchemyViewCell : public alchemy::AlchemyRowLook {
public:
    enum CellStatus { kCollapsed, kExpanded };

    // Also wires the buttons, which the layout has made by then.
    void setDelegate(AlchemyDelegate* delegate);
    void adjust(CellStatus status);
    engine::MenuItem* getSelectButton() const { return m_pSelectButton; }

private:
    void bind(LayoutBinder& layout) override;
    const char* errorKey() const override { return "AlchemyInfoError"; }
    void updateCellView() override;
    void enhanceCallBack();
    void sellCallBack();

    AlchemyDelegate* m_delegate = nullptr;
    RefPtr<engine::Node> m_pInfoContainer, m_pExtNode;
    RefPtr<DButton> m_pEnhanceButton, m_pSellButton;
    RefPtr<engine::MenuItem> m_pSelectButton;
};

// The owned pills in the model's order; one row at a time stands open.
class AlchemyView : public DLayer, public LayoutOwner {
public:
    static constexpr const char* kLayout = "ui/ccb/alchemy/alchemyList";
    static constexpr const char* kCellLayout = "ui/ccb/alchemy/alchemyListCell";
    static AlchemyView* create() { return engine::make<AlchemyView>(); }
    bool init();
    void setDelegate(AlchemyDelegate* delegate) { m_delegate = delegate; }
    void updateAlchemyView();

    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    void fillCell(AlchemyViewCell* cell, unsigned index);
    void onTouch(AlchemyViewCell* cell);
    void decomposeCallBack();

    AlchemyDelegate* m_delegate = nullptr;
    AlchemyModel* m_model = nullptr;
    RefPtr<ListView<AlchemyViewCell>> m_table;
    RefPtr<engine::Node> m_pContainer, m_pEmpty;
    RefPtr<DButton> m_pResolveButton;
    int m_expanded = -1;
};
