/*
 * Shows the page for a player without a guild and passes its buttons on: both join buttons lead to
 * willJoinGuild and both create buttons to willCreateGuild, on whatever delegate is set.
 */
#pragma once

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "scenes/game/guild/GuildDelegates.h"

// The page of a player without a guild: found one, or join one.
class GuildNoneView : public DLayer, public LayoutOwner {
public:
    static constexpr const char* kLayout = "ui/ccb/guild/guildFirst";

    static GuildNoneView* create() { return engine::make<GuildNoneView>(); }
    // The layout is added only after the base is ready, and a failure of either fails the view.
    bool init() { return DLayer::init() && addLayout(kLayout); }

    GuildNoneViewDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(GuildNoneViewDelegate* delegate) { m_delegate = delegate; }

private:
    void bind(LayoutBinder& layout) override {
        for (const char* name : {"guild_join1", "guild_join2"}) {
            layout.menu(name, {this, [this] {
                                   if (m_delegate) m_delegate->willJoinGuild();
                               }});
        }
        for (const char* name : {"guild_create1", "guild_create2"}) {
            layout.menu(name, {this, [this] {
                                   if (m_delegate) m_delegate->willCreateGuild();
                               }});
        }
    }

    // Held weakly, hence the test before each call.
    WeakRef<GuildNoneViewDelegate> m_delegate;
};
