#pragma once

#include "components/DEffectLayer.h"
#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "model/gundam/GundamInfo.h"

class DButton;
class GundamDelegate;
class ItemBox;
namespace sp {
class Armature;
}

// The levels that an enhancement gained, "+N" riding on the armature.
class GundamEnhanceEffect : public DEffectNode {
public:
    static GundamEnhanceEffect* create(unsigned levels) { return engine::make<GundamEnhanceEffect>(levels); }
    bool init(unsigned levels);

private:
    void showEnhance();
    void animateEnd();

    RefPtr<sp::Armature> m_armature;
};

// Raises a gundam's level with the enhance material, once or, for VIPs, as far as it goes.
class GundamEnhanceView : public DLayer, public LayoutOwner {
public:
    // The enhance material.
    static constexpr unsigned kMaterial = 8009;

    static GundamEnhanceView* create() { return engine::make<GundamEnhanceView>(); }
    bool init();
    GundamDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(GundamDelegate* delegate) { m_delegate = delegate; }
    gundam::GundamInfo* getGundamInfo() const { return m_gundam; }
    void setGundamInfo(gundam::GundamInfo* gundam);
    void updateView();

    void onExit() override;

private:
    void bind(LayoutBinder& layout) override;
    bool canSend();
    void onEnhanceClick();
    void onEnhanceAutoClick();
    void onItemClick();
    void onCloseClick();
    void doEnhanceCallBack(JsonView args, JsonView reply);

    GundamDelegate* m_delegate = nullptr;
    Watched<gundam::GundamInfo> m_gundam{this};
    bool m_enough = false, m_hasCost = false;
    // As wide as the record's, so that any level is told apart.
    unsigned m_levelBefore = 1;
    RefPtr<engine::Node> m_pGundamContainer, m_pGrade, m_pUpLevel, m_pPropHurt, m_pPropHeal;
    RefPtr<engine::Label> m_pName, m_pLevel, m_pAbility, m_pAttack, m_pDefence, m_pHp, m_pToAbility, m_pToAttack,
        m_pToDefence, m_pToHp, m_pItemName, m_pItemNeedNum, m_pItemNum, m_pVipLvNeed;
    RefPtr<ItemBox> m_pItemBox;
    RefPtr<DButton> m_pEnhanceBtn, m_pAutoEnhanceBtn;
};
