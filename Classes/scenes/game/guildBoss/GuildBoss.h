#pragma once

#include "components/BackKeyInterface.h"
#include "components/DMessageBox.h"
#include "scenes/game/guildBoss/GuildBossDelegate.h"

class GuildBossView;

// The guild boss: the map underneath, the rescue list on the page layer and one popup above it. Every page and popup
// navigates through it; it turns away a player without a guild, of a guild founded today, or in the waiting hours.
class GuildBoss : public DLayer, public BackKeyInterface, public GuildBossViewDelegate {
public:
    static GuildBoss* create() { return engine::make<GuildBoss>(); }
    bool init();
    void onEnter() override;
    void onExit() override;
    // Its own layouts and those of its pages, popups and cells.
    static std::vector<std::string> layouts();

    void GuildBossNavigateTo(GuildBossNav nav, engine::Object* object) override;
    void onBackKey() override;

    GuildBossNav getPageNav() const { return m_pageNav; }
    GuildBossNav getPopupNav() const { return m_popupNav; }

private:
    void addView();
    void readAheadNext(float);
    void updateGuild();
    void showNoGuildError();
    void callBackMessageBox(MessageType type, DMessageBox* box);
    void waitMessageBox(MessageType type, DMessageBox* box);
    engine::Node* createPart(GuildBossNav nav, engine::Object* object);
    void clear(engine::Node* layer);

    GuildBossModel* m_model = nullptr;
    RefPtr<GuildBossView> m_view;
    RefPtr<engine::Node> m_pageLayer, m_popupLayer;
    GuildBossNav m_pageNav = kGuildBossNavMain, m_popupNav = kGuildBossNavMain;
    std::size_t m_readAhead = 0;  // the last layout read ahead; the first is the map's
    bool m_noGuildShown = false;
};

// Whether the server's hour lies in the waiting hours, when the boss does not fight.
bool guildBossWaiting();
