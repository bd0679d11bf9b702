#pragma once

#include <array>

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "model/stars/StarInfo.h"

class DPopup;
class StarsBox;
class UIAnimate;
namespace otherFormation {
class FormationInfo;
}

// Another player's or a robot's constellation, to look at: both sides' slots all open, filled from a line-up
// snapshot, and the sums of the side shown.
class OtherStarsFormation : public DLayer, public LayoutOwner {
public:
    static constexpr unsigned kSlots = 12, kStatLabels = 10;

    static OtherStarsFormation* create() { return engine::make<OtherStarsFormation>(); }
    bool init();
    // The popup of that player's line-up, which the close button closes.
    void setDelegate(DPopup* owner) { m_owner = owner; }
    DPopup* getDelegate() const { return m_owner; }
    void setFormationInfo(otherFormation::FormationInfo* snapshot);
    otherFormation::FormationInfo* getFormationInfo() const { return m_snapshot; }
    engine::Node* getWarriorListContainer() const { return m_pWarriorListContainer; }
    engine::Node* getWarriorInfoContainer() const { return m_pWarriorInfoContainer; }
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
    std::array<RefPtr<StarsBox>, kSlots> m_boxes;
    std::array<RefPtr<engine::Label>, kStatLabels> m_props;
    RefPtr<engine::Node> m_pWarriorListContainer, m_pWarriorInfoContainer, m_pImage1, m_pImage2, m_pBgFront, m_pBgBack;
    RefPtr<engine::Label> m_pGetExp;
    RefPtr<UIAnimate> m_pAnimateAlchemy;
    RefPtr<engine::MenuItem> m_pEquipAlchemy;
};
