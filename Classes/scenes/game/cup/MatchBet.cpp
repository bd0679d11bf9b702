/*
 * Draws the popup for betting on one pairing, the portrait block used in it, and the layer that
 * compares both line-ups. A pairing goes in through setVSInfo, and onEnter then fills the labels
 * and subscribes to the bet list and the bet item. Later notifications redraw just the part they
 * concern. Bets are stored by player number (1 or 2), while the popup draws left and right, so the
 * isSwitched flag is applied both when a bet is shown and when one is placed. A bet button leads
 * through betOn to doCupBet, which checks the bet limit and the item stock before it sends the
 * request.
 */
#include "scenes/game/cup/MatchBet.h"

#include "components/BaseTips.h"
#include "components/LayoutWidget.h"
#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/config/ConfigModel.h"
#include "model/item/ItemEvents.h"
#include "model/item/ItemInfo.h"
#include "model/item/ItemModel.h"
#include "model/match/MatchEvents.h"
#include "model/match/MatchModel.h"
#include "model/settlement/SettlementModel.h"
#include "model/warrior/WarriorModel.h"
#include "network/HttpClient.h"
#include "scenes/game/common/gui/WarriorHeadSmall.h"
#include "utils/Lang.h"

using namespace match;

namespace {

const LayoutWidget<MatchPlay> kPlayWidget{"MatchPlay", "ui/ccb/match/matchPlay"};

unsigned betItem() { return configUInt("ITEM_SKYLIGHT"); }

unsigned betsLeft(const MatchModel* model) {
    // With 5 bets allowed and 2 placed, this gives 3. The cast keeps the low byte of the
    // difference.
    return static_cast<std::uint8_t>(model->getMaxBet() - model->getBetInfos()->count());
}

}  // namespace

void MatchPlay::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pLvTTF", m_pLvTTF);
    layout.member("m_pNameTTf", m_pNameTTf);
}

void MatchPlay::upDataView(const std::string& name, unsigned level, unsigned portraitId, bool mirrored) {
    m_pNameTTf->setString(name);
    m_pLvTTF->setString(fmt::format("{}", level));
    // The flip is set but never undone here, so a block drawn mirrored once stays mirrored. The
    // popup keeps to this by passing a fixed value for each of its two blocks.
    if (mirrored) m_pContainer->setScaleX(-1);
    // The old icon goes first; otherwise each refresh would stack another one on top.
    m_pContainer->removeAllChildren();
    m_pContainer->addChild(resources()->getWarriorIcon50PForDetail(portraitId));
}

bool MatchFormation::init() { return DLayer::init() && addLayout("ui/ccb/match/matchFormation"); }

void MatchFormation::bind(LayoutBinder& layout) {
    // The layout names run from m_pWarriorLeft0 to m_pWarriorLeft8, and likewise on the right. The
    // index is just the slot in the array: the battle position comes from the head's tag.
    for (unsigned i = 0; i < 9; ++i) {
        layout.member(fmt::format("m_pWarriorLeft{}", i), m_left[i]);
        layout.member(fmt::format("m_pWarriorRight{}", i), m_right[i]);
    }
    layout.menu("menuCallBack", {this, [this] { removeFromParent(); }});
}

// A null pairing leaves the heads as they were.
void MatchFormation::updateVSInfo(VSInfo* pairing, bool isServer) {
    m_pairing = pairing;
    if (!pairing) return;
    // For the ordinary cup a switched pairing puts player2 on the left, as in the popup below. For
    // the cross-server cup same1 decides instead, and isSwitched is not looked at.
    const bool player1Left = isServer ? pairing->same1 : !pairing->isSwitched;
    fill(m_left, player1Left ? pairing->player1 : pairing->player2);
    fill(m_right, player1Left ? pairing->player2 : pairing->player1);
}

// Each head shows the position of its tag; the first entry of a position counts.
void MatchFormation::fill(const std::array<RefPtr<WarriorHeadSmall>, 9>& heads, const VSPlayer* player) {
    WarriorModel* warriors = models()->getWarriorModel();
    for (const RefPtr<WarriorHeadSmall>& head : heads) {
        const auto position = static_cast<std::uint8_t>(head->getTag() & 0xff);
        const FormationInfo* entry = player->formation.find([=](FormationInfo* each) { return each->pid == position; });
        const warrior::WarriorBaseInfo* base = entry ? warriors->getWarriorBaseByWID(entry->sid) : nullptr;
        // An empty position and a warrior without base data end the same way: the head is cleared,
        // so nothing from an earlier pairing remains.
        if (!base) {
            head->resetWarriorInfo();
            continue;
        }
        // The level goes first: the head shows its badge only when it has a level to show.
        head->getTfLevel()->setString(fmt::format("{}", entry->lv));
        head->setWarriorInfo(base);
    }
}

