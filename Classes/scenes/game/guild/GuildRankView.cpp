/*
 * Shows two tabbed lists, guilds and the members of the player's guild, both built from the same
 * table class and told apart by its type. On entering, a table observes the model and asks the
 * server for rows where it needs them; the model's event then runs updateView, which only sets the
 * row count, and fillCell pulls each record by index. The reply handler of a page just ends the
 * loading state. A tap on a guild goes from the table to GuildRankView, which opens the details.
 */
#include "scenes/game/guild/GuildRankView.h"

#include <fmt/format.h>

#include "components/DTabView.h"
#include "components/gui/DButton.h"
#include "engine/widget/BitmapLabel.h"
#include "model/DataManager.h"
#include "model/guild/GuildEvents.h"
#include "model/guild/GuildModel.h"
#include "network/HttpClient.h"
#include "scenes/game/guild/GuildDetailsView.h"

using namespace guild;

namespace {

const engine::Rect kTabStrip{0, 204, 640, 550};
constexpr float kTabMargin = 360;
constexpr engine::Size kRowSize{640, 110};
constexpr unsigned kPageSize = 20;

}  // namespace

void GuildRankCell::bind(LayoutBinder& layout) {
    layout.member("guild_rank_cell_rank", m_pRank);
    layout.member("guild_rank_cell_name", m_pName);
    layout.member("guild_level", m_pLevel);
    layout.member("guild_count", m_pCount);
    layout.member("guild_contribution", m_pContribution);
    layout.member("guild_rank", m_pGuildRow);
    layout.member("guild_user", m_pUserRow);
}

// The record's runtime type picks the layout: a GuildBasics shows the guild row, anything else the
// user row. The same pointer as before returns early, so a reused cell rewrites its labels only
// for another record.
void GuildRankCell::setData(engine::Object* record) {
    if (record == m_record) return;
    m_record = record;
    auto* guild = dynamic_cast<GuildBasics*>(record);
    m_pGuildRow->setVisible(guild != nullptr);
    m_pUserRow->setVisible(guild == nullptr);
    if (guild) {
        m_pName->setString(guild->getName());
        m_pLevel->setString(fmt::format("{}", guild->getLevel()));
        m_pCount->setString(fmt::format("{}", guild->getUserCount()));
    } else if (auto* member = dynamic_cast<GuildUserBasics*>(record)) {
        m_pName->setString(member->getName());
        m_pContribution->setString(fmt::format("{}", member->getContribution()));
    }
}

// m_rank starts at 0 and fillCell passes ranks from 1, so the first call on a new cell does write
// the label.
void GuildRankCell::setRank(unsigned rank) {
    if (rank == m_rank) return;
    m_rank = rank;
    m_pRank->setString(fmt::format("{}", rank));
}

bool GuildRankTable::init(engine::Size size) {
    if (!DLayer::init()) return false;
    setContentSize(size);
    m_model = models()->getGuildModel();
    m_table = Table::create(size, [](unsigned) { return kRowSize; }, {});
    m_table->addKind<GuildRankCell>("ui/ccb/guild/guildRankCell", {this, &GuildRankTable::fillCell});
    m_table->setPageSize(kPageSize);
    m_table->setLoadingDelegate(this);
    m_table->setOnTap({this, &GuildRankTable::onTap});
    addChild(m_table);
    return true;
}

// The type starts as kGuilds, so setting that on a new table does nothing. Needs init to have run,
// since updateView uses the model and the table.
void GuildRankTable::setType(unsigned type) {
    if (type == m_type) return;
    m_type = type;
    updateView();
    // Members are not paged: startLoading returns at once for them and would never reach
    // endLoading, so loading is switched off.
    if (type != kGuilds) m_table->setLoadingEnabled(false);
}

// May be null before the model has a list; updateView, onEnter and startLoading check for it.
engine::Array* GuildRankTable::list() const {
    return m_type == kGuilds ? m_model->getGuildList() : m_model->getGuildUser();
}

