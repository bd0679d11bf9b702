#pragma once

#include "scenes/game/tower/TowerDelegate.h"

// The page between rounds: the rounds left, today's floors and the heroes' bonus, a round to start or to climb
// automatically past the floors already passed.
class TowerHome : public TowerPage {
public:
    static TowerHome* create() { return engine::make<TowerHome>(); }
    bool init() { return initPage("ui/ccb/tower/TowerHome"); }
    void UpdateInfo() override;

private:
    void bind(LayoutBinder& layout) override;
    void onSelectFight();
    void StartResult(JsonView request, JsonView reply);
    void onSelectAutoFight();
    void JumpResult(JsonView request, JsonView reply);
    void confirmAutoFight();

    unsigned m_jumpUuid = 0;
    RefPtr<engine::MenuItemImage> m_StartFight, m_AutoFight;
    RefPtr<engine::Label> m_todayNum, m_TodayValue, m_WarriorTodayValue, m_WarriorTomValue;
};