bool MatchDefaultBet::init() {
    m_model = models()->getMatchModel();
    if (!DPopup::init(true) || !addLayout("ui/ccb/match/matchRegularGuess")) return false;
    // The buttons are members filled from the layout, so this has to come after addLayout has
    // succeeded.
    m_pBetBtn1->getButton()->setCallback({this, [this](engine::MenuItem*) { betOn(true); }});
    m_pBetBtn2->getButton()->setCallback({this, [this](engine::MenuItem*) { betOn(false); }});
    m_ItemTTF1->setString(localText("matchItemNAME3"));
    m_ItemTTF2->setString(localText("matchItemNAME3"));
    return true;
}

void MatchDefaultBet::bind(LayoutBinder& layout) {
    layout.member("m_pPlay1", m_pPlay1);
    layout.member("m_pPlay2", m_pPlay2);
    layout.member("m_ItemTTF1", m_ItemTTF1);
    layout.member("m_ItemTTF2", m_ItemTTF2);
    layout.member("m_zhichiTTF1", m_zhichiTTF1);
    layout.member("m_zhichiTTF2", m_zhichiTTF2);
    layout.member("m_pNumTTf1", m_pNumTTf1);
    layout.member("m_pNumTTf2", m_pNumTTf2);
    layout.member("m_pIsBet1", m_pIsBet1);
    layout.member("m_pIsBet2", m_pIsBet2);
    layout.member("m_pBetBtn1", m_pBetBtn1);
    layout.member("m_pBetBtn2", m_pBetBtn2);
    layout.member("m_pTfItemCost", m_pTfItemCost);
    layout.member("m_pTfItemHas", m_pTfItemHas);
    layout.member("m_pReplayMenu", m_pReplayMenu);
    layout.member("match_sprite_live", m_liveSprite);
    layout.member("match_sprite_replay", m_replaySprite);
    layout.member("m_pBetBtnLeft", m_pBetBtnLeft);
    layout.member("m_pBetBtnRight", m_pBetBtnRight);
    layout.member("m_pNumTTF", m_pNumTTF);
    layout.menu("lookBtnCallBack", &MatchDefaultBet::lookUp);
    layout.menu("closeCallBack", {this, [this] { closePopup(); }});
    layout.menu("menuCallBack", &MatchDefaultBet::replay);
}

// Names, levels, portraits and prices are written by updateView, which runs from onEnter alone.
// The pairing therefore has to be set before the popup enters the stage; a later change refreshes
// the rates, buttons, bet marks and replay sprites.
void MatchDefaultBet::setVSInfo(VSInfo* pairing) {
    m_pairing.watch(pairing, kUpdateVsInfo, &MatchDefaultBet::updateVSInfo, Observing::Refresh::later);
    m_pairing.alsoWatch(kMatchReplay, &MatchDefaultBet::updateReplay);
}

void MatchDefaultBet::onEnter() {
    DPopup::onEnter();
    observe(m_model, kUpdateBetList, &MatchDefaultBet::updateBetView, Refresh::now);
    observe(models()->getItemModel(), kUpdateItemList, &MatchDefaultBet::updateItemView, Refresh::now);
    // The two observers above come before this check, so the item count is shown even without a
    // pairing. The steps below read the pairing's players directly and need one.
    if (!m_pairing) return;
    updateVSInfo();
    updateReplay();
    updateView();
}

// Neither helper checks for a pairing, so callers test m_pairing first.
VSPlayer* MatchDefaultBet::left() const { return m_pairing->isSwitched ? m_pairing->player2 : m_pairing->player1; }
VSPlayer* MatchDefaultBet::right() const { return m_pairing->isSwitched ? m_pairing->player1 : m_pairing->player2; }

void MatchDefaultBet::updateRates() {
    // The cast drops the fraction, so shares of 56.7 and 43.3 read 56% and 43% and need not add up
    // to 100.
    m_zhichiTTF1->setString(fmt::format("{}%", static_cast<int>(left()->rate)));
    m_zhichiTTF2->setString(fmt::format("{}%", static_cast<int>(right()->rate)));
}

