/*
 * Declares the view that raises a pill's level, which can report to either the alchemy screen or
 * the line-up. The opener sets the matching delegate and the pill before the view enters the
 * stage, since entering draws the preview at once.
 */
#pragma once

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "model/alchemy/AlchemyDelegate.h"
#include "utils/JsonView.h"

class DButton;
class EquipGradeName;
class EquipPropertyType;
class FormationDelegate;
class ItemBox;

namespace sp {
class Armature;
}

// Raises a pill by one level for chi.
class AlchemyEnhance : public DLayer, public LayoutOwner {
public:
    static AlchemyEnhance* create() { return engine::make<AlchemyEnhance>(); }
    bool init();
    void setDelegate(AlchemyDelegate* delegate) { m_delegate = delegate; }
    void setFormationDelegate(FormationDelegate* delegate) { m_formation = delegate; }
    void setAlchemy(alchemy::AlchemyCurInfo* pill);

    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    void updateAlchemyInfo();
    void enhanceCallBack();
    void doEnhanceAlchemyCallBack(JsonView args, JsonView reply);
    void closeCallBack();

    // Both delegates are plain pointers that the view neither owns nor clears, so each must
    // outlive the view or be reset through its setter.
    AlchemyDelegate* m_delegate = nullptr;
    FormationDelegate* m_formation = nullptr;
    Watched<alchemy::AlchemyCurInfo> m_pill{this};
    // Null until the first successful upgrade, then kept for the next ones.
    RefPtr<sp::Armature> m_effect;

    RefPtr<DButton> m_pEnhanceButton;
    RefPtr<engine::Node> m_pContainer, m_pPropertyGroup1, m_pEffectNode;
    RefPtr<EquipGradeName> m_pEquipGradeName;
    RefPtr<engine::Label> m_pEnhanceLevel, m_pEnhanceLevel1, m_pProperty, m_pPropertyResult, m_pProperty1,
        m_pPropertyResult1, m_pItemName, m_pItemNeed, m_pItemCount;
    RefPtr<EquipPropertyType> m_pEquipPropertyType, m_pEquipPropertyType1;
    RefPtr<ItemBox> m_pItemBox;
};
