#pragma once

#include <array>
#include <vector>

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "model/gundam/GundamMaterialInfo.h"

class DButton;
class GundamDelegate;
class GundamMaterialComposeView;

// An ingredient of the recipe shown: held against needed; a tap drills into its own recipe, or shows the item.
class GundamMCItemBox : public engine::Node, public LayoutOwner {
public:
    static constexpr float kRestingY = 106, kLift = 100, kTapSeconds = 0.2f;

    static GundamMCItemBox* create() { return engine::make<GundamMCItemBox>(); }
    GundamDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(GundamDelegate* delegate) { m_delegate = delegate; }
    GundamMaterialComposeView* getComposeView() const { return m_view; }
    void setComposeView(GundamMaterialComposeView* view) { m_view = view; }
    // Hidden without one; its count is what one composition needs.
    void setMaterialItemInfo(item::ItemInfo* ingredient);
    void updateView();
    void setTouchEnable(bool enable);

private:
    void bind(LayoutBinder& layout) override;
    void onTouchClick();
    void showMaterialItemCompose();

    GundamDelegate* m_delegate = nullptr;
    GundamMaterialComposeView* m_view = nullptr;
    RefPtr<item::ItemInfo> m_ingredient;
    RefPtr<engine::Node> m_pContainer, m_pCanCompose, m_pGrade;
    RefPtr<engine::Label> m_pName, m_pNum1, m_pNum2;
    RefPtr<engine::MenuItem> m_pTouchEvent;
};

// Composes a material from its recipe. It keeps the chain of materials drilled into, so that back climbs up it, and,
// for a chain that a promote part started, climbs by itself once a compose covers what the chain needs.
class GundamMaterialComposeView : public DLayer, public LayoutOwner {
public:
    static constexpr unsigned kBoxes = 4;

    static GundamMaterialComposeView* create() { return engine::make<GundamMaterialComposeView>(); }
    bool init();
    GundamDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(GundamDelegate* delegate) { m_delegate = delegate; }
    bool getIsFromPromotion() const { return m_fromPromotion; }
    void setIsFromPromotion(bool fromPromotion) { m_fromPromotion = fromPromotion; }
    gundam::GundamMaterialInfo* getMaterialInfo() const { return m_material; }
    void setMaterialInfo(gundam::GundamMaterialInfo* material);
    // Appends a material to the chain, unless it is the last one already.
    void updateMaterialSequence(gundam::GundamMaterialInfo* material, int count);
    // Forgets the chain, as a chain left by the back key must not be climbed later.
    void clearSequence();
    std::size_t getSequenceSize() const { return m_counts.size(); }
    void resetItemInfo() { setMaterialInfo(m_material); }
    void updateView();
    bool canCompose() const;
    void setItemBoxsEnable(bool enable);

    void onEnter() override;
    void onExit() override;

private:
    void bind(LayoutBinder& layout) override;
    void onConfirmClick();
    void onCancelClick();
    void onCloseClick();
    void responseCompose(JsonView args, JsonView reply);

    GundamDelegate* m_delegate = nullptr;
    bool m_fromPromotion = false;
    RefPtr<gundam::GundamMaterialInfo> m_material;
    // Held, so that a reset of the bag leaves nothing dangling.
    Watched<item::ItemInfo> m_owned{this};
    ArrayOf<gundam::GundamMaterialInfo> m_chain;
    std::vector<unsigned> m_counts;
    std::array<RefPtr<GundamMCItemBox>, kBoxes> m_boxes;
    RefPtr<engine::Node> m_pContainer, m_pGrade, m_pLock, m_pUnlock;
    RefPtr<engine::Label> m_pName, m_pNum, m_pUnlockLevel;
    RefPtr<DButton> m_pConfirmBtn, m_pCancelBtn;
};
