/*
 * Shows the guild's members as a list whose rows open to offer actions, and carries those actions
 * out. When the model reports kGuildGet, updateView copies and sorts the members and sets the row
 * count; fillCell then gives each row its member, and the cell picks its action panel from the two
 * positions. Taps in a panel come back through GuildManageCellDelegate to the table, which checks,
 * confirms where needed and sends the request. Row heights, fillCell and taps share m_expanded.
 */
#include <fmt/format.h>

#include "components/BaseTips.h"
#include "components/DMessageBox.h"
#include "components/gui/DButton.h"
#include "engine/widget/BitmapLabel.h"
#include "engine/widget/MenuItem.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/guild/GuildEvents.h"
#include "model/guild/GuildModel.h"
#include "model/otherformation/OtherFormationModel.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"
#include "scenes/game/Game.h"
#include "scenes/game/chat/Chat.h"
#include "scenes/game/common/OpenRow.h"
#include "scenes/game/formation/OtherFormationView.h"
#include "scenes/game/guild/GuildManageView.h"
#include "utils/Lang.h"

using namespace guild;

namespace {

constexpr float kRowWidth = 640, kRowHeight = 110, kOpenRowHeight = 210;
constexpr float kRefreshSeconds = 3600;
constexpr unsigned kAssistantSlots = 3;
constexpr int kPrivateChat = 2;
// Indexed by GuildManageType minus one, so the order has to match the enum: kAssistant2Self is 4
// and takes kPanels[3], guild_assistant2self.
constexpr const char* kPanels[] = {"guild_president2self",     "guild_president2assistant", "guild_president2member",
                                   "guild_assistant2self",     "guild_assistant2president", "guild_assistant2member",
                                   "guild_assistant2assistant"};

// Higher position value first, then higher level: in the same position, level 40 goes before level
// 35. Equal members give false both ways, as a sort's comparison must.
bool ranksBefore(GuildUserBasics* a, GuildUserBasics* b) {
    if (a->getPosition() != b->getPosition()) return a->getPosition() > b->getPosition();
    return a->getLevel() > b->getLevel();
}

}  // namespace

// Every path returns one of the seven types, so setType has a panel to show. A president viewing a
// row in the president's position is taken to see his own, without a look at self.
GuildManageType guildManageType(unsigned viewer, unsigned row, bool self) {
    if (viewer == GuildPositionPresident) {
        if (row == GuildPositionPresident) return kPresident2Self;
        return row == GuildPositionAssistant ? kPresident2Assistant : kPresident2Member;
    }
    if (viewer == GuildPositionAssistant) {
        if (row == GuildPositionPresident) return kAssistant2Assistant;
        if (row == GuildPositionAssistant) return self ? kAssistant2Self : kAssistant2President;
        return kAssistant2Member;
    }
    if (self) return kAssistant2Self;
    return row == GuildPositionPresident ? kAssistant2Assistant : kAssistant2President;
}

void GuildManageCell::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("guild_expand", m_pExpand);
    layout.member("guild_president", m_pPresident);
    layout.member("guild_assistant", m_pAssistant);
    for (unsigned i = 0; i < 7; ++i) layout.member(kPanels[i], m_panels[i]);
    layout.member("guild_name", m_pName);
    layout.member("guild_knighthood", m_pKnighthood);
    layout.member("guild_contribution", m_pContribution);
    layout.member("guild_notinboos", m_pNotInBoss);
    layout.member("guild_inboos", m_pInBoss);
    layout.member("guild_notopenboos", m_pNotOpenBoss);
    layout.member("guild_lastlogindesc", m_pLastLogin);
    layout.member("m_pSelectButton", m_pSelectButton);
    layout.member("m_pDissolve", m_pDissolve);
    // A tap does nothing while the cell has no member or its delegate is gone. The user id is read
    // at the tap, so a reused cell acts on the member it shows now.
    auto to = [this](auto action) {
        return engine::MenuCallback(this, [this, action] {
            if (m_delegate && m_member) action(m_delegate.get());
        });
    };
    layout.menu("callBackAddAssistant",
                to([this](auto* d) { d->willChangePosition(userId(), GuildPositionAssistant); }));
    layout.menu("callBackRemoveAssistant",
                to([this](auto* d) { d->willChangePosition(userId(), GuildPositionMember); }));
    layout.menu("callBackRemove", to([this](auto* d) { d->willChangePosition(userId(), GuildPositionRemoved); }));
    layout.menu("callBackDetails", to([this](auto* d) { d->willShowDetails(userId()); }));
    layout.menu("callBackMessage", to([this](auto* d) { d->willSendMessage(userId()); }));
    layout.menu("callBackReplaceBoss", to([](auto* d) { d->willReplaceBoss(); }));
    layout.menu("callBackExit", to([](auto* d) { d->willQuitGuild(); }));
    layout.menu("callBackDemise", to([](auto* d) { d->willDemise(); }));
    layout.menu("callBackDissolve", to([](auto* d) { d->willDissolve(); }));
}

