#pragma once

#include "components/Observing.h"
#include "components/gui/DButton.h"

class ShareModel;

// A share button whose badge shows while sharing still earns a reward.
class DShareButton : public OnStage<DButton> {
public:
    static DShareButton* create() { return engine::make<DShareButton>(); }

    void updateView();
    virtual Node* getAwardMark() const { return m_pAward; }

    void onEnter() override;

protected:
    void bind(LayoutBinder& layout) override;

private:
    RefPtr<Node> m_pAward;
};
