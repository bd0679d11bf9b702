#pragma once

#include "scenes/game/guildBoss/GuildBossDelegate.h"

class UIAnimate;
namespace engine {
class ScrollView;
}

// The map of fifteen stages with the boss's progress, the attacks left, today's exploit, the weather and the five
// buffs; its buttons open the rankings, the rules, the rescue list, the kits, the rewards and the weather.
class GuildBossView : public GuildBossPart {
public:
    static GuildBossView* create() { return engine::make<GuildBossView>(); }
    bool init();
    void onEnter() override;
    void onExit() override;

    void updateView();
    void reset();
    void updateRewardState();
    void afterBattle();
    void onGetKit(engine::Object* object);

    static constexpr unsigned kStages = 15, kBuffs = 5;

private:
    void bind(LayoutBinder& layout) override;
    void fightCallBack();
    void showStages(unsigned current);
    void centreMap(unsigned current);
    void showWeather();

    RefPtr<engine::ScrollView> m_pMap;
    RefPtr<engine::Node> m_pMapNode[kStages], m_pBgNodeH[kStages], m_pBgNodeL[kStages], m_pYun[3];
    RefPtr<engine::Label> m_pExploit, m_pProgress, m_pFightCost, m_pTimes, m_pBuffNum[kBuffs];
    RefPtr<engine::Node> m_pWan, m_pInjured, m_pNeedMoney, m_pWeather, m_pWeatherMask, m_pFreeTimes, m_pPayTimes;
    RefPtr<UIAnimate> m_pGuildBossBox, m_pFighting;
    RefPtr<engine::MenuItem> m_pFight;
    RefPtr<engine::Sprite> m_pBuff[kBuffs];
    bool m_mapPositioned = false;
};
