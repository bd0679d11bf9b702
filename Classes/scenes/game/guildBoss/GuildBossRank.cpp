/*
 * Shows the rankings of the guild boss: guilds in one popup, the guild's own members in another
 * with a tab for exploit and a tab for rescues. Each popup observes the model on entering and then
 * asks it for fresh lists. An answer only sets a table's row count; the rows' contents are read
 * from the model's list when the table has a cell filled. The place in that list is the rank, so
 * nothing is sorted here.
 */
#include "scenes/game/guildBoss/GuildBossRank.h"

#include "components/gui/DButton.h"
#include "model/DataManager.h"
#include "model/guildboss/GuildBossEvents.h"
#include "model/guildboss/GuildBossModel.h"
#include "utils/TimeUtil.h"

namespace {

constexpr engine::Size kCellSize{640, 110};
constexpr float kMemberTabMargin = 285;
constexpr const char* kWideTab = "ui/common/sheet_bg_wider.png";
constexpr const char* kWideTabLit = "ui/common/sheet_bg_wider_h.png";

}  // namespace

// Exactly one of the two captions shows, chosen by the server's day and not the device's.
void showWeekCaption(engine::Node* lastWeek, engine::Node* thisWeek) {
    const bool monday = TimeUtil::getWeekday(serverTime()) == 1;
    lastWeek->setVisible(monday);
    thisWeek->setVisible(!monday);
}

// The box is the container's bounding box, which is in its parent's coordinates, so the caller
// must add the tab view to that parent and not to the container. Null when the tab view could not
// be made.
DTabView* tabsOver(engine::Node* container, float margin, float extraHeight, DTabViewDelegate* delegate) {
    const engine::Rect box = container->boundingBox();
    DTabView* tabs =
        DTabView::create({box.origin.x, box.origin.y, box.size.width, box.size.height + extraHeight}, margin);
    if (tabs) tabs->setDelegate(delegate);
    return tabs;
}

void GuildBossGuildRankCell::bind(LayoutBinder& layout) {
    layout.member("m_pRank", m_pRank);
    layout.member("m_pName", m_pName);
    layout.member("m_pExploit", m_pExploit);
    layout.member("m_pPower", m_pPower);
}

void GuildBossGuildRankCell::setData(unsigned rank, guildboss::GuildExploreGuildInfo* guild) {
    m_pRank->setString(fmt::format("{}", rank));
    // Without a record only the rank is written, and the other labels keep the text they had.
    if (!guild) return;
    m_pName->setString(guild->getName());
    m_pExploit->setString(tenThousands(guild->getExploit()));
    m_pPower->setString(tenThousands(guild->getTotalFight()));
}

bool GuildBossGuildRank::init() {
    // The layout comes first: the button, the container and the captions used below are bound by
    // it.
    if (!initPart("ui/ccb/guildBoss/guildRank")) return false;
    m_pOk->getButton()->setCallback({this, &GuildBossGuildRank::onOkCallBack});
    m_table = ListView<GuildBossGuildRankCell>::addTo(m_pContainer, kCellSize, "ui/ccb/guildBoss/guildRankCell",
                                                      {this, &GuildBossGuildRank::fillCell});
    m_table->setVerticalFillOrder(engine::kFillTopDown);
    showWeekCaption(m_pBeforeRank, m_pNowRank);
    return true;
}

void GuildBossGuildRank::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pOk", m_pOk);
    layout.member("m_pBeforeRank", m_pBeforeRank);
    layout.member("m_pNowRank", m_pNowRank);
}

void GuildBossGuildRank::onEnter() {
    DLayer::onEnter();
    // Observed before the request, so that the answer finds its listener.
    observe(m_model, kGuildexploreGetGuildrank, &GuildBossGuildRank::updateView);
    startLoading();
}

void GuildBossGuildRank::startLoading() { m_model->syncGuildRank(); }

void GuildBossGuildRank::updateView() {
    // The element type does not matter for the size; fillCell reads the rows with their real type.
    m_table->setCount(ArrayOf<engine::Object>(m_model->getGuildRankList()).size());
}

void GuildBossGuildRank::fillCell(GuildBossGuildRankCell* cell, unsigned index) {
    ArrayOf<guildboss::GuildExploreGuildInfo> rows(m_model->getGuildRankList());
    // Rows count from 0 and ranks from 1, so row 0 is rank 1.
    cell->setData(index + 1, rows.at(index));
}

void GuildBossRankMemberCell::bind(LayoutBinder& layout) {
    layout.member("m_pRank", m_pRank);
    layout.member("m_pName", m_pName);
    layout.member("m_pPower", m_pPower);
}

