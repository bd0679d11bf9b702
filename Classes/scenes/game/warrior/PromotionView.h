/*
 * Declares the promotion screen, which a host fills through setWarrior and which reports its
 * closing back through the delegate.
 */
#pragma once

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "model/warrior/WarriorDelegate.h"

class DButton;
class ItemBox;
class WarriorTypeMark;
namespace sp {
class Armature;
}

// Raises a hero's promotion by one for souls of the same hero.
class PromotionView : public DLayer, public LayoutOwner {
public:
    static PromotionView* create() { return engine::make<PromotionView>(); }
    bool init();
    void setWarrior(warrior::WarriorCurInfo* hero);

    void onExit() override;

    // Not owned. Set it before setWarrior, since an update for a hero at the limit closes the view
    // through it.
    WarriorDelegate* m_delegate = nullptr;

private:
    void bind(LayoutBinder& layout) override;
    void updatePromotion();
    void submitCallBack();
    void playSuccess();
    void closeCallBack();

    Watched<warrior::WarriorCurInfo> m_hero{this};
    // Made by the first successful promotion and replayed for later ones.
    RefPtr<sp::Armature> m_success;
    RefPtr<engine::Node> m_pContainer, m_pCurUpLevel, m_pToUpLevel, m_pEffectNode;
    RefPtr<engine::Label> m_pCurProps, m_pToProps, m_pCurItems, m_pLevel, m_pName;
    RefPtr<engine::Sprite> m_pGrade;
    RefPtr<ItemBox> m_pItemBox;
    RefPtr<DButton> m_pSubmitButton;
    RefPtr<WarriorTypeMark> m_pWarriorTypeMark;
};
