#pragma once

#include <array>

#include "components/DPopup.h"
#include "components/LayoutOwner.h"
#include "scenes/game/stars/StarsDelegate.h"

class DButton;
class EquipGradeName;
class StarIconInfoView;
class StarPropertyType;
class WarriorTypeMark;

// The details of one owned star, with its related stars and the actions of where it was opened: enhance, change and
// remove on the constellation; decompose and enhance in the bag. It follows the star's level.
class StarsInfoView : public DPopup, public LayoutOwner {
public:
    static constexpr unsigned kRelated = 3;

    static StarsInfoView* create() { return engine::make<StarsInfoView>(); }
    bool init();
    void setDelegate(StarsDelegate* owner) { m_owner = owner; }
    // The bag's actions in place of the constellation's.
    void showBagActions();
    // Only the close button, for a host that offers none of the actions.
    void showCloseOnly();
    // The star is never null.
    void setData(stars::StarCurInfo* star);
    stars::StarCurInfo* getData() const { return m_star; }
    void upDataView();

private:
    void bind(LayoutBinder& layout) override;
    void closeCallBack();
    void changeCallBack();
    void removeCallBack();
    void decompositionCallBack();
    void enhanceCallBack();

    WeakRef<StarsDelegate> m_owner;
    Watched<stars::StarCurInfo> m_star{this};
    RefPtr<DButton> m_pChangeButton, m_pEnhanceButton, m_pEnhanceButton1, m_pDecompositionButton, m_pRemoveButton,
        m_pCloseButton;
    RefPtr<engine::Node> m_pEhanceAndChange, m_pDecomposition, m_pContainer, m_pPropBg, m_pCloseOnly, m_pQ;
    std::array<RefPtr<engine::Node>, 4> m_tips;
    RefPtr<engine::Label> m_pProperty, m_pProperty1;
    RefPtr<EquipGradeName> m_pEquipGradeName;
    RefPtr<StarPropertyType> m_pPropType1, m_pPropType2;
    std::array<RefPtr<StarIconInfoView>, kRelated> m_related;
    RefPtr<WarriorTypeMark> m_pPtyoeMark;
};
