#pragma once

#include <array>
#include <cstdint>

#include <functional>
#include "components/LayoutOwner.h"

class DProgressBar;
class WarriorTypeMark;
namespace gundam {
class GundamInfo;
}
namespace warrior {
class WarriorBaseInfo;
class WarriorCurInfo;
struct FateInfo;
}  // namespace warrior

// What a hero page shows of a hero, own or another's.
struct HeroShown {
    const warrior::WarriorBaseInfo* base = nullptr;
    unsigned wid = 0, avatarId = 0, level = 1, upLevel = 0, price = 0;
    std::uint64_t exp = 0;  // in all

    bool operator==(const HeroShown&) const = default;
};

// The look of a line-up's hero page: the figure, level, name, experience of the level, grade and power.
struct HeroPageLook {
    void bind(LayoutBinder& layout);
    // Null `base` shows the empty position.
    void show(const HeroShown& hero);
    // Of an own hero, or of an empty position.
    static void preloadPictures(const warrior::WarriorCurInfo* hero);

    RefPtr<engine::Label> m_pLevel, m_pName, m_pExp, m_pPrice;
    RefPtr<engine::Node> m_pDefault, m_pWarrior, m_pContainer, m_pUpLevel;
    RefPtr<engine::Sprite> m_pGrade;
    RefPtr<DProgressBar> m_pExpBar;
    RefPtr<WarriorTypeMark> m_pWarriorTypeMark;
    RefPtr<engine::MenuItem> m_pWarriorButton;
};

// The share of the level's experience that a hero has, full at the top level where there is none to gain.
float experienceShare(std::uint64_t gained, std::uint64_t needed);

// The look of a line-up's gundam page.
struct GundamPageLook {
    void bind(LayoutBinder& layout);
    void show(const gundam::GundamInfo* gundam);
    static void preloadPictures(const gundam::GundamInfo* gundam);

    RefPtr<engine::Node> m_pDefault, m_pGundam, m_pContainer, m_pUpLevel, m_pGrade;
    RefPtr<engine::Label> m_pName, m_pLevel;
};

// The line-up's fates under a hero page: six names, lit when active.
struct FateLabels {
    void bind(LayoutBinder& layout);
    // Beyond the hero's list, or without one, both labels of a number are hidden.
    void show(engine::Array* fates, const std::function<bool(const warrior::FateInfo*)>& active);

    std::array<RefPtr<engine::Label>, 6> m_plain, m_lit;
};

// The fighting gundam as the engineer pages show it: its ability, its skill's zone and kind, and its carrier.
struct FightingGundamLook {
    void bind(LayoutBinder& layout);
    // The carrier's name, or none for a gundam that no hero carries.
    void show(const gundam::GundamInfo* gundam, const std::string& carrier);

    RefPtr<engine::Node> m_pGundam, m_pPropHurt, m_pPropHeal;
    RefPtr<engine::Label> m_pSkillZone, m_pAbility, m_pEquipedWarrior;
};
