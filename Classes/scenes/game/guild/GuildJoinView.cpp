/*
 * Shows the list of guilds to join, a page at a time, and lets the player search it, open a
 * guild's details and apply or cancel. Requests go out through the HTTP client, and the rows are
 * read from the guild model, so updateView draws whatever list the model holds, be it a page or
 * search results. Whether the table's loading is enabled tells the two apart: a search that
 * succeeds turns it off, and cancelling turns it on again. The cells report their buttons to the
 * view as their delegate.
 */
#include "scenes/game/guild/GuildJoinView.h"

#include <fmt/format.h>

#include "components/BaseTips.h"
#include "components/gui/DButton.h"
#include "engine/widget/BitmapLabel.h"
#include "engine/widget/MenuItem.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/guild/GuildEvents.h"
#include "model/guild/GuildModel.h"
#include "network/HttpClient.h"
#include "scenes/game/common/OpenRow.h"
#include "scenes/game/guild/GuildDetailsView.h"
#include "scenes/game/guild/GuildSearchView.h"
#include "utils/Lang.h"

using namespace guild;

namespace {

constexpr const char* kCellLayout = "ui/ccb/guild/guildJoinCell";
// An open row is 100 higher than a closed one, the room for the buttons below it.
constexpr float kRowWidth = 640, kRowHeight = 110, kOpenRowHeight = 210;

}  // namespace

void GuildJoinCell::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("guild_join_cell_expand", m_pExpand);
    layout.member("guild_join_cell_applied", m_pApplied);
    layout.member("guild_join_cell_name", m_pName);
    layout.member("guild_join_cell_rank", m_pRank);
    layout.member("guild_join_cell_level", m_pLevel);
    layout.member("guild_join_cell_count", m_pCount);
    layout.member("guild_join_cell_details", m_pDetails);
    layout.member("guild_join_cell_apply", m_pApply);
    layout.member("guild_font_apply", m_pFontApply);
    layout.member("guild_font_cancel", m_pFontCancel);
    layout.member("m_pSelectButton", m_pSelectButton);
    layout.menu("callBackDetails", &GuildJoinCell::callBackDetails);
    layout.menu("callBackApply", &GuildJoinCell::callBackApply);
}

void GuildJoinCell::setData(GuildBasics* guild) {
    // Labels are rewritten just when the cell gets another guild or the guild is flagged as
    // changed. Whoever changes a guild that is on show has to set its flag, or the reload leaves
    // the old text.
    if (guild == m_guild && !guild->getFlag()) return;
    m_guild = guild;
    guild->setFlag(false);
    m_pName->setString(guild->getName());
    m_pLevel->setString(fmt::format("{}", guild->getLevel()));
    m_pCount->setString(fmt::format("{}", guild->getUserCount()));
    setApplied(guild->getIsApplied());
}

void GuildJoinCell::setApplied(bool applied) {
    m_pApplied->setVisible(applied);
    m_pFontApply->setVisible(!applied);
    m_pFontCancel->setVisible(applied);
}

void GuildJoinCell::setRank(unsigned rank) {
    m_rank = rank;
    m_pRank->setString(fmt::format("{}", rank));
}

void GuildJoinCell::setExpanded(bool expanded) {
    m_pExpand->setVisible(expanded);
    // Positions count from the bottom of the row, so the container is lifted by 210 - 110 = 100 to
    // keep the closed part at the top of the open row.
    m_pContainer->setPositionY(expanded ? kOpenRowHeight - kRowHeight : 0);
}

void GuildJoinCell::callBackDetails() {
    if (m_delegate && m_guild) m_delegate->willShowGuildDetails(m_guild->getGuildID(), m_rank);
}

void GuildJoinCell::callBackApply() {
    // The applied mark doubles as the state: while it shows, the button reads cancel and sends 2,
    // otherwise it sends 1.
    if (m_delegate && m_guild) m_delegate->willApplyForTheGuild(m_guild->getGuildID(), m_pApplied->isVisible() ? 2 : 1);
}

std::vector<std::string> GuildJoinView::layoutsAhead() const {
    // Names the details and search layouts too, as both pages open from this one.
    return {"ui/ccb/guild/guildJoin", kCellLayout, "ui/ccb/guild/guildDetail", "ui/ccb/guild/guildSearch"};
}

bool GuildJoinView::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/guild/guildJoin")) return false;
    m_model = models()->getGuildModel();
    m_table = Table::addTo(m_pContainer,
                           [this](unsigned row) {
                               // The height follows m_expanded, and -1 matches no row, so then
                               // they are all closed.
                               return engine::Size{kRowWidth, int(row) == m_expanded ? kOpenRowHeight : kRowHeight};
                           },
                           {});
    m_table->addKind<GuildJoinCell>(kCellLayout, {this, &GuildJoinView::fillCell});
    m_table->setLoadingDelegate(this);
    return true;
}

void GuildJoinView::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.menu("guild_search", &GuildJoinView::callBackSearch);
    layout.menu("guild_cancel", &GuildJoinView::callBackCancel);
}

void GuildJoinView::onEnter() {
    DLayer::onEnter();
    observe(m_model, kGuildGetList, &GuildJoinView::updateView);
    // A list that the model already holds is drawn at once instead of being asked for again.
    if (rowCount()) {
        updateView();
    } else {
        requestFirstPage();
    }
}

