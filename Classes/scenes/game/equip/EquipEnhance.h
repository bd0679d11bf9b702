/*
 * Declares the enhance view and the effect that it plays after a successful request. The view
 * works for two hosts: with a formation delegate it returns to the formation screen, otherwise it
 * reports to the equip delegate. The values noted before a request live in the view until the
 * reply comes, and the effect receives just the results derived from them.
 */
#pragma once

#include "components/DEffectLayer.h"
#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "model/equip/EquipDelegate.h"
#include "utils/JsonView.h"

class DButton;
class EquipGradeName;
class EquipModel;
class EquipPropertyType;
class FormationDelegate;
class ItemBox;

namespace sp {
class Armature;
}

// The levels that an enhancement gained, over its armature; a free one (items, no coins) first plays its own.
class EnhanceEffect : public DEffectNode {
public:
    static EnhanceEffect* create(unsigned levels, bool crit, bool free) {
        return engine::make<EnhanceEffect>(levels, crit, free);
    }
    bool init(unsigned levels, bool crit, bool free);

private:
    void start();
    void onComplete();

    // Held here because the armature is not a child of this node until start adds it.
    RefPtr<sp::Armature> m_armature;
};

// Raises a piece's enhance level once, automatically or with the strengthening item.
class EquipEnhance : public DLayer, public LayoutOwner {
public:
    static EquipEnhance* create() { return engine::make<EquipEnhance>(); }
    bool init();
    void setDelegate(EquipDelegate* delegate) { m_delegate = delegate; }
    // Once set, it decides where closing leads, even if an equip delegate is set too.
    void setFormationDelegate(FormationDelegate* delegate) { m_formation = delegate; }
    void setEquip(equip::EquipCurInfo* piece);

private:
    void bind(LayoutBinder& layout) override;
    void updateEquipInfo();
    void updateReady();
    bool canPay();
    void remember();
    void onEnhance();
    void onAutoEnhance();
    void onItemStrengthen();
    void doEnhanceEquipCallBack(JsonView args, JsonView reply);
    void onClose();

    EquipModel* m_model = nullptr;
    EquipDelegate* m_delegate = nullptr;
    FormationDelegate* m_formation = nullptr;
    // Keeps the view in step with the piece, whose changes trigger a new fill.
    Watched<equip::EquipCurInfo> m_piece{this};
    // This and the next two fields describe the state before a request and are read when its reply
    // arrives.
    unsigned m_levelBefore = 0;
    std::uint64_t m_coinsBefore = 0;
    bool m_treasure = false;
    RefPtr<DButton> m_pEnhanceButton, m_pEnhanceButton1, m_pAutoEnhanceButton, m_pAutoEnhanceButton1, m_pStengButton;
    RefPtr<engine::Node> m_pThreeNode, m_pTwoNode, m_pContainer, m_pRefineLevel;
    RefPtr<EquipGradeName> m_pEquipGradeName;
    RefPtr<engine::Label> m_pProperty, m_pPropertyResult, m_pItemName, m_pItemNeed, m_pItemCount, m_pVipLvNeed;
    RefPtr<EquipPropertyType> m_pEquipPropertyType;
    RefPtr<ItemBox> m_pItemBox;
    RefPtr<engine::Sprite> m_pDescWeapon, m_pDescArmor, m_pDescOrnament, m_pDescTreasure;
};
