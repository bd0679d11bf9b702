/*
 * Lets the player choose one other member and, once that is confirmed, gives the member's user ID
 * to the delegate's demiseToUser. updateView builds the candidates from the model's members, and
 * the cells are filled from that list by index. The choice is kept as a user ID and not as a row,
 * so it outlasts a new order of the list; 0 means that nobody is chosen.
 */
#include <fmt/format.h>

#include "components/DMessageBox.h"
#include "components/gui/DButton.h"
#include "engine/widget/BitmapLabel.h"
#include "engine/widget/MenuItem.h"
#include "model/DataManager.h"
#include "model/guild/GuildEvents.h"
#include "model/guild/GuildModel.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"
#include "scenes/game/guild/GuildManageView.h"
#include "utils/Lang.h"

using namespace guild;

void GuildDemiseCell::bind(LayoutBinder& layout) {
    layout.member("guild_level", m_pLevel);
    layout.member("guild_knighthood", m_pKnighthood);
    layout.member("guild_name", m_pName);
    layout.member("guild_selected", m_pSelected);
}

void GuildDemiseCell::setData(GuildUserBasics* member) {
    // A set flag forces the texts to be written again even for the same member, and is cleared as
    // that happens.
    if (member == m_member && !member->getFlag()) return;
    m_member = member;
    member->setFlag(false);
    m_pKnighthood->setString(member->getKnighthoodName());
    m_pName->setString(member->getName());
    m_pLevel->setString(fmt::format("{}", member->getLevel()));
    // The player's own mark is disabled, and setSelected goes by that, so setData must run first.
    m_pSelected->getButton()->setEnabled(member->getUserId() != player()->getUserId());
}

void GuildDemiseCell::setSelected(bool selected) {
    engine::MenuItem* mark = m_pSelected->getButton();
    // A disabled mark keeps its look, whatever the selection.
    if (!mark->isEnabled()) return;
    if (selected) {
        mark->selected();
    } else {
        mark->unselected();
    }
}

bool GuildDemiseView::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/guild/guildDemise")) return false;
    m_model = models()->getGuildModel();
    m_table = ListView<GuildDemiseCell>::addTo(m_pContainer, {640, 100}, "ui/ccb/guild/guildDemiseCell",
                                               {this, &GuildDemiseView::fillCell});
    m_table->setOnTap({this, &GuildDemiseView::onTap});
    return true;
}

void GuildDemiseView::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.menu("guild_enter", &GuildDemiseView::callBackEnter);
    layout.menu("guild_cancel", {this, [this] {
                                     if (m_delegate) m_delegate->closeGuildDemiseView();
                                 }});
}

void GuildDemiseView::onEnter() {
    DLayer::onEnter();
    observe(m_model, kGuildGet, &GuildDemiseView::updateView, Refresh::now);
    engine::Array* members = m_model->getGuildUser();
    // With no members at hand the guild is requested; the observer above is already in place for
    // the kGuildGet that follows.
    if (!members || members->empty()) httpClient()->guildGet();
}

void GuildDemiseView::updateView() {
    // Built from empty each time, so a repeated event lists nobody twice.
    m_candidates = ArrayOf<GuildUserBasics>();
    const unsigned self = player()->getUserId();
    for (GuildUserBasics* member : ArrayOf<GuildUserBasics>(m_model->getGuildUser())) {
        if (member->getUserId() != self) m_candidates.add(member);
    }
    // Highest level first.
    m_candidates.sort([](GuildUserBasics* a, GuildUserBasics* b) { return a->getLevel() > b->getLevel(); });
    const unsigned chosen = m_selectedUser;
    // A chosen member who is no longer in the list is forgotten. With user 7 chosen and only 3 and
    // 5 left, the search finds nobody and the choice returns to 0, so callBackEnter does nothing.
    if (!m_candidates.find([chosen](GuildUserBasics* m) { return m->getUserId() == chosen; })) m_selectedUser = 0;
    m_table->setCount(m_candidates.size());
}

void GuildDemiseView::fillCell(GuildDemiseCell* cell, unsigned index) {
    GuildUserBasics* member = m_candidates.at(index);
    // Set both ways, because a cell hidden for a missing member may later be filled with a real
    // one.
    cell->setVisible(member != nullptr);
    if (!member) return;
    cell->setData(member);
    cell->setSelected(member->getUserId() == m_selectedUser);
}

void GuildDemiseView::onTap(GuildDemiseCell*, unsigned index) {
    GuildUserBasics* member = m_candidates.at(index);
    if (!member) return;
    // A second tap takes the choice back: with 7 chosen, tapping 7 gives 0 and tapping 9 gives 9.
    m_selectedUser = member->getUserId() == m_selectedUser ? 0 : member->getUserId();
    // The whole table is filled again, since the row chosen before must lose its mark as well.
    m_table->reloadData();
}

void GuildDemiseView::callBackEnter() {
    if (!m_selectedUser) return;
    // The answer comes later, and updateView may have dropped the choice meanwhile. The ID is
    // therefore read and checked again on confirmation, not captured now.
    DMessageBox::confirm(localText("GuildDemiseConfirm"), {this, [this] {
                                                               if (m_selectedUser && m_delegate)
                                                                   m_delegate->demiseToUser(m_selectedUser);
                                                           }});
}
