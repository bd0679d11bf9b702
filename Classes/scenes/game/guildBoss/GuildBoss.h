#pragma once

#include "components/BackKeyInterface.h"
#include "components/DMessageBox.h"
#include "scenes/game/guildBoss/GuildBossDelegate.h"

class GuildBossView;

// The guild boss: the map underneath, the rescue list as a page over it and one popup above that, each its child.
// Every page and popup navigates through it; it turns away a player without a guild, of a guild founded today, or in
// the waiting hours.
class GuildBoss : public DLayer, public BackKeyInterface, public GuildBossViewDelegate {
public:
    static GuildBoss* create() { return engine::make<GuildBoss>(); }
    bool init();
    void onEnter() override;
    void onExit() override;
    // Its own layouts and those of its pages, popups and cells.
    static std::vector<std::string> layouts();

    void GuildBossNavigateTo(GuildBossNav nav, engine::Object* object) override;

    GuildBossNav getPageNav() const { return isChildOpen(m_page.get()) ? m_pageNav : kGuildBossNavMain; }
    GuildBossNav getPopupNav() const { return isChildOpen(m_popup.get()) ? m_popupNav : kGuildBossNavClosePopup; }

private:
    void addView();
    void readAheadNext(float);
    void updateGuild();
    void showNoGuildError();
    void callBackMessageBox(MessageType type, DMessageBox* box);
    void waitMessageBox(MessageType type, DMessageBox* box);
    engine::Node* createPart(GuildBossNav nav, engine::Object* object);

    GuildBossModel* m_model = nullptr;
    RefPtr<GuildBossView> m_view;
    WeakRef<engine::Node> m_page, m_popup;
    GuildBossNav m_pageNav = kGuildBossNavMain, m_popupNav = kGuildBossNavMain;
    std::size_t m_readAhead = 0;  // the last layout read ahead; the first is the map's
};

// Whether the server's hour lies in the waiting hours, when the boss does not fight.
bool guildBossWaiting();