void GuildRankTable::onEnter() {
    DLayer::onEnter();
    // Members already in the model are shown without a request. Otherwise guildGet is sent, and
    // the observer fills the table when kGuildGet comes.
    if (m_type == kMembers) {
        observe(m_model, kGuildGet, &GuildRankTable::updateView);
        engine::Array* members = list();
        if (members && !members->empty()) return updateView();
        httpClient()->guildGet();
        return;
    }
    observe(m_model, kGuildGetList, &GuildRankTable::updateView);
    // A search from the guild list leaves its results in the model: the ranking starts again from its first page.
    m_table->setReachTheEnd(false);
    httpClient()->guildGetList(0, {this, &GuildRankTable::onPage});
}

void GuildRankTable::updateView() {
    engine::Array* rows = list();
    m_table->setCount(rows ? rows->count() : 0);
}

void GuildRankTable::startLoading() {
    if (m_type != kGuilds) return;
    engine::Array* rows = list();
    // The number of rows already held is the start of the next page: none asks from 0, a first
    // full page of 20 asks from 20.
    httpClient()->guildGetList(rows ? rows->count() : 0, {this, &GuildRankTable::onPage});
}

// Ends loading whatever the reply says, so a failed page does not leave the table waiting. The
// rows themselves arrive through the kGuildGetList observer.
void GuildRankTable::onPage(JsonView, JsonView) { m_table->endLoading(); }

void GuildRankTable::fillCell(GuildRankCell* cell, unsigned index) {
    // An index without a record hides the cell; a reused cell is made visible again once it has
    // one.
    auto* record = dynamic_cast<engine::Object*>(ArrayOf<engine::Object>(list()).at(index));
    cell->setVisible(record != nullptr);
    if (!record) return;
    cell->setData(record);
    cell->setRank(index + 1);
}

void GuildRankTable::onTap(GuildRankCell* cell, unsigned) {
    if (m_type != kGuilds || !m_delegate) return;
    if (auto* guild = dynamic_cast<GuildBasics*>(cell->getData()))
        m_delegate->willShowGuildDetails(guild->getGuildID(), cell->getRank());
}

std::vector<std::string> GuildRankView::layoutsAhead() const {
    return {"ui/ccb/guild/guildRank", "ui/ccb/guild/guildRankCell", "ui/ccb/guild/guildDetail"};
}

bool GuildRankView::init() {
    // The layout comes first because it binds m_pContainer, whose size the two tables take.
    if (!DLayer::init() || !addLayout("ui/ccb/guild/guildRank")) return false;
    m_model = models()->getGuildModel();
    m_tabs = DTabView::create(kTabStrip, kTabMargin);
    GuildRankTable* guilds = GuildRankTable::create(m_pContainer->getContentSize());
    GuildRankTable* members = GuildRankTable::create(m_pContainer->getContentSize());
    if (!m_tabs || !guilds || !members) return false;
    // Set before the tabs can show the table, because onEnter chooses what to observe and request
    // by type.
    members->setType(GuildRankTable::kMembers);
    m_tabs->addTabWithFontImg(guilds, "ui/common/font_sheet_guild.png");
    m_tabs->addTabWithFontImg(members, "ui/common/font_sheet_contribution.png");
    // The tabs go beside the container, in its parent; the container only lends its size.
    m_pContainer->getParent()->addChild(m_tabs);
    guilds->setDelegate(this);
    return true;
}

void GuildRankView::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.menu("guild_cancel", {this, [this] {
                                     if (m_delegate) m_delegate->willCloseRankView();
                                 }});
}

void GuildRankView::willShowGuildDetails(unsigned guildId, unsigned rank) {
    openGuildDetails(m_details, this, m_delegate, guildId, rank);
}

void GuildRankView::closeGuildDetailsView() {
    if (GuildDetailsView* details = m_details.kept()) details->removeFromParent();
}
