/*
 * Declares the sweep summary popup, which holds one result and draws it when it comes on stage.
 */
#pragma once

#include "components/DPopup.h"
#include "components/LayoutOwner.h"
#include "model/settlement/SettlementInfo.h"
#include "scenes/game/settlement/LineUpGains.h"

// What a sweep gave: coins, experience, and the line-up's heroes with their gains.
class RushSettle : public DPopup, public LayoutOwner {
public:
    static RushSettle* create() { return engine::make<RushSettle>(); }
    bool init();

    settlement::SettlementInfoPve* getInfo() const { return m_info; }
    // Stores the result without redrawing, so it must be called before the popup opens.
    void setInfo(settlement::SettlementInfoPve* info) { m_info = info; }
    int getPriority() override;

    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    void updateView();

    // Holds a reference, so the result stays alive while the popup shows it.
    RefPtr<settlement::SettlementInfoPve> m_info;
    RefPtr<engine::Label> m_pGold, m_pExp;
    LineUpHeads m_heads;
};