unsigned GuildManageCell::userId() const { return m_member ? m_member->getUserId() : 0; }

void GuildManageCell::setData(GuildUserBasics* member) {
    m_member = member;
    member->setFlag(false);
    GuildModel* model = models()->getGuildModel();
    m_pPresident->setVisible(member->getPosition() == GuildPositionPresident);
    m_pAssistant->setVisible(member->getPosition() == GuildPositionAssistant);
    m_pName->setString(member->getName());
    m_pContribution->setString(fmt::format("{}", member->getLevel()));
    m_pKnighthood->setString(member->getKnighthoodName());
    m_pLastLogin->setString(model->getLastLoginDescByInveter(member));
    m_pLastLogin->setVisible(true);
    // Exactly one of the three boss marks shows: 1 and 2 have their own, and any other state falls
    // to m_pNotOpenBoss.
    const int bossState = member->getGuildJoinBossState();
    m_pNotInBoss->setVisible(bossState == 1);
    m_pInBoss->setVisible(bossState == 2);
    m_pNotOpenBoss->setVisible(bossState != 1 && bossState != 2);
    const bool self = member->getUserId() == player()->getUserId();
    // A guild with other members cannot be dissolved: the tap says so.
    engine::Array* members = model->getGuildUser();
    // No list at all counts as ready; willDissolve tests the same bound again at the tap.
    m_pDissolve->getButton()->setReady(!members || members->count() < 2);
    setType(guildManageType(model->getSelfInfo()->getPosition(), member->getPosition(), self));
}

// A cell reused for a row of the same type keeps its panel. Otherwise all are hidden first, so at
// most one shows; a type outside 1 to 7 leaves none.
void GuildManageCell::setType(int type) {
    if (type == m_type) return;
    for (auto& panel : m_panels) panel->setVisible(false);
    m_type = type;
    if (type >= 1 && type <= 7) m_panels[type - 1]->setVisible(true);
}

void GuildManageCell::setExpand(bool expanded) {
    m_pExpand->setVisible(expanded);
    m_pContainer->setPositionY(expanded ? kOpenRowHeight - kRowHeight : 0);
}

bool GuildManageTable::init(engine::Size size) {
    if (!DLayer::init()) return false;
    setContentSize(size);
    m_model = models()->getGuildModel();
    m_table = ListView<GuildManageCell>::create(
        size,
        [this](unsigned row) {
            return engine::Size{kRowWidth, int(row) == m_expanded ? kOpenRowHeight : kRowHeight};
        },
        {});
    m_table->addKind<GuildManageCell>("ui/ccb/guild/guildManageCell", {this, &GuildManageTable::fillCell});
    addChild(m_table);
    return true;
}

// The server is asked at once only when the model has no members yet; otherwise the table shows
// what the model holds until the next hourly request.
void GuildManageTable::onEnter() {
    DLayer::onEnter();
    observe(m_model, kGuildGet, &GuildManageTable::updateView, Refresh::now);
    engine::Array* members = m_model->getGuildUser();
    if (!members || members->empty()) httpClient()->guildGet();
    scheduleOnServer({this, &GuildManageTable::guildGet}, kRefreshSeconds);
}

void GuildManageTable::guildGet(float) { httpClient()->guildGet(); }

void GuildManageTable::updateView() {
    // Sorts a list of its own, leaving the order of the model's array alone. No array in the model
    // gives an empty table.
    m_members = ArrayOf<GuildUserBasics>();
    if (engine::Array* members = m_model->getGuildUser()) m_members.addAll(members);
    m_members.sort(ranksBefore);
    // With row 4 open and the list down to four members, 4 >= 4 closes it; a smaller index stays.
    if (m_expanded >= int(m_members.size())) m_expanded = -1;
    m_table->setCount(m_members.size());
}

