/*
 * The popup for betting on one cross-server pairing. setData fills in the players, the price and
 * the odds; entering the scene draws the bet state and asks the server for the cheer counts, which
 * arrive through an event. A bet is sent from here, but its mark appears when the model reports
 * the changed bet list. Left and right are sides 1 and 2 throughout, in the buttons, the request
 * and the stored bet.
 */
#include "scenes/game/crossCup/MatchServerBet.h"

#include "components/gui/DButton.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/config/ConfigModel.h"
#include "model/match/MatchEvents.h"
#include "model/matchserver/MatchServerEvents.h"
#include "model/matchserver/MatchServerModel.h"
#include "model/settlement/SettlementModel.h"
#include "model/user/UserInfo.h"
#include "model/user/UserModel.h"
#include "scenes/game/cup/MatchBet.h"
#include "utils/Lang.h"

using namespace match;

namespace {

// Cut one place after the point, not rounded: 1.55 shows as 1.5.
std::string oddsText(double odds) {
    // The fixed format prints six decimals, so 1.55 becomes "1.550000" and the cut keeps "1.5". A
    // value printed without a point, such as infinity, is returned whole.
    const std::string printed = fmt::format("{:f}", odds);
    const std::size_t point = printed.find('.');
    return point == std::string::npos ? printed : printed.substr(0, point + 2);
}

}  // namespace

// The keys count back from the final: stage 2 reads LV1, stage 4 LV2 and stage 8 LV3. Any other
// stage has no price and gives 0.
unsigned crossBetPrice(MatchFinalCat stage) {
    const char* key = stage == 8 ? "MATCH_YUANBAO_LV3" : stage == 4 ? "MATCH_YUANBAO_LV2" : stage == 2 ? "MATCH_YUANBAO_LV1"
                                                                                                   : nullptr;
    return key ? static_cast<std::uint16_t>(configUInt(key)) : 0;
}

// Each full 1000 cheers add one percent, up to the limit, which is given as a fraction. With a
// limit of 0.25, 7500 cheers give "+7%" and 40000 give "+25%".
std::string cheerBonus(unsigned cheers, float limit) {
    const auto cap = static_cast<unsigned>(limit * 100);
    return formatText("+%d%%", std::min(cheers / 1000, cap));
}

bool MatchServerBet::init() {
    m_model = models()->getMatchServerModel();
    if (!DPopup::init(true) || !addLayout("ui/ccb/match/matchPlayoffGuess")) return false;
    // The buttons come from the layout, so their callbacks are set after it has loaded. The
    // numbers 1 and 2 are the sides that updateBetView later compares with the winner of the bet.
    m_pBetBtn1->getButton()->setCallback({this, [this](engine::MenuItem*) { crossCupBet(1); }});
    m_pBetBtn2->getButton()->setCallback({this, [this](engine::MenuItem*) { crossCupBet(2); }});
    m_pIsBet1->setVisible(false);
    m_pIsBet2->setVisible(false);
    m_ItemTTF1->setString(localText("matchItemNAME1"));
    m_ItemTTF2->setString(localText("matchItemNAME1"));
    return true;
}

void MatchServerBet::bind(LayoutBinder& layout) {
    layout.member("m_pPlay1", m_pPlay1);
    layout.member("m_pPlay2", m_pPlay2);
    layout.member("m_ItemTTF1", m_ItemTTF1);
    layout.member("m_ItemTTF2", m_ItemTTF2);
    layout.member("m_pServerTTF1", m_pServerTTF1);
    layout.member("m_pServerTTF2", m_pServerTTF2);
    layout.member("m_pOwn1", m_pOwn1);
    layout.member("m_pOwn2", m_pOwn2);
    layout.member("m_pNumTTf1", m_pNumTTf1);
    layout.member("m_pNumTTf2", m_pNumTTf2);
    layout.member("m_pOdds1", m_pOdds1);
    layout.member("m_pOdds2", m_pOdds2);
    layout.member("m_pPopu1", m_pPopu1);
    layout.member("m_pPopu2", m_pPopu2);
    layout.member("m_pPropTTF1", m_pPropTTF1);
    layout.member("m_pPropTTF2", m_pPropTTF2);
    layout.member("m_pBetBtn1", m_pBetBtn1);
    layout.member("m_pBetBtn2", m_pBetBtn2);
    layout.member("m_pBetBtnLeft", m_pBetBtnLeft);
    layout.member("m_pBetBtnRight", m_pBetBtnRight);
    layout.member("m_pIsBet1", m_pIsBet1);
    layout.member("m_pIsBet2", m_pIsBet2);
    layout.member("m_pReplayMenu", m_pReplayMenu);
    layout.member("match_sprite_live", m_liveSprite);
    layout.member("match_sprite_replay", m_replaySprite);
    layout.menu("lookBtnCallBack", {this, [this] {
                                        // The formation gets the current pairing when it is
                                        // opened, but is added as a child only while it has no
                                        // parent: a second tap must not add it twice.
                                        m_formation.open([this](MatchFormation& view) {
                                            view.updateVSInfo(m_pairing, false);
                                            if (!view.getParent()) addChild(&view, 1, 0);
                                        });
                                    }});
    layout.menu("closeCallBack", {this, [this] { closePopup(); }});
    layout.menu("menuCallBack", {this, [this] {
                                     if (!m_pairing) return;
                                     // The fight is reported to the model as watched, then handed
                                     // to the settlement to be played.
                                     m_model->WatchBattle(m_pairing->finalNum, m_pairing->mid);
                                     models()->getSettlementModel()->setSettlementInfoMatch(m_pairing.get());
                                 }});
}

