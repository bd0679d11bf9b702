#pragma once

#include <array>

#include "scenes/game/tower/TowerDelegate.h"

// What the difficulty and continue pages share: the five floors of the current block, with the current one marked and
// every third one flagged, and the climb's bonuses.
struct TowerBlock {
    std::array<RefPtr<engine::Sprite>, 5> points, tips;
    RefPtr<engine::Label> attackAdd, defenseAdd, hpAdd;

    void bind(LayoutBinder& layout);
    void show(unsigned mid, const tower::TowerAdd* add) const;
};

// The next floor: fight it at easy, normal or hard, each with its power and points; one of them carries the bonus.
class TowerDifficulty : public TowerPage {
public:
    static TowerDifficulty* create() { return engine::make<TowerDifficulty>(); }
    bool init() { return initPage("ui/ccb/tower/TowerDifficulty"); }
    void UpdateInfo() override;

private:
    void bind(LayoutBinder& layout) override;
    void onSelectFight(engine::MenuItem* sender);

    TowerBlock m_block;
    RefPtr<engine::Label> m_MissionName, m_HavePower;
    RefPtr<engine::MenuItemImage> m_btnEasyFight, m_btnNormalFight, m_btnHardFight;
    RefPtr<engine::Label> m_EasyReward, m_EasyInteral, m_NormalReward, m_NormalInteral, m_HardReward, m_HardInteral;
    RefPtr<engine::Node> m_EasyBackground, m_EasyItem, m_NormalBackground, m_NormalItem, m_HardBackground, m_HardItem;
    RefPtr<engine::Sprite> m_pass, m_unPass;
};

// Up to three buffs on offer, each bought once with tower power.
class TowerChooseBuff : public TowerPage {
public:
    static TowerChooseBuff* create() { return engine::make<TowerChooseBuff>(); }
    bool init() { return initPage("ui/ccb/tower/TowerChooseBuff"); }
    void UpdateInfo() override;

private:
    void bind(LayoutBinder& layout) override;
    void onChoose(engine::MenuItem* sender);
    void ChooseResult(JsonView request, JsonView reply);

    unsigned m_cost = 0;  // of the buff being bought
    TowerBlock m_bonuses;
    RefPtr<engine::Label> m_MissionName, m_HavePower;
    std::array<RefPtr<engine::Node>, 3> m_BuffType;
    std::array<RefPtr<engine::Label>, 3> m_UseValue, m_BuffValue;
    std::array<RefPtr<engine::MenuItemImage>, 3> m_btnBuffChoose;
};

// After a lost floor: pay to fight on, watch the lost battle again, or give the round up.
class TowerContinue : public TowerPage {
public:
    static TowerContinue* create() { return engine::make<TowerContinue>(); }
    bool init();
    void UpdateInfo() override;

private:
    // The row that prices the next continue, how many continues the VIP level allows, and the price.
    struct Offer {
        tower::TowerContinueData* row = nullptr;
        unsigned allowed = 0;
        unsigned coins = 0, points = 0;
    };
    static Offer offer();

    void bind(LayoutBinder& layout) override;
    void onContinue(engine::MenuItem* sender);
    void ContinueResult(JsonView request, JsonView reply);

    TowerBlock m_block;
    RefPtr<engine::Node> m_Icon, m_HaveIcon, m_pNodeReplay;
    RefPtr<engine::Label> m_MissionName, m_Money, m_Buff, m_RebirthCounts, m_CanRebirthCounts, m_VipLev, m_HavePower,
        m_pPoint;
    RefPtr<engine::MenuItemImage> m_btnContinueCancel, m_btnContinueOk;
    RefPtr<engine::MenuItem> m_btnReplay;
};
