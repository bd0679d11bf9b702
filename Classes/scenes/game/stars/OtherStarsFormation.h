#pragma once

#include "model/stars/StarInfo.h"
#include "scenes/game/stars/ConstellationView.h"

class DPopup;
namespace otherFormation {
class FormationInfo;
}

// Another player's or a robot's constellation, to look at: both sides' slots all open, filled from a line-up
// snapshot, and the sums of the side shown.
class OtherStarsFormation : public ConstellationView {
public:
    static OtherStarsFormation* create() { return engine::make<OtherStarsFormation>(); }
    bool init();
    // The popup of that player's line-up, which the close button closes.
    void setDelegate(DPopup* owner) { m_owner = owner; }
    DPopup* getDelegate() const { return m_owner; }
    void setFormationInfo(otherFormation::FormationInfo* snapshot);
    otherFormation::FormationInfo* getFormationInfo() const { return m_snapshot; }

    void upDataBox() override;
    void upData() override;

private:
    void bind(LayoutBinder& layout) override;
    void showTurned() override { upDataBox(); }
    void closeCallBack();

    WeakRef<DPopup> m_owner;
    RefPtr<otherFormation::FormationInfo> m_snapshot;
};
