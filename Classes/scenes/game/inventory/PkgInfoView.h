#pragma once

#include "scenes/game/common/BaseAwardListView.h"

class DButton;

namespace item {
class ItemBase;
}

// What a gift package holds, as a list of awards, with its name and count.
class PkgInfoView : public BaseAwardListView {
public:
    static PkgInfoView* create() { return engine::make<PkgInfoView>(); }
    // Its rows are lower than a reward's, so that two show whole.
    bool init() { return BaseAwardListView::init(engine::Array::create(), "ui/ccb/inventory/giftCell", {600, 175}); }
    void setItemInfo(item::ItemBase* base);

    DButton* getButton() const { return m_pButton; }
    engine::Node* getUse() const { return m_pUse; }
    engine::Node* getOK() const { return m_pOK; }
    DButton* getCloseButton() const { return m_pCloseButton; }
    engine::Label* getAmount() const { return m_pAmount; }

private:
    void bind(LayoutBinder& layout) override;
    bool addChildrenBeforeList() override { return addLayout("ui/ccb/inventory/giftView"); }

    RefPtr<engine::Label> m_pName, m_pAmount;
    RefPtr<DButton> m_pButton, m_pCloseButton;
    RefPtr<engine::Node> m_pUse, m_pOK;
};
