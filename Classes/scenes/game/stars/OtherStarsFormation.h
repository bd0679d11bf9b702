#pragma once

#include <array>

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "model/stars/StarInfo.h"
#include "scenes/game/stars/ConstellationFace.h"

class DPopup;
namespace otherFormation {
class FormationInfo;
}

// Another player's or a robot's constellation, to look at: both sides' slots all open, filled from a line-up
// snapshot, and the sums of the side shown.
class OtherStarsFormation : public DLayer, public LayoutOwner {
public:
    static OtherStarsFormation* create() { return engine::make<OtherStarsFormation>(); }
    bool init();
    // The popup of that player's line-up, which the close button closes.
    void setDelegate(DPopup* owner) { m_owner = owner; }
    DPopup* getDelegate() const { return m_owner; }
    void setFormationInfo(otherFormation::FormationInfo* snapshot);
    otherFormation::FormationInfo* getFormationInfo() const { return m_snapshot; }
    engine::Node* getWarriorListContainer() const { return m_face.warriorList; }
    engine::Node* getWarriorInfoContainer() const { return m_face.warriorInfo; }
    stars::StarPType getPType() const { return m_side; }

    void upDataBox();
    void upData();
    void changeType();

    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    void equipAlchemyCallBack();
    void finishAnimateCallBack(float);
    void closeCallBack();

    WeakRef<DPopup> m_owner;
    RefPtr<otherFormation::FormationInfo> m_snapshot;
    stars::StarPType m_side = stars::kStarFront;
    ConstellationFace m_face;
};
