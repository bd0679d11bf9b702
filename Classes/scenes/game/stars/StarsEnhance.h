/*
 * Declares the enhancement popup and the effect it plays for a star. The popup watches two
 * records, the star and the stones, and each drives its own part of the view: upDataEnhanceView
 * for the star, upDataItem for the stones. Both paths end in updateReady, because readiness
 * depends on the two together.
 */
#pragma once

#include "components/DPopup.h"
#include "components/LayoutOwner.h"
#include "model/item/ItemInfo.h"
#include "model/stars/StarInfo.h"
#include "scenes/game/equip/EquipEnhance.h"

class AwardItemSmall;
class DButton;
class EquipGradeName;
class StarPropertyType;
class WarriorTypeMark;

// The levels that a star gained.
class StarEnhanceEffect : public EnhanceEffect {
public:
    static StarEnhanceEffect* create(unsigned levels, bool crit, bool free) {
        return engine::make<StarEnhanceEffect>(levels, crit, free);
    }
};

// Raises a star's level with enhance stones, once or as far as they go; plays the levels gained.
class StarsEnhance : public DPopup, public LayoutOwner {
public:
    static StarsEnhance* create() { return engine::make<StarsEnhance>(); }
    bool init();
    // The star is never null.
    void setData(stars::StarCurInfo* star);
    stars::StarCurInfo* getData() const { return m_star; }
    void upData();
    void upDataItem();
    void updateReady();
    // Draws the star without playing anything, so it also suits the first showing.
    void upDataView();
    // Handles the star's updates: draws it, then plays the levels gained since m_lastLevel.
    void upDataEnhanceView();

    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    void followItem();
    bool canEnhance();
    void enhanceButtonCallBack();
    void autoButtonCallBack();
    void closeCallBack();

    Watched<stars::StarCurInfo> m_star{this};
    Watched<item::ItemInfo> m_item{this};
    // The level last shown; setData must set it before the star's first update is handled.
    unsigned m_lastLevel = 0;
    RefPtr<DButton> m_pAutoButton, m_pEnhanceButton;
    RefPtr<engine::Node> m_pContainer, m_pQ;
    RefPtr<EquipGradeName> m_pEquipGradeName;
    RefPtr<engine::Label> m_pEnhanceLevel, m_pToEnhanceLevel, m_pProperty, m_pToProperty, m_pItemNeed, m_pItemCount,
        m_pItemName;
    RefPtr<StarPropertyType> m_pPropType;
    RefPtr<AwardItemSmall> m_pItemIcon;
    RefPtr<WarriorTypeMark> m_pPtyoeMark;
};
