/*
 * Shows the fight for one tomb slot and lets the player choose up to two guild mates before it
 * starts. The popup redraws from the model on setData and on each kKingtomblistGet event, so the
 * start request needs no reply handler here. Picks live in the model, not in a popup: choosing a
 * mate closes the fight popup, opens the guild list through KingTombDelegate, stores the pick and
 * asks the delegate for the fight panel again. Leaving by the back button or back key drops the
 * picks.
 */
#include "scenes/game/kingTomb/KingTombFight.h"

#include <json/value.h>

#include "components/BaseTips.h"
#include "components/LayoutWidget.h"
#include "components/ResourceManager.h"
#include "components/gui/UIAnimate.h"
#include "model/DataManager.h"
#include "model/formation/FormationModel.h"
#include "model/guild/GuildModel.h"
#include "model/guild/GuildRecords.h"
#include "model/kingtomb/KingTombEvents.h"
#include "model/kingtomb/KingTombModel.h"
#include "model/user/UserModel.h"
#include "model/warrior/WarriorCurInfo.h"
#include "model/warrior/WarriorModel.h"
#include "network/HttpClient.h"
#include "scenes/game/common/gui/Holder.h"
#include "utils/Lang.h"

using namespace kingTomb;

namespace {

const LayoutWidget<KingTombfightCell> kWidget{"KingTombfightCell", "ui/ccb/kingTomb/kingTombfightCell"};

constexpr engine::Size kMateSize{560, 110};

// A beaten fighter's head is greyed.
void addHead(engine::Node* holder, unsigned sid, bool beaten) {
    // The icon may be null; the shader is then skipped and the holder is still handed the null
    // head.
    engine::Sprite* head = resources()->getWarriorIcon50PForDetail(sid);
    if (head && beaten) head->setShader("shader_mask_gray");
    fillHolder(holder, head);
}

// A level sits in a row with its caption, which goes with it when there is no fighter.
void showLevel(engine::Label* level, const std::string& text) {
    level->setString(text);
    if (engine::Node* row = level->getParent()) row->setVisible(!text.empty());
}

// The first fighter not yet beaten fights next.
template <class Mark>
void markNext(engine::Array* fighters, Mark mark) {
    // Calls mark for each fighter in order, true at most once. With the first of three beaten, the
    // marks are false, true, false; with all beaten, none is true. The list may be longer than the
    // popup's rows, so callers check the row number themselves.
    bool marked = false;
    unsigned row = 0;
    for (userData* fighter : ArrayOf<userData>(fighters)) {
        const bool next = !marked && !fighter->getDie();
        marked = marked || next;
        mark(row++, next);
    }
}

}  // namespace

void KingTombfightCell::bind(LayoutBinder& layout) {
    layout.member("m_pNameTf", m_pNameTf);
    layout.member("m_pLvTF", m_pLvTF);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pdefaultFace", m_pdefaultFace);
    layout.member("m_pAddFriendBtn", m_pAddFriendBtn);
    layout.member("m_pClickImg", m_pClickImg);
    layout.member("m_pWinImg", m_pWinImg);
    layout.member("m_pisFight1", m_pisFight1);
    layout.member("m_pisFight2", m_pisFight2);
    layout.member("m_pNameEnemyTf", m_pNameEnemyTf);
    layout.member("m_pLvEnemyTF", m_pLvEnemyTF);
    layout.member("m_pEnemyContainer", m_pEnemyContainer);
    layout.member("m_pdefaultEnemyFace", m_pdefaultEnemyFace);
    layout.member("m_pEnemyWinImg", m_pEnemyWinImg);
    layout.member("m_pAttack", m_pAttack);
    layout.member("m_pEnemy", m_pEnemy);
    layout.menu("addFriendCallBack", {this, [this] {
                                          // The index set by the popup goes back to it as the
                                          // position to fill, so it must match the row's place in
                                          // m_rows.
                                          if (m_delegate) m_delegate->addAttack(m_index);
                                      }});
}

