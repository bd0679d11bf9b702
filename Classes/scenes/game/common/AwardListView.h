#pragma once

#include "scenes/game/common/AwardPopupButtons.h"
#include "scenes/game/common/BaseAwardListView.h"

// The popup for several awards, three to a row.
class AwardListView : public BaseAwardListView {
public:
    // Fails for no list.
    bool init(engine::Array* awards);

    void closeCallBack() { closePopup(); }
    void shareCallBack() { shareAward(this); }

private:
    void bind(LayoutBinder& layout) override;
    bool addChildrenBeforeList() override;

    AwardPopupButtons m_buttons;
    RefPtr<engine::Node> m_pEffectNode;
};