void MatchDefaultBet::updateView() {
    // The price depends on the round, and both sides cost the same.
    const std::string cost = fmt::format("{}", m_model->getConfig()->getBetCost(m_pairing->finalNum));
    m_pNumTTf1->setString(cost);
    m_pNumTTf2->setString(cost);
    const OppDesp* one = left()->oppDesp;
    const OppDesp* other = right()->oppDesp;
    m_pPlay1->upDataView(one->name, one->lv, one->getPortraitId(), false);
    m_pPlay2->upDataView(other->name, other->lv, other->getPortraitId(), true);
    updateRates();
    m_pNumTTF->setString(fmt::format("{}", betsLeft(m_model)));
}

void MatchDefaultBet::updateVSInfo() {
    if (!m_pairing) return;
    // Betting is open while the player has no bet on this pairing and winUser is still 0. The
    // replay menu needs just the second condition reversed, so a decided pairing offers its replay
    // with or without a bet.
    const bool open = !m_model->getBetInfo(m_pairing->finalNum, m_pairing->mid) && m_pairing->winUser == 0;
    m_pBetBtnLeft->setVisible(open);
    m_pBetBtnRight->setVisible(open);
    m_pReplayMenu->setVisible(m_pairing->winUser != 0);
    updateRates();
    updateBetView();
}

void MatchDefaultBet::updateBetView() {
    if (!m_pairing) return;
    const BetInfo* bet = m_model->getBetInfo(m_pairing->finalNum, m_pairing->mid);
    unsigned side = bet ? bet->betUser : 0;
    // Turns the player number into a drawn side. A bet on player 1 of a switched pairing gives
    // side 2, so the right mark lights up. Side 0, for no bet, matches neither mark.
    if (bet && m_pairing->isSwitched) side = side == 1 ? 2 : side == 2 ? 1 : side;
    m_pIsBet1->setVisible(side == 1);
    m_pIsBet2->setVisible(side == 2);
}

void MatchDefaultBet::updateReplay() {
    if (!m_pairing) return;
    m_replaySprite->setVisible(m_pairing->watched);
    m_liveSprite->setVisible(!m_pairing->watched);
}

void MatchDefaultBet::updateItemView() {
    // The item is looked up again on each list update, so the count follows the record now in the
    // list rather than one watched earlier.
    m_betItem.watch(models()->getItemModel()->getItemInfoByID(betItem()), kUpdateItemInfo,
                    &MatchDefaultBet::updateItemCount);
}

void MatchDefaultBet::updateItemCount() {
    // No item record counts as 0 owned.
    m_pTfItemHas->setString(fmt::format("{}", m_betItem ? m_betItem->getNum() : 0u));
}

void MatchDefaultBet::betOn(bool leftSide) {
    if (!m_pairing) return;
    // The reverse of the mapping in updateBetView. Pressing left on a switched pairing gives true
    // != true, so false, and the bet goes to player 2; on an unswitched pairing left means player
    // 1.
    const bool player1 = leftSide != m_pairing->isSwitched;
    doCupBet(m_pairing->finalNum, m_pairing->mid, player1 ? 1 : 2);
}

void MatchDefaultBet::doCupBet(unsigned finalNum, unsigned mid, unsigned betUser) {
    // The limit is tested before the stock, so a player who has used up the bets gets that message
    // even when the item is short as well.
    if (static_cast<std::uint8_t>(m_model->getBetInfos()->count()) == static_cast<std::uint8_t>(m_model->getMaxBet())) {
        return BaseTips::sharedTips()->alert(localText("GuessingUseUp"));
    }
    // Owning exactly the price is enough. The popup closes once the request is sent; when the
    // stock falls short it stays open and the item's id is posted instead.
    if (m_betItem && m_betItem->getNum() >= m_model->getConfig()->getBetCost(finalNum)) {
        httpClient()->doCupBet(finalNum, mid, betUser);
        return closePopup();
    }
    globalEvents()->postNotification(kNotEnoughItems, engine::Integer::create(static_cast<int>(betItem())));
}

void MatchDefaultBet::replay() {
    if (!m_pairing) return;
    httpClient()->getCupMatchReplay(m_pairing->finalNum, m_pairing->mid);
    // The settlement model is given the pairing whose replay was just requested.
    models()->getSettlementModel()->setSettlementInfoMatch(m_pairing.get());
}

void MatchDefaultBet::lookUp() {
    m_formation.open([this](MatchFormation& view) {
        view.updateVSInfo(m_pairing, false);
        // The formation takes itself off its parent when closed, so it has to be added again on
        // the next look. While it still has a parent it is just refilled, since a node must not be
        // added twice.
        if (!view.getParent()) addChild(&view, 1, 0);
    });
}