// Without a user the row becomes a free one: its button is enabled whatever changeable says. With
// a user, changeable decides whether the button still works, so a picked mate can be swapped while
// a fighter already in battle cannot. m_pWinImg appears when the fighter is beaten.
void KingTombfightCell::setAttackData(userData* user, bool changeable) {
    m_pContainer->removeAllChildren();
    if (!user) {
        m_pNameTf->setString("");
        showLevel(m_pLvTF, "");
        m_pAddFriendBtn->setEnabled(true);
        showAll({m_pClickImg, m_pdefaultFace, m_pdefaultEnemyFace}, true);
        m_pWinImg->setVisible(false);
        return;
    }
    showLevel(m_pLvTF, fmt::format("{}", user->getLv()));
    m_pNameTf->setString(user->getName());
    m_pAddFriendBtn->setEnabled(changeable);
    showAll({m_pClickImg, m_pdefaultFace}, false);
    addHead(m_pContainer, user->getSid(), user->getDie());
    m_pWinImg->setVisible(user->getDie());
}

// The old fighter's name, level and head are cleared in both cases; enable affects just the button
// and m_pClickImg. It also turns on the defender's placeholder face, so defenders have to be
// filled in after this call.
void KingTombfightCell::isActivate(bool enable) {
    m_pContainer->removeAllChildren();
    m_pNameTf->setString("");
    showLevel(m_pLvTF, "");
    m_pAddFriendBtn->setEnabled(enable);
    m_pClickImg->setVisible(enable);
    showAll({m_pdefaultFace, m_pdefaultEnemyFace}, true);
    m_pWinImg->setVisible(false);
}

// Fills the row from the player's own account and formation leader instead of a userData. The
// button is disabled because the player's place cannot be given to a mate. It hides the defender's
// placeholder too.
void KingTombfightCell::setMyData() {
    user::UserInfo* me = player();
    showLevel(m_pLvTF, fmt::format("{}", me->getUserLv()));
    m_pNameTf->setString(me->getUserName());
    warrior::WarriorCurInfo* leader =
        models()->getWarriorModel()->getWarriorCurInfoByWID(models()->getFormationModel()->getFormationLeader());
    // A line-up without its leader shows the placeholder face.
    m_pContainer->removeAllChildren();
    if (leader) addHead(m_pContainer, leader->getAvatarId(), false);
    m_pAddFriendBtn->setEnabled(false);
    showAll({m_pClickImg, m_pdefaultEnemyFace, m_pWinImg}, false);
    m_pdefaultFace->setVisible(!leader);
}

// Touches the defender's half alone, apart from nothing on the attacker's side, so it can follow
// any of the attacker calls. A null user empties the half and brings back the placeholder.
void KingTombfightCell::setEnemyData(userData* user) {
    m_pEnemyContainer->removeAllChildren();
    if (!user) {
        m_pNameEnemyTf->setString("");
        showLevel(m_pLvEnemyTF, "");
        m_pdefaultEnemyFace->setVisible(true);
        m_pEnemyWinImg->setVisible(false);
        return;
    }
    m_pNameEnemyTf->setString(user->getName());
    m_pdefaultEnemyFace->setVisible(false);
    addHead(m_pEnemyContainer, user->getSid(), user->getDie());
    showLevel(m_pLvEnemyTF, fmt::format("{}", user->getLv()));
    m_pEnemyWinImg->setVisible(user->getDie());
}

void KingTombfightCell::attackIsFight(bool next) { m_pisFight1->setVisible(next); }

void KingTombfightCell::enemyIsFight(bool next) { m_pisFight2->setVisible(next); }

bool KingTombfight::init() {
    m_model = models()->getKingTombModel();
    if (!DPopup::init(true) || !addLayout("ui/ccb/kingTomb/kingTombfight")) return false;
    // The rows are filled by bind while the layout loads, so this loop must come after addLayout.
    // The index given here is the position that addAttack later receives.
    for (unsigned row = 0; row < m_rows.size(); ++row) {
        m_rows[row]->setIndex(row);
        m_rows[row]->attackIsFight(false);
        m_rows[row]->enemyIsFight(false);
        m_rows[row]->setDelegate(this);
    }
    return true;
}

void KingTombfight::bind(LayoutBinder& layout) {
    layout.member("m_pNameTf", m_pNameTf);
    layout.members("m_pfightCell{}", m_rows, 1);
    layout.menu("fightCallBack", &KingTombfight::fightCallBack);
    layout.menu("backBtnCallBack", &KingTombfight::backBtnCallBack);
}

void KingTombfight::onEnter() {
    DPopup::onEnter();
    observe(m_model, kKingtomblistGet, &KingTombfight::updateView);
}

void KingTombfight::setData(unsigned slot) {
    m_slot = slot;
    updateView();
}

