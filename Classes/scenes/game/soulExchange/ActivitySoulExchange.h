#pragma once

#include <array>

#include "components/DLayer.h"
#include "components/LayoutOwner.h"

class AwardItemSmall;
class UIAnimate;

// The soul exchange over the recruit draws, while it runs: the player's soul points, what each draw type earns, up to
// two recommended heroes, and the way into the exchange itself.
class ActivitySoulExchange : public DLayer, public LayoutOwner {
public:
    static constexpr const char* kLayout = "ui/ccb/activity/soulChangeLottery";
    static constexpr unsigned kDrawTypes = 4;

    static ActivitySoulExchange* create() { return engine::make<ActivitySoulExchange>(); }
    // Starts decoding the featured heroes' heads, for a screen that will show the panel soon.
    static void preloadPictures();
    bool init();
    void onEnter() override;

    void updateVisible();
    void updateView();

private:
    void bind(LayoutBinder& layout) override;
    void callBackEnter();

    RefPtr<engine::Label> m_pBMFPoint;
    std::array<RefPtr<engine::Label>, kDrawTypes> m_pBMFSoul;
    std::array<RefPtr<engine::Node>, 2> m_pNode;
    RefPtr<AwardItemSmall> m_pNode0Container0;
    std::array<RefPtr<AwardItemSmall>, 2> m_pNode1Container;
    // The heroes' names beside their small heads, at the size of the panel's other words.
    RefPtr<engine::Label> m_pNode0Name0;
    std::array<RefPtr<engine::Label>, 2> m_pNode1Name;
    RefPtr<engine::Node> m_pBtnEnter;
    RefPtr<UIAnimate> m_pAnimationSoulPoint;
};