unsigned GuildJoinView::rowCount() const {
    engine::Array* list = m_model->getGuildList();
    return list ? list->count() : 0;
}

// The first page starts the count of rows before a page afresh.
void GuildJoinView::requestFirstPage() {
    m_rowsBeforePage = 0;
    // No reply handler is given here: the page reaches the table through the kGuildGetList
    // observer set in onEnter.
    httpClient()->guildGetList(0);
}

void GuildJoinView::updateView() {
    m_table->setCount(rowCount());
    if (m_scrollToTop) {
        m_scrollToTop = false;
        // Has to follow setCount, as it needs the new content height. The top of the list is at
        // view height minus content height: a view 800 high over 20 closed rows, 2200 in all, gets
        // -1400.
        m_table->setContentOffset({0, m_table->getViewSize().height - m_table->getContentSize().height});
    }
    // A page that brought fewer than 20 rows is the last: going from 40 rows to 52 ends the list,
    // going from 40 to 60 does not.
    m_table->setReachTheEnd(rowCount() - m_rowsBeforePage < kPageSize);
}

void GuildJoinView::fillCell(GuildJoinCell* cell, unsigned index) {
    ArrayOf<GuildBasics> guilds(m_model->getGuildList());
    GuildBasics* guild = guilds.at(index);
    cell->setVisible(guild != nullptr);
    if (!guild) return;  // the list was dropped under the table
    cell->setDelegate(this);
    // The callback holds the cell weakly: the cell owns the button and the button owns the
    // callback, so a strong reference would close a ring and the cell would never be freed.
    cell->getSelectButton()->setCallback({this, [this, row = WeakRef<GuildJoinCell>(cell)] {
                                              if (row) onTouch(row);
                                          }});
    cell->setExpanded(int(index) == m_expanded);
    cell->setData(guild);
    // The rank is the row's place in the held list, counted from 1, and not a value read from the
    // guild.
    cell->setRank(index + 1);
}

void GuildJoinView::onTouch(GuildJoinCell* cell) { toggleOpenRow(m_table.get(), m_expanded, cell); }

void GuildJoinView::startLoading() {
    // Taken before the request, so that the reply can be measured against it; the same number
    // tells the server where the next page starts.
    m_rowsBeforePage = rowCount();
    httpClient()->guildGetList(m_rowsBeforePage, {this, &GuildJoinView::onPage});
}

void GuildJoinView::onPage(JsonView, JsonView) {
    // Comes first and whatever the reply says, so the table does not stay in its loading state.
    m_table->endLoading();
    // The same test as in updateView, made here too so that a page without new rows also ends the
    // list.
    if (rowCount() - m_rowsBeforePage <= kPageSize - 1) m_table->setReachTheEnd(true);
}

void GuildJoinView::callBackSearch() {
    m_search.open([this](GuildSearchView& search) {
        search.setDelegate(this);
        if (m_delegate) m_delegate->openUpperPopup(&search);
    });
}

// The search view closes at once, without waiting for the result.
void GuildJoinView::searchGuildWithName(const std::string& name) {
    httpClient()->guildSearch(name, {this, &GuildJoinView::onSearched});
    closeGuildSearchView();
}

void GuildJoinView::onSearched(JsonView, JsonView reply) {
    // Search results come whole, so pulling past the end must not ask for another page. A search
    // that fails leaves the paged list as it was.
    if (succeeded(reply)) m_table->setLoadingEnabled(false);
}

void GuildJoinView::closeGuildSearchView() {
    if (GuildSearchView* search = m_search.kept()) search->removeFromParent();
}

void GuildJoinView::callBackCancel() {
    // Loading still enabled means that the full list is on show, so cancel leaves the page;
    // otherwise it goes back from the search results to the list.
    if (m_table->getLoadingEnabled()) {
        if (m_delegate) m_delegate->closeGuildSearchView();
        return;
    }
    // Kept until the next updateView, because the new content height is not known before the first
    // page has come.
    m_scrollToTop = true;
    m_table->setLoadingEnabled(true);
    requestFirstPage();
}

void GuildJoinView::willApplyForTheGuild(unsigned guildId, unsigned act) {
    engine::Array* own = m_model->getSelfApplication();
    // The limit holds for new applications, not for cancelling. With a limit of 3, a player with 2
    // may still apply and one with 3 gets the tip. No list of own applications counts as none.
    if (act == 1 && own && own->count() >= configUInt("GUILD_APPLICATION_MAX")) {
        return BaseTips::sharedTips()->alert(localText("GuildApplyError"));
    }
    httpClient()->guildApply(guildId, act, {this, &GuildJoinView::onApplied});
}

void GuildJoinView::onApplied(JsonView, JsonView reply) {
    // The reply may come after the page has left the scene; then the table is left alone.
    if (succeeded(reply) && isRunning()) m_table->reloadData();
}

void GuildJoinView::willShowGuildDetails(unsigned guildId, unsigned rank) {
    openGuildDetails(m_details, this, m_delegate, guildId, rank);
}

void GuildJoinView::closeGuildDetailsView() {
    // Nothing happens when the details have not been opened yet.
    if (GuildDetailsView* details = m_details.kept()) details->removeFromParent();
}