// Redraws everything from the model, or closes the popup once there is nothing left to prepare:
// the tomb is gone, already producing or out of time, or the battle has ended. Order matters
// below: rows are reset first, then attackers are placed, and defenders come last because
// resetting an attacker's side changes the defender's placeholder.
void KingTombfight::updateView() {
    kingTombInfo* tomb = m_model->getKingTombInfoByPos(m_slot);
    // Mates were picked for a tomb that no longer exists, so the picks go with it.
    if (!tomb) m_model->removeSeleteUse();
    if (!tomb || tomb->getState() == kingTombInfo::kProducing || tomb->isTimeLimit() || m_model->getDragonEnd()) {
        // Removing a lost tomb posts the list again, which finds this popup closing already.
        if (std::exchange(m_closing, true)) return;
        // Keeps the popup alive through the removal and closePopup, either of which may release
        // other references to it.
        RefPtr<KingTombfight> hold(this);
        if (m_model->getDragonEnd()) {
            const bool lost = !m_model->getDragonWin();
            // The result is read before the flag is cleared, and the flag is cleared so that one
            // battle's end is handled once. Only a lost tomb is removed here.
            m_model->setDragonEnd(false);
            if (lost) m_model->removeKingTombInfoByPos(m_slot, true);
        }
        return closePopup();
    }
    kingTombTypeInfo* type = m_model->getTombTypeInfo(tomb->getMyInfo()->getType());
    m_pNameTf->setString(type ? type->getName() : "");
    // The tomb type says how many attackers may fight; an unknown type allows one. With 2, rows 0
    // and 1 are open and row 2 is closed.
    const unsigned fights = type ? type->getFightNum() : 1;
    for (unsigned row = 0; row < m_rows.size(); ++row) {
        m_rows[row]->setEnemyData(nullptr);
        m_rows[row]->attackIsFight(false);
        m_rows[row]->enemyIsFight(false);
        if (row < fights) {
            m_rows[row]->setAttackData(nullptr, false);
        } else {
            m_rows[row]->isActivate(false);
        }
    }
    m_rows[0]->setMyData();
    m_rows[0]->attackIsFight(true);
    if (tomb->getIsFight()) {
        // Once the battle runs, the attackers recorded in the tomb replace the planned line-up,
        // the player's own row included. Rows without an attacker stay closed, and no button
        // works.
        for (KingTombfightCell* row : m_rows) row->isActivate(false);
        const ArrayOf<userData> attackers(tomb->getattackUserData());
        for (unsigned row = 0; row < m_rows.size() && row < attackers.size(); ++row)
            m_rows[row]->setAttackData(attackers.at(row), false);
        // Also overrides the marker put on row 0 above: if the first attacker is beaten, it moves
        // to the next one standing.
        markNext(attackers, [this](unsigned row, bool next) {
            if (row < m_rows.size()) m_rows[row]->attackIsFight(next);
        });
    } else {
        // Positions 1 and 2 are both the model's keys for picks and the row numbers; row 0 is the
        // player's.
        for (unsigned position : {1u, 2u}) {
            guild::GuildUserBasics* mate = m_model->getSeleteUseByPos(position);
            if (!mate) continue;
            if (position >= fights) {
                m_rows[position]->isActivate(false);
                continue;
            }
            // The row draws a userData, so the mate's avatar, level and name are copied into a
            // temporary one.
            RefPtr<userData> record = userData::create();
            record->setSid(mate->getAvatarId());
            record->setLv(mate->getLevel());
            record->setName(mate->getName());
            m_rows[position]->setAttackData(record, true);
        }
    }
    const ArrayOf<userData> defenders(tomb->getdefendUserData());
    for (unsigned row = 0; row < m_rows.size() && row < defenders.size(); ++row)
        m_rows[row]->setEnemyData(defenders.at(row));
    markNext(defenders, [this](unsigned row, bool next) {
        if (row < m_rows.size()) m_rows[row]->enemyIsFight(next);
    });
}

// Opens the guild list for the given row, or just shows an alert when the player has no guild. The
// delegate is copied to a local before closing, and the picks made so far are kept for the popup's
// return.
void KingTombfight::addAttack(unsigned position) {
    guild::GuildUser* self = models()->getGuildModel()->getSelfInfo();
    if (!self || self->getGuildID() == 0) return BaseTips::sharedTips()->alert(localText("GuildErrorNoGuild"));
    RefPtr<KingTombfight> hold(this);
    WeakRef<KingTombDelegate> delegate = m_delegate;
    closePopup();
    if (delegate) delegate->openGuildListPanel(position);
}

