#pragma once

#include <array>

#include "components/BackKeyInterface.h"
#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "model/item/ItemInfo.h"
#include "model/stars/StarInfo.h"
#include "utils/JsonView.h"

class StarEffect;

// Divination: the draws left today, the charts held, the price of each way to draw, and the draw buttons.
class StarsGet : public DLayer, public LayoutOwner, public BackKeyInterface {
public:
    // The way to draw ten at once.
    static constexpr unsigned kTenDraws = 3, kTen = 10;

    static StarsGet* create() { return engine::make<StarsGet>(); }
    bool init();
    void upData();

    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    void followItem();
    void menuCallBack(engine::MenuItem* sender);
    void onStarsDivine(JsonView args, JsonView reply);
    void onShowed(StarEffect* effect);

    RefPtr<stars::StarCurInfo> m_lastStar;
    Watched<item::ItemInfo> m_item{this};
    RefPtr<engine::Label> m_pItemNum, m_pItemNum1, m_pLeftTimes;
    std::array<RefPtr<engine::Label>, 3> m_costs;
    std::array<RefPtr<engine::MenuItem>, 3> m_draws;
    RefPtr<engine::Node> m_pStarNode, m_pFirstNBCard;
};
