#pragma once

#include "scenes/game/common/BaseAwardListView.h"

class DButton;

// What a chest holds, as a list of awards; scripts open it.
class BoxPreviewView : public BaseAwardListView {
public:
    // Null for no list.
    static BoxPreviewView* create(engine::Array* awards) { return engine::make<BoxPreviewView>(awards); }
    bool init(engine::Array* awards) { return awards && BaseAwardListView::init(awards); }

    void setAwardName(const std::string& name);

    void bind(LayoutBinder& layout) override;

private:
    bool addChildrenBeforeList() override;

    RefPtr<DButton> m_pButtonOK, m_pCloseButton, m_pButtonUse;
    RefPtr<engine::Label> m_pName;
    RefPtr<engine::Node> m_pUse, m_pAmount;
};
