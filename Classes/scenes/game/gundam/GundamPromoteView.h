#pragma once

#include <array>

#include "components/DPopup.h"
#include "model/gundam/GundamMaterialInfo.h"
#include "scenes/game/gundam/GundamDetailView.h"

class DButton;
class GundamPromoteView;
class UIAnimate;

// One part of the next promotion: an item or spare gundams, open, fillable, composable or filled.
class GundamPromotionMaterial : public engine::Node, public LayoutOwner {
public:
    enum State : int { kCannot, kCanCompose, kCanFill };

    static GundamPromotionMaterial* create() { return engine::make<GundamPromotionMaterial>(); }
    GundamPromoteView* getDelegate() const { return m_view; }
    void setDelegate(GundamPromoteView* view) { m_view = view; }
    // Hidden without one.
    void setPromoteNeed(gundam::GundamPromoteNeed* need);
    void updateView();
    void updateRefined(bool filled);
    State getState() const { return m_state; }

private:
    void bind(LayoutBinder& layout) override;
    void onRefineClick();
    void responseRefine(JsonView args, JsonView reply);
    void shade(const char* shader);

    GundamPromoteView* m_view = nullptr;
    gundam::GundamPromoteNeed* m_need = nullptr;  // rows live as long as the model
    gundam::GundamMaterialInfo* m_material = nullptr;
    State m_state = kCannot;
    RefPtr<engine::Label> m_pAdd, m_pName, m_pNum;
    RefPtr<engine::Node> m_pContainer, m_pGrade, m_pUpLevel, m_pUnActiveBg, m_pCanActiveBg, m_pUnActive, m_pCanCompose,
        m_pActived;
    RefPtr<UIAnimate> m_pCanActive, m_pAniActive;
    RefPtr<engine::MenuItem> m_pTouchMenu;
};

// The badge and strength before and after a promotion.
class GundamPromoteResultView : public DPopup, public LayoutOwner {
public:
    static GundamPromoteResultView* create() { return engine::make<GundamPromoteResultView>(); }
    bool init();
    void setGundamInfo(gundam::GundamInfo* gundam);

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<engine::Node> m_pContainer, m_pGrade, m_pUpLevel, m_pToUpLevel;
    RefPtr<engine::Label> m_pName, m_pLevel, m_pAbility, m_pToAbility;
};

// Fills the four parts of a gundam's next promotion, one by one, and then promotes it.
class GundamPromoteView : public GundamDetailView {
public:
    static constexpr unsigned kParts = 4;

    static GundamPromoteView* create() { return engine::make<GundamPromoteView>(); }
    bool init();
    void updateView() override;

    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    void onPromoteClick();
    void responsePromoteResult(JsonView args, JsonView reply);

    bool m_allFilled = false;
    std::array<RefPtr<GundamPromotionMaterial>, kParts> m_parts;
    RefPtr<DButton> m_pConfirmBtn, m_pCancelBtn;
};