void GuildManageTable::fillCell(GuildManageCell* cell, unsigned index) {
    GuildUserBasics* member = m_members.at(index);
    cell->setVisible(member != nullptr);
    if (!member) return;
    cell->setDelegate(this);
    // The cell holds the button and the button this callback, so a strong reference to the cell
    // would be a cycle that keeps it alive.
    cell->getSelectButton()->setCallback({this, [this, row = WeakRef<GuildManageCell>(cell)] {
                                              if (row) onTouch(row);
                                          }});
    cell->setData(member);
    cell->setExpand(int(index) == m_expanded);
}

void GuildManageTable::onTouch(GuildManageCell* cell) { toggleOpenRow(m_table.get(), m_expanded, cell); }

// The assistant slots are checked before the question is asked. A slot holding 0 is free: 12, 0,
// 31 passes, while 12, 7, 31 gives the alert.
void GuildManageTable::willChangePosition(unsigned userId, unsigned position) {
    GuildInfo* guild = m_model->getGuildInfo();
    if (position == GuildPositionAssistant) {
        bool free = false;
        for (unsigned slot = 0; slot < kAssistantSlots; ++slot) free = free || guild->assistantSlot(slot) == 0;
        if (!free) return BaseTips::sharedTips()->alert(localText("GuildAddAssistantError"));
    }
    const char* question = position == GuildPositionMember      ? "GuildMemberConfirm"
                           : position == GuildPositionAssistant ? "GuildAssistantConfirm"
                           : position == GuildPositionRemoved   ? "GuildRemoveConfirm"
                                                                : nullptr;
    // Any other position, the president's included, is dropped here; the handover goes through
    // willDemise and GuildManageView::demiseToUser.
    if (!question) return;
    DMessageBox::confirm(
        localText(question),
        {this, [this, userId, position] {
             httpClient()->guildPosition(userId, position, {this, &GuildManageTable::onPositionChanged});
         }});
}

// A new position can change the sort order, so an open row kept by index could then belong to
// another member.
void GuildManageTable::onPositionChanged(JsonView, JsonView) { m_expanded = -1; }

void GuildManageTable::willDemise() {
    if (m_delegate) m_delegate->willShowDemiseView();
}

void GuildManageTable::willQuitGuild() {
    DMessageBox::confirm(localText("GuildExitConfirm"), {this, [] { httpClient()->guildQuit(); }});
}

// The count is checked again because the list may have changed since the cell was filled. The
// request is the same guildQuit that leaving sends.
void GuildManageTable::willDissolve() {
    engine::Array* members = m_model->getGuildUser();
    if (members && members->count() >= 2) return BaseTips::sharedTips()->alert(localText("GuildDissolveError"));
    DMessageBox::confirm(localText("GuildDissolveConfirm"), {this, [] { httpClient()->guildQuit(); }});
}

void GuildManageTable::willReplaceBoss() {
    if (!m_model->canReplaceBoss()) return BaseTips::sharedTips()->alert(localText("CanReplaceBossByTime"));
    switch (m_model->guildUserCanReplace()) {
    case 1:
        DMessageBox::confirm(localText("ReplaceguildBoss"), {this, [] { httpClient()->guildSubstitute(); }});
        return;
    case 2: return BaseTips::sharedTips()->alert(localText("CanReplaceBossByPos"));
    case 3: return BaseTips::sharedTips()->alert(localText("CanReplaceBossByGongxian"));
    default: return;
    }
}

// The view is created before the table hides, so a failure leaves the table on screen. Both
// onPopupClose and the whenLeaving action make it visible again.
void GuildManageTable::willShowDetails(unsigned userId) {
    OtherFormationView* view = OtherFormationView::create();
    if (!view) return;
    view->setPopupDelegate(this);
    setVisible(false);
    whenLeaving([this] { setVisible(true); });
    view->setOtherID(userId);
    game()->openPopup(view);
}

void GuildManageTable::onPopupClose(DPopup*) { setVisible(true); }

void GuildManageTable::willSendMessage(unsigned userId) {
    if (Chat* chat = Chat::create(kPrivateChat, userId)) game()->openPopup(chat);
}
