#pragma once

#include "components/DLayerModal.h"
#include "components/LayoutOwner.h"
#include "model/battle/BattleModel.h"

namespace engine {
class Label;
}

// Covers the screen with a random hint while a battle loads, and swallows every touch.
class LoadingLayer : public DLayerModal, public LayoutOwner {
public:
    LoadingLayer() { setTouchPriority(kTouchPriorityBusy); }
    // The pages of a campaign battle and of a story battle.
    static constexpr const char* kLayout = "common/loading";
    static constexpr const char* kPlotLayout = "common/loadingPlot";
    static LoadingLayer* create(battle::BattleType type = battle::kBattleNormal) {
        return engine::make<LoadingLayer>(type);
    }
    bool init(battle::BattleType type);

    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<engine::Label> m_pTips;
};
