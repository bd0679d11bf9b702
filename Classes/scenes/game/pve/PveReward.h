/*
 * Declares the layer that shows a chapter's prestige boxes; its owner creates it, then calls
 * UpdateInfo with the chapter and the delegate that hears the taps.
 */
#pragma once

#include <array>

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "components/Observing.h"

#include "scenes/game/pve/PveDelegate.h"
class AwardItemSmall;
class RewardItemBox;
class DButton;
namespace pve {
struct ChapterInfo;
}

// A chapter's first three prestige boxes, with the buttons that collect them and that spend prestige items.
class PveReward : public DLayer, public LayoutOwner {
public:
    static PveReward* create() { return engine::make<PveReward>(); }
    bool init();

    // May be called again with the same chapter to redraw it, or with null to blank the boxes and
    // the labels.
    void UpdateInfo(pve::ChapterInfo* chapter, PveRewardDelegate* delegate);

private:
    static constexpr unsigned kBoxes = 3;

    void bind(LayoutBinder& layout) override;
    void updateInfo();
    void onTouchGet(engine::MenuItem* button);
    void onTouchBack();
    void onUserItemOneClick();
    // Spends every prestige item owned.
    void onUserItemTenClick();
    void userItem(unsigned count);
    unsigned itemsOwned() const;

    Watched<pve::ChapterInfo> m_chapter{this};
    // Held weakly, so this layer does not keep its owner alive; it is tested before each use.
    WeakRef<PveRewardDelegate> m_delegate;
    RefPtr<engine::Label> m_ChapterName, m_pLblPlan, m_pItemName;
    std::array<RefPtr<RewardItemBox>, kBoxes> m_itemIcons;
    // Button i belongs to icon i: both are filled from the chapter's award of that index.
    std::array<RefPtr<engine::MenuItem>, kBoxes> m_btnGets;
    RefPtr<DButton> m_pBtnUserTen, m_pBtnUserOne;
    RefPtr<AwardItemSmall> m_pItemIcon;
};
