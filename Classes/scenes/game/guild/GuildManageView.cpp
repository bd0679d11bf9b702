/*
 * Builds the guild management page: a tab strip with members, log and applications, and a badge
 * for waiting applications. It stands between the member table and the popup that picks a
 * successor: the table asks for the popup, the popup reports the chosen user back, and this view
 * sends the change of position and closes the popup once the server agrees.
 */
#include "scenes/game/guild/GuildManageView.h"

#include "components/DTabView.h"
#include "components/gui/DButton.h"
#include "model/DataManager.h"
#include "model/guild/GuildEvents.h"
#include "model/guild/GuildModel.h"
#include "network/HttpClient.h"
#include "scenes/game/guild/GuildApplyTable.h"
#include "scenes/game/guild/GuildLogTable.h"
#include "utils/Lang.h"

namespace {

const engine::Rect kTabStrip{0, 204, 640, 550};
constexpr float kTabSpacing = 216;
constexpr int kZBadge = 1;

}  // namespace

std::vector<std::string> GuildManageView::layoutsAhead() const {
    return {"ui/ccb/guild/guildManage",  "ui/ccb/guild/guildManageCell", "ui/ccb/guild/guildApplyCell",
            "ui/ccb/guild/guildLogCell", "ui/ccb/guild/guildDemise",     "ui/ccb/guild/guildDemiseCell"};
}

bool GuildManageView::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/guild/guildManage")) return false;
    m_model = models()->getGuildModel();
    m_pNodeRequestNum->setZOrder(kZBadge);
    m_tabs = DTabView::create(kTabStrip, kTabSpacing);
    // m_pContainer only lends its size and its parent: the tabs are added beside it, not inside.
    const engine::Size size = m_pContainer->getContentSize();
    GuildManageTable* members = GuildManageTable::create(size);
    GuildLogTable* log = GuildLogTable::create(size);
    GuildApplyTable* applications = GuildApplyTable::create(size);
    // Checked before members is used and before any tab is added.
    if (!m_tabs || !members || !log || !applications) return false;
    members->setDelegate(this);
    m_tabs->addTabWithFontImg(members, "ui/common/font_sheet_member.png");
    m_tabs->addTabWithFontImg(log, "ui/common/font_sheet_diary.png");
    m_tabs->addTabWithFontImg(applications, "ui/common/font_sheet_apply.png");
    m_pContainer->getParent()->addChild(m_tabs);
    return true;
}

void GuildManageView::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pNodeRequestNum", m_pNodeRequestNum);
    layout.menu("guild_cancel", {this, [this] {
                                     if (m_delegate) m_delegate->willCloseManageView();
                                 }});
}

void GuildManageView::onEnter() {
    // Observing comes before the sync, so that the reply's event finds its listener.
    observe(m_model, kGuildApplyList, &GuildManageView::updateView, Refresh::now);
    m_model->syncGuildApplyList();
    DLayer::onEnter();
}

// The badge needs both a list that is not empty and a viewer who is assistant or president; a
// missing list hides it.
void GuildManageView::updateView() {
    engine::Array* applications = m_model->getGuildApplication();
    const unsigned position = m_model->getSelfInfo()->getPosition();
    m_pNodeRequestNum->setVisible(
        applications && !applications->empty() &&
        (position == guild::GuildPositionAssistant || position == guild::GuildPositionPresident));
}

void GuildManageView::willShowDemiseView() {
    m_demise.open([this](GuildDemiseView& demise) {
        demise.setDelegate(this);
        if (m_delegate) m_delegate->openUpperPopup(&demise);
    });
}

void GuildManageView::demiseToUser(unsigned userId) {
    httpClient()->guildPosition(userId, guild::GuildPositionPresident, {this, &GuildManageView::onDemised});
}

void GuildManageView::onDemised(JsonView, JsonView reply) {
    // After a failure the popup stays open, and a reply that comes once the page has been left is
    // ignored.
    if (succeeded(reply) && isRunning()) closeGuildDemiseView();
}

void GuildManageView::closeGuildDemiseView() {
    if (GuildDemiseView* demise = m_demise.kept()) demise->removeFromParent();
}