void GuildBossRankMemberCell::setData(unsigned rank, guildboss::GuildMember* member) {
    m_pRank->setString(fmt::format("{}", rank));
    if (!member) return;
    m_pName->setString(member->getName());
    m_pPower->setString(tenThousands(member->getExploit()));
}

void GuildBossRankMemberRescueCell::bind(LayoutBinder& layout) {
    layout.member("m_pRank", m_pRank);
    layout.member("m_pName", m_pName);
    layout.member("m_pNum", m_pNum);
}

void GuildBossRankMemberRescueCell::setData(unsigned rank, guildboss::GuildMemberRescueTimes* member) {
    m_pRank->setString(fmt::format("{}", rank));
    if (!member) return;
    m_pName->setString(member->getName());
    m_pNum->setString(fmt::format("{}", member->getRescueTimes()));
}

bool GuildBossRankMember::init() {
    if (!initPart("ui/ccb/guildBoss/guildBossHelpTimes")) return false;
    m_pOk->getButton()->setCallback({this, &GuildBossRankMember::callBackClose});
    const engine::Size size = m_pContainer->getContentSize();
    // Both tables are made without a parent, at the container's size, because the tab view is to
    // hold them.
    m_exploitTable = ListView<GuildBossRankMemberCell>::create(
        size, kCellSize, "ui/ccb/guildBoss/guildBossRankContributionCell", {this, &GuildBossRankMember::fillExploit});
    m_rescueTable = ListView<GuildBossRankMemberRescueCell>::create(
        size, kCellSize, "ui/ccb/guildBoss/guildBossHelpTimesCell", {this, &GuildBossRankMember::fillRescues});
    // The model and both tables exist before the tab view learns of its delegate, since
    // SelectTabAtIndex leads to updateView, which uses them all.
    m_tabs = tabsOver(m_pContainer, kMemberTabMargin, 2, this);
    if (!m_tabs) return false;
    m_exploitTable->setVerticalFillOrder(engine::kFillTopDown);
    m_rescueTable->setVerticalFillOrder(engine::kFillTopDown);
    // The order of these two calls gives the indices that updateView switches on: 0 for exploit, 1
    // for rescues.
    m_tabs->addTab(m_exploitTable, "", kWideTab, kWideTabLit, "", "ui/common/font_sheet_exploit.png");
    m_tabs->addTab(m_rescueTable, "", kWideTab, kWideTabLit, "", "ui/common/font_sheet_help_times.png");
    m_pContainer->getParent()->addChild(m_tabs);
    showWeekCaption(m_pBeforeRank, m_pNowRank);
    return true;
}

void GuildBossRankMember::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pOk", m_pOk);
    layout.member("m_pBeforeRank", m_pBeforeRank);
    layout.member("m_pNowRank", m_pNowRank);
}

void GuildBossRankMember::onEnter() {
    DLayer::onEnter();
    // The two lists arrive on their own, in either order, and both lead to the same updateView.
    observe(m_model, kGuildexploreGetMemberrank, &GuildBossRankMember::updateView);
    observe(m_model, kGuildexploreGetRescuetimerank, &GuildBossRankMember::updateView);
    m_model->syncMemberRank();
    m_model->syncRescueTimeRank();
}

// Only the selected tab's table is refreshed. A list that arrives for the other tab waits in the
// model until that tab is selected, which calls this again.
void GuildBossRankMember::updateView() {
    switch (m_tabs->getSelectedIndex()) {
    case 0: return m_exploitTable->setCount(ArrayOf<engine::Object>(m_model->getMemberRankList()).size());
    case 1: return m_rescueTable->setCount(ArrayOf<engine::Object>(m_model->getRescueTimeRankList()).size());
    default: return;
    }
}

// The index passed in is not used: updateView asks the tab view, which must have moved its
// selection by then.
void GuildBossRankMember::SelectTabAtIndex(DTabView*, unsigned) { updateView(); }

void GuildBossRankMember::fillExploit(GuildBossRankMemberCell* cell, unsigned index) {
    // The list is read from the model for each cell, so the row count and the rows agree only
    // while updateView follows a change of the list.
    cell->setData(index + 1, ArrayOf<guildboss::GuildMember>(m_model->getMemberRankList()).at(index));
}

void GuildBossRankMember::fillRescues(GuildBossRankMemberRescueCell* cell, unsigned index) {
    cell->setData(index + 1, ArrayOf<guildboss::GuildMemberRescueTimes>(m_model->getRescueTimeRankList()).at(index));
}
