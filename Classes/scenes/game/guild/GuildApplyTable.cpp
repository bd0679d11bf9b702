/*
 * Lists the applications to the guild and sends the answers to them. The table reads the model's
 * list by index as it fills its cells. A tap on a row reaches onTouch, which opens or closes it;
 * the buttons go through answer to willDealApply, and the server's reply ends in onDealt. At most
 * one row is open: m_expanded holds its index, and both the row's height and the cell's look
 * follow from it.
 */
#include "scenes/game/guild/GuildApplyTable.h"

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
#include "utils/Lang.h"

using namespace guild;

namespace {

constexpr float kRowWidth = 640, kRowHeight = 110, kOpenRowHeight = 210;
constexpr unsigned kAgree = 1, kRefuse = 2;

}  // namespace

void GuildApplyCell::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("guild_expand", m_pExpand);
    layout.member("guild_name", m_pName);
    layout.member("guild_level", m_pLevel);
    layout.member("guild_fight", m_pFight);
    layout.member("guild_agree", m_pAgree);
    layout.member("guild_refuse", m_pRefuse);
    layout.member("m_pSelectButton", m_pSelectButton);
    layout.menu("callBackAgree", {this, [this] { answer(kAgree); }});
    layout.menu("callBackRefuse", {this, [this] { answer(kRefuse); }});
}

void GuildApplyCell::setData(GuildApplication* application) {
    // The texts are written again only for another application object.
    if (application == m_application) return;
    m_application = application;
    m_pName->setString(application->getName());
    m_pLevel->setString(fmt::format("{}", application->getLevel()));
    m_pFight->setString(fmt::format("{}", application->getFight()));
}

void GuildApplyCell::setExpand(bool expanded) {
    m_pExpand->setVisible(expanded);
    // An open row moves its container by the added height, 210 - 110 = 100, to make room for the
    // expanded part; a closed one puts it back at 0.
    m_pContainer->setPositionY(expanded ? kOpenRowHeight - kRowHeight : 0);
}

void GuildApplyCell::answer(unsigned act) {
    if (m_delegate && m_application) m_delegate->willDealApply(m_application->getApplicationID(), act);
}

bool GuildApplyTable::init(engine::Size size) {
    if (!DLayer::init()) return false;
    setContentSize(size);
    m_model = models()->getGuildModel();
    m_table = ListView<GuildApplyCell>::create(
        size,
        [this](unsigned row) {
            // m_expanded is -1 when no row is open, so the unsigned row is compared as an int.
            return engine::Size{kRowWidth, int(row) == m_expanded ? kOpenRowHeight : kRowHeight};
        },
        {});
    m_table->addKind<GuildApplyCell>("ui/ccb/guild/guildApplyCell", {this, &GuildApplyTable::fillCell});
    addChild(m_table);
    return true;
}

void GuildApplyTable::onEnter() {
    DLayer::onEnter();
    observe(m_model, kGuildApplyList, &GuildApplyTable::updateView, Refresh::now);
}

unsigned GuildApplyTable::rowCount() const {
    engine::Array* applications = m_model->getGuildApplication();
    // A list that the model does not have counts as empty.
    return applications ? applications->count() : 0;
}

void GuildApplyTable::updateView() {
    // An opening beyond the end of a shorter list is dropped: with row 4 open and four
    // applications left, 4 >= 4 resets it to -1.
    if (m_expanded >= int(rowCount())) m_expanded = -1;
    m_table->setCount(rowCount());
}

void GuildApplyTable::fillCell(GuildApplyCell* cell, unsigned index) {
    GuildApplication* application = ArrayOf<GuildApplication>(m_model->getGuildApplication()).at(index);
    cell->setVisible(application != nullptr);
    if (!application) return;  // the list was dropped under the table
    cell->setDelegate(this);
    // The cell owns the button and the button its callback, so a strong reference to the cell here
    // would keep all three alive.
    cell->getSelectButton()->setCallback({this, [this, row = WeakRef<GuildApplyCell>(cell)] {
                                              if (row) onTouch(row);
                                          }});
    cell->setData(application);
    // Set on each fill and apart from setData, which returns early for the same application even
    // when its row has just opened or closed.
    cell->setExpand(int(index) == m_expanded);
}

// Only officers open a row.
void GuildApplyTable::onTouch(GuildApplyCell* cell) {
    const unsigned position = m_model->getSelfInfo()->getPosition();
    if (position == GuildPositionAssistant || position == GuildPositionPresident)
        toggleOpenRow(m_table.get(), m_expanded, cell);
}

void GuildApplyTable::willDealApply(unsigned applicationId, unsigned act) {
    engine::Array* members = m_model->getGuildUser();
    // Only agreeing needs a free place; a refusal goes out even from a full guild. With a limit of
    // 30, say, 29 members let the request pass and 30 stop it. Without a member list the check is
    // skipped.
    if (act == kAgree && members && members->count() >= configUInt("GUILD_MEMBER_MAX")) {
        return BaseTips::sharedTips()->alert(localText("GuildDealApplyError"));
    }
    httpClient()->guildDealApply(applicationId, act, {this, &GuildApplyTable::onDealt});
}

void GuildApplyTable::onDealt(JsonView, JsonView reply) {
    // This reply shows its own message and has the model fetch the list again, in place of the
    // redraw below.
    if (reply["code"].asString() == "3509") {
        BaseTips::sharedTips()->alert(localText("GuildApplicationCanceled"));
        m_model->syncGuildApplyList();
        return;
    }
    // The dealt row is gone: no other row takes its opening.
    m_expanded = -1;
    // The reply may arrive after the table has left the screen; the opening is reset even then,
    // but the list is not touched.
    if (isRunning()) m_table->setCount(rowCount());
}
