#pragma once

#include "components/DEffectLayer.h"
#include "scenes/game/gundam/GundamDetailView.h"

class DButton;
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
class GundamEnhanceView : public GundamDetailView {
public:
    // The enhance material.
    static constexpr unsigned kMaterial = 8009;

    static GundamEnhanceView* create() { return engine::make<GundamEnhanceView>(); }
    bool init();
    void updateView() override;

private:
    void bind(LayoutBinder& layout) override;
    bool canSend();
    void onEnhanceClick();
    void onEnhanceAutoClick();
    void onItemClick();
    void doEnhanceCallBack(JsonView args, JsonView reply);

    bool m_enough = false, m_hasCost = false;
    // As wide as the record's, so that any level is told apart.
    unsigned m_levelBefore = 1;
    // Now and after one more level.
    GundamStatLabels m_stats, m_next;
    RefPtr<engine::Node> m_pPropHurt, m_pPropHeal;
    RefPtr<engine::Label> m_pItemName, m_pItemNeedName, m_pItemNeedNum, m_pItemNum, m_pVipLvNeed;
    RefPtr<ItemBox> m_pItemBox;
    RefPtr<DButton> m_pEnhanceBtn, m_pAutoEnhanceBtn;
};
