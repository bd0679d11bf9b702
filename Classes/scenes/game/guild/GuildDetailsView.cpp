/*
 * Shows one guild's figures, announcement and members in a popup. openGuildDetails places the
 * popup, gives it the guild's ID and rank and asks the model to sync that guild; kGuildDetails
 * then leads to updateView, which reads the guild from the model. The rank comes from the caller
 * and is not touched by updateView.
 */
#include "scenes/game/guild/GuildDetailsView.h"

#include <fmt/format.h>

#include "engine/base/Text.h"
#include "engine/widget/BitmapLabel.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/guild/GuildEvents.h"
#include "model/guild/GuildModel.h"

using namespace guild;

// `owner` is asked to close the popup, while `host` puts it on the screen; a null `host` is
// skipped.
void openGuildDetails(SubView<GuildDetailsView>& details, GuildDetailsViewDelegate* owner, GuildUpperPopupHost* host,
                      unsigned guildId, unsigned rank) {
    details.openFor(guildId, [&](GuildDetailsView& view) {
        view.setDelegate(owner);
        if (host) host->openUpperPopup(&view);
        view.setGuildID(guildId);
        view.setRank(rank);
        // Sent last: by now the popup has its ID and has been handed to the host, so it can be
        // listening for kGuildDetails when the answer comes.
        models()->getGuildModel()->syncGuildByID(guildId);
    });
}

void GuildDetailsCell::bind(LayoutBinder& layout) {
    layout.member("guild_name", m_pName);
    layout.member("guild_level", m_pLevel);
    layout.member("guild_knighthood", m_pKnighthood);
}

// The cell remembers no member and writes its texts on each fill.
void GuildDetailsCell::setData(GuildUserBasics* member) {
    m_pName->setString(member->getName());
    m_pLevel->setString(fmt::format("{}", member->getLevel()));
    m_pKnighthood->setString(member->getKnighthoodName());
}

bool GuildDetailsView::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/guild/guildDetail")) return false;
    m_model = models()->getGuildModel();
    m_table = ListView<GuildDetailsCell>::addTo(m_pContainer, {640, 100}, "ui/ccb/guild/guildDetailCell",
                                                {this, &GuildDetailsView::fillCell});
    // The announcement runs through the marquee, so the layout's own label is emptied.
    m_pAnnouncement->setString("");
    // The marquee takes its width from a container that the layout binds, so it can be made only
    // after addLayout.
    m_marquee = DMarqueeView::create(m_pMarqueeContainer->getContentSize().width);
    m_pMarqueeContainer->addChild(m_marquee);
    return true;
}

void GuildDetailsView::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pMarqueeContainer", m_pMarqueeContainer);
    layout.member("guild_name", m_pName);
    layout.member("guild_announcement", m_pAnnouncement);
    layout.member("guild_level", m_pLevel);
    layout.member("guild_rank", m_pRank);
    layout.member("guild_count", m_pCount);
    layout.menu("guild_cancel", {this, [this] {
                                     if (m_delegate) m_delegate->closeGuildDetailsView();
                                 }});
}

void GuildDetailsView::onEnter() {
    DLayer::onEnter();
    observe(m_model, kGuildDetails, &GuildDetailsView::updateView);
}

void GuildDetailsView::setRank(unsigned rank) { m_pRank->setString(fmt::format("{}", rank)); }

void GuildDetailsView::updateView() {
    // The event brings no guild ID to this handler, so the popup looks up its own guild. If the
    // model does not have it, what is shown stays.
    GuildInfo* guild = m_model->getOtherGuild(m_guildId);
    if (!guild) return;
    // Kept as a member because fillCell reads from it whenever the table fills a row.
    m_members = m_model->getOtherGuildUsers(m_guildId);
    m_pLevel->setString(fmt::format("{}", guild->getLevel()));
    m_pName->setString(guild->getName());
    m_marquee->setStack(0);
    m_marquee->setFirst(true);
    // The announcement is a player's text: it must not open markup of its own.
    m_marquee->addString(engine::escapeMarkup(guild->getAnnouncement()));
    // Members against the limit, as in "12/30".
    m_pCount->setString(fmt::format("{}/{}", guild->getUserCount(), configUInt("GUILD_MEMBER_MAX")));
    // Without a member list the table is emptied.
    m_table->setCount(m_members ? m_members->count() : 0);
}

void GuildDetailsView::fillCell(GuildDetailsCell* cell, unsigned index) {
    if (auto* member = ArrayOf<GuildUserBasics>(m_members).at(index)) cell->setData(member);
}
