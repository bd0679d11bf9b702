#pragma once

#include "components/DLayer.h"
#include "components/LayoutOwner.h"

class GuildBossModel;

// Where the guild boss's hub goes: a popup above everything, or the page layer's rescue list.
enum GuildBossNav {
    kGuildBossNavClosePopup = -1,
    kGuildBossNavMain = 0,
    kGuildBossNavGuildRank = 1,
    kGuildBossNavRescue = 2,
    kGuildBossNavMemberRank = 3,
    kGuildBossNavKits = 4,
    kGuildBossNavReward = 5,
    kGuildBossNavGetKit = 6,
    kGuildBossNavRule = 7,
    kGuildBossNavWeather = 8,
};

// The hub that every page and popup of the guild boss closes itself through.
class GuildBossViewDelegate {
public:
    virtual ~GuildBossViewDelegate() = default;
    virtual void GuildBossNavigateTo(GuildBossNav nav, engine::Object* object) = 0;
};

// A page or popup of the guild boss: its layout, the model and the hub.
class GuildBossPart : public DLayer, public LayoutOwner {
public:
    GuildBossViewDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(GuildBossViewDelegate* delegate) { m_delegate = delegate; }

protected:
    bool initPart(const std::string& layout);
    void navigate(GuildBossNav nav, engine::Object* object = nullptr);
    void close() { navigate(kGuildBossNavClosePopup); }

    WeakRef<GuildBossViewDelegate> m_delegate;
    GuildBossModel* m_model = nullptr;
};

// The ten-thousand rule of the lists: above 99999 in tens of thousands.
std::string tenThousands(std::uint64_t value);