void KingTombfight::fightCallBack() {
    // Created as an array so that fighting alone sends an empty list rather than null. Empty
    // positions are skipped: with a mate in position 2 only, the list holds one id.
    Json::Value assist(Json::arrayValue);
    for (unsigned position : {1u, 2u})
        if (guild::GuildUserBasics* mate = m_model->getSeleteUseByPos(position)) assist.append(mate->getUserId());
    m_model->battleStartDragonValley(m_slot, assist);
}

void KingTombfight::backBtnCallBack() {
    // m_model is read after closePopup, so the popup has to outlive the close.
    RefPtr<KingTombfight> hold(this);
    closePopup();
    m_model->removeSeleteUse();
}

void KingTombfight::onBackKey() {
    m_model->removeSeleteUse();
    DPopup::onBackKey();
}

void KingTombGuildListCell::bind(LayoutBinder& layout) {
    layout.member("m_pTTFName", m_pTTFName);
    layout.member("m_pBMFLevel", m_pBMFLevel);
    layout.member("m_pNodeAvatorContainer", m_pNodeAvatorContainer);
    layout.member("m_pBtnAdd", m_pBtnAdd);
    layout.menu("seleteCallBack", &KingTombGuildListCell::seleteCallBack);
}

void KingTombGuildListCell::seleteCallBack() {
    if (m_delegate && m_member) m_delegate->guildPlaySelete(m_member);
}

// A null member leaves the cell as it was. The member is kept because a tap passes it to the list.
void KingTombGuildListCell::setData(guild::GuildUserBasics* member) {
    if (!member) return;
    m_member = member;
    m_pTTFName->setString(member->getName());
    m_pBMFLevel->setString(fmt::format("{}", member->getLevel()));
    fillHolder(m_pNodeAvatorContainer, resources()->getWarriorIcon50PForList(member->getAvatarId()));
}

bool KingTombGuildList::init(unsigned slot, unsigned position) {
    m_slot = slot;
    m_position = position;
    m_model = models()->getKingTombModel();
    if (!DPopup::init(true) || !addLayout("ui/ccb/kingTomb/kingTombGuildList")) return false;
    GuildModel* guilds = models()->getGuildModel();
    const unsigned me = player()->getUserId();
    // The candidates are gathered once, when the list opens, and must be complete before the
    // table's count is set.
    for (auto* member : ArrayOf<guild::GuildUserBasics>(guilds->getGuildUser())) {
        const unsigned uid = member->getUserId();
        if (!m_model->isAssistUser(uid) && !m_model->isSeleteUser(uid) && uid != me) m_candidates.add(member);
    }
    m_table = ListView<KingTombGuildListCell>::addTo(m_pContainer, kMateSize, "ui/ccb/kingTomb/kingTombGuildListCell",
                                                     {this, &KingTombGuildList::fillCell});
    m_table->setCount(m_candidates.size());
    m_pTitleTf->setString(guilds->getGuildInfo() ? guilds->getGuildInfo()->getName() : "");
    return true;
}

void KingTombGuildList::bind(LayoutBinder& layout) {
    layout.member("m_pTitleTf", m_pTitleTf);
    layout.member("m_pContainer", m_pContainer);
    layout.menu("closeCallBack", &KingTombGuildList::closeCallBack);
}

void KingTombGuildList::fillCell(KingTombGuildListCell* cell, unsigned index) {
    cell->setDelegate(this);
    cell->setData(m_candidates.at(index));
}

// The pick is stored before closing, since the fight panel opened by closeCallBack reads it from
// the model.
void KingTombGuildList::guildPlaySelete(guild::GuildUserBasics* member) {
    m_model->addSeleteUse(member, m_position);
    closeCallBack();
}

// Closing without a choice also returns to the fight panel, with earlier picks intact.
void KingTombGuildList::closeCallBack() {
    RefPtr<KingTombGuildList> hold(this);
    WeakRef<KingTombDelegate> delegate = m_delegate;
    closePopup();
    if (delegate) delegate->openFightPanel();
}

// Unlike the close button, the back key drops the picks and does not ask for the fight panel.
void KingTombGuildList::onBackKey() {
    m_model->removeSeleteUse();
    DPopup::onBackKey();
}