// Call this before the popup enters the scene: the cheer counts are requested in onEnter, not
// here. Null and the pairing already held are ignored.
void MatchServerBet::setData(VSInfo* pairing) {
    if (!pairing || pairing == m_pairing) return;
    m_pairing = pairing;
    updateView();
    updateReplay();
}

void MatchServerBet::onEnter() {
    DPopup::onEnter();
    // The bets may already be in the model, so they are drawn at once. The cheer counts are
    // awaited, and their observer is in place before the request below is sent.
    observe(m_model, kMatchserverUpdateBetlist, &MatchServerBet::updateBetView, Refresh::now);
    observe(m_model, kMatchServerCheerInfoUpdate, &MatchServerBet::updataCheerInfo);
    if (!m_pairing) return;
    m_model->getHttpCheerInfo(m_pairing->finalNum, m_pairing->mid);
    updateReplay();
}

// Resets the counts and bonuses, so that a popup entered again does not show old numbers while the
// new reply is on its way.
void MatchServerBet::onExit() {
    DPopup::onExit();
    for (engine::Label* label : {m_pPopu1.get(), m_pPopu2.get(), m_pPropTTF1.get(), m_pPropTTF2.get()}) {
        label->setString("0");
    }
}

// Left is always player1: cross-server pairings are never switched.
void MatchServerBet::updateView() {
    // Expects a pairing with both players; setData has ruled out a null pairing before calling
    // this.
    const OppDesp* one = m_pairing->player1->oppDesp;
    const OppDesp* two = m_pairing->player2->oppDesp;
    m_pPlay1->upDataView(one->name, one->lv, one->lid, false);
    m_pPlay2->upDataView(two->name, two->lv, two->lid, true);
    m_pServerTTF1->setString(m_pairing->server1);
    m_pServerTTF2->setString(m_pairing->server2);
    // Both sides cost the same, as the price depends on the stage alone.
    const std::string price = fmt::format("{}", crossBetPrice(m_pairing->finalNum));
    m_pNumTTf1->setString(price);
    m_pNumTTf2->setString(price);
    m_pOwn1->setVisible(m_pairing->same1);
    m_pOwn2->setVisible(m_pairing->same2);
    m_pOdds1->setString(oddsText(m_pairing->odds1));
    m_pOdds2->setString(oddsText(m_pairing->odds2));
}

// The marks are hidden first, so that the early returns leave none from an earlier bet. The bet
// buttons need both no bet yet and no winner; the replay menu depends on the winner alone, so it
// can show beside the mark of a bet.
void MatchServerBet::updateBetView() {
    m_pIsBet1->setVisible(false);
    m_pIsBet2->setVisible(false);
    if (!m_pairing) return;
    const marchServer::Bet* bet = m_model->getBetInfo(m_pairing->finalNum, m_pairing->mid);
    m_pBetBtnLeft->setVisible(!bet && m_pairing->winUser == 0);
    m_pBetBtnRight->setVisible(!bet && m_pairing->winUser == 0);
    m_pReplayMenu->setVisible(m_pairing->winUser != 0);
    if (!bet) return;
    m_pIsBet1->setVisible(bet->winner == 1);
    m_pIsBet2->setVisible(bet->winner == 2);
}

void MatchServerBet::updataCheerInfo() {
    if (!m_pairing) return;
    const marchServer::CheerInfo* counts = m_model->getChaeerInfoByFandMid(m_pairing->finalNum, m_pairing->mid);
    // Until the counts for this pairing are known the labels keep their present text.
    if (!counts) return;
    // The cap on the bonus depends on the stage, and both sides share it.
    const float limit = m_model->getLimitByF(m_pairing->finalNum);
    m_pPopu1->setString(fmt::format("{}", counts->cheerNum1));
    m_pPopu2->setString(fmt::format("{}", counts->cheerNum2));
    m_pPropTTF1->setString(cheerBonus(counts->cheerNum1, limit));
    m_pPropTTF2->setString(cheerBonus(counts->cheerNum2, limit));
}

// Swaps the two looks of the replay button: live until the pairing was watched, replay afterwards.
void MatchServerBet::updateReplay() {
    if (!m_pairing) return;
    m_replaySprite->setVisible(m_pairing->watched);
    m_liveSprite->setVisible(!m_pairing->watched);
}

void MatchServerBet::crossCupBet(unsigned side) {
    if (!m_pairing) return;
    // The price is checked before anything is sent: at a price of 100, 99 points end in the
    // kNotEnoughPoint event, while exactly 100 pass.
    if (player()->getPoints() < crossBetPrice(m_pairing->finalNum)) {
        return globalEvents()->postNotification(kNotEnoughPoint);
    }
    // Nothing is drawn here; updateBetView shows the new bet on kMatchserverUpdateBetlist.
    m_model->getHttpCrossCupBet(m_pairing->finalNum, m_pairing->mid, side);
}
