/*
 * Runs the cross-server tab of the cup screen. MacthInfoServerView puts the chosen page into its
 * container in place of the previous one, and may put the champion there instead. The match page
 * copies the model's records into m_list, where records with mid 0 are round titles and the others
 * pairings, and draws them with two kinds of cell. A pairing cell picks its button's look and its
 * action from the turn of its round. Data updates from the model refill the list and may bring the
 * champion forward.
 */
#include "scenes/game/crossCup/MacthInfoServerView.h"

#include "components/BaseTips.h"
#include "components/ResourceManager.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/match/MatchEvents.h"
#include "model/matchserver/MatchServerEvents.h"
#include "model/matchserver/MatchServerModel.h"
#include "model/settlement/SettlementModel.h"
#include "scenes/game/Game.h"
#include "scenes/game/crossCup/MatchRewardShow.h"
#include "scenes/game/crossCup/MatchServerCheer.h"
#include "scenes/game/crossCup/MatchServerGuess.h"
#include "scenes/game/cup/MatchDelegate.h"
#include "utils/Lang.h"

using namespace match;

namespace {

constexpr float kRowWidth = 616, kHeaderHeight = 40, kPairingHeight = 125;
enum RowKind : unsigned { kHeader, kPairing };

MatchServerModel* model() { return models()->getMatchServerModel(); }

// The round of a header row, 1 for the first round (finalNum 63) to 6 for the final (1); 0 for any other.
unsigned roundOfHeader(unsigned finalNum) {
    // Integer halving takes 63 through 31, 15, 7 and 3 to 1, so 15 returns 3. A value off this
    // chain, such as 16, falls out of the loop and gives 0.
    for (unsigned round = 1, header = 63; round <= 6; ++round, header /= 2) {
        if (finalNum == header) return round;
    }
    return 0;
}

}  // namespace

void ServerMatchWheelCell::bind(LayoutBinder& layout) {
    layout.member("m_pWheelTTF", m_pWheelTTF);
    layout.member("m_pTimeTTF", m_pTimeTTF);
}

void ServerMatchWheelCell::setFinalNum(unsigned finalNum) {
    const unsigned round = roundOfHeader(finalNum);
    unsigned hour = 0;
    if (round != 0) {
        m_pWheelTTF->setString(fmt::format("{}", round));
        // Round 3 reads MATCH_TURN3_TIME. The cast drops the fraction, so a configured 20.5 is
        // shown as 20.
        hour = static_cast<unsigned>(configFloat(fmt::format("MATCH_TURN{}_TIME", round).c_str()));
    }
    m_pTimeTTF->setString(localText("%dhour", hour));
}

void CorssRealmMatchCell::bind(LayoutBinder& layout) {
    layout.member("m_pHeadContainerRight", m_pHeadContainerRight);
    layout.member("m_pTfLevelRight", m_pTfLevelRight);
    layout.member("m_pTTFRight", m_pTTFRight);
    layout.member("m_pOwnRight", m_pOwnRight);
    layout.member("m_pNameRight", m_pNameRight);
    layout.member("m_pHeadContainerLeft", m_pHeadContainerLeft);
    layout.member("m_pTfLevelLeft", m_pTfLevelLeft);
    layout.member("m_pTTFLeft", m_pTTFLeft);
    layout.member("m_pOwnLeft", m_pOwnLeft);
    layout.member("m_pNameLeft", m_pNameLeft);
    layout.member("match_sprite_live", m_liveSprite);
    layout.member("m_pzhuwei", m_pzhuwei);
    layout.member("m_pReplay", m_pReplay);
    layout.member("m_pWinLeft", m_pWinLeft);
    layout.member("m_pFailLeft", m_pFailLeft);
    layout.member("m_pWinRight", m_pWinRight);
    layout.member("m_pFailRight", m_pFailRight);
    layout.menu("menuItemCallBack", &CorssRealmMatchCell::menuItemCallBack);
}

// The drawing depends on whether the fight was watched, so the row is redrawn when its pairing
// posts kMatchReplay.
void CorssRealmMatchCell::setMatchInfo(VSInfo* pairing) {
    m_pairing.watch(pairing, kMatchReplay, &CorssRealmMatchCell::updateCellView);
}

// A player of the own server stands on the left whenever player1 is one.
void CorssRealmMatchCell::updateCellView() {
    // Drawing adds a new portrait to each container, so the old ones go first; otherwise a redraw
    // would stack them.
    m_pHeadContainerLeft->removeAllChildren();
    m_pHeadContainerRight->removeAllChildren();
    m_pzhuwei->setVisible(false);
    const VSInfo* pairing = m_pairing;
    if (!pairing) return;
    // Bundles what belongs to one player, so that choosing the sides moves the name, the server
    // and the own mark together.
    struct Side {
        const VSPlayer* player;
        bool own;
        const std::string& server;
    };
    const Side one{pairing->player1, pairing->same1, pairing->server1};
    const Side two{pairing->player2, pairing->same2, pairing->server2};
    // With same1 false and same2 true, player2 is drawn on the left with the own mark. With both
    // true, player1 stays on the left and both marks show.
    const Side& left = pairing->same1 ? one : two;
    const Side& right = pairing->same1 ? two : one;
    const auto draw = [](const Side& side, engine::Node* win, engine::Node* fail, engine::Node* own,
                         engine::Label* name, engine::Label* level, engine::Label* server, engine::Node* head) {
        // Winning and losing are two separate flags, so a player with neither set shows no result
        // mark.
        win->setVisible(side.player->isWin);
        fail->setVisible(side.player->isLose);
        own->setVisible(side.own);
        name->setString(side.player->oppDesp->name);
        level->setString(fmt::format("{}", side.player->oppDesp->lv));
        server->setString(side.server);
        head->addChild(resources()->getWarriorIcon40PForMatch(side.player->oppDesp->lid));
    };
    draw(left, m_pWinLeft, m_pFailLeft, m_pOwnLeft, m_pNameLeft, m_pTfLevelLeft, m_pTTFLeft, m_pHeadContainerLeft);
    draw(right, m_pWinRight, m_pFailRight, m_pOwnRight, m_pNameRight, m_pTfLevelRight, m_pTTFRight,
         m_pHeadContainerRight);
    // At most one of the three button looks is visible. Before the fight it is the cheer; during
    // the fight it is the live mark, or the replay once this pairing was watched; after the round
    // it is the replay.
    const MatchServerModel::Turn turn = model()->getMatchTurn(pairing->finalNum);
    const bool cheering = turn == MatchServerModel::kTurnNotOpen || turn == MatchServerModel::kTurnOpen;
    m_pzhuwei->setVisible(cheering);
    m_liveSprite->setVisible(!cheering && turn == MatchServerModel::kTurnFighting && !pairing->watched);
    m_pReplay->setVisible(!cheering && (turn == MatchServerModel::kTurnOver || pairing->watched));
}

// The turn is asked for again at the tap, since the round may have moved on after the cell was
// drawn. The action therefore follows the present turn and not the look of the button.
void CorssRealmMatchCell::menuItemCallBack() {
    VSInfo* pairing = m_pairing;
    if (!pairing) return;
    const MatchServerModel::Turn turn = model()->getMatchTurn(pairing->finalNum);
    if (turn == MatchServerModel::kTurnFighting || turn == MatchServerModel::kTurnOver) {
        // A winUser of 0 means that there is no result to play yet, so the player gets a tip and
        // the pairing is not marked as watched.
        if (pairing->winUser == 0) return BaseTips::sharedTips()->alert(localText("matchftips"));
        model()->WatchBattle(pairing->finalNum, pairing->mid);
        return models()->getSettlementModel()->setSettlementInfoMatch(pairing);
    }
    // The model has the last word on cheering: a round that is neither fighting nor over can still
    // be refused here.
    if (!model()->canCheerByF(pairing->finalNum)) return BaseTips::sharedTips()->alert(localText("cannotcheer"));
    MatchServerCheer* cheer = MatchServerCheer::create();
    if (!cheer) return logRefusedView(typeid(MatchServerCheer));
    // The pairing is handed over before the popup opens, so that it enters the scene with its
    // data.
    cheer->setData(pairing);
    game()->openPopup(cheer);
}

// The layout has to be loaded before the table is made, because loading it binds m_pContainer, the
// table's parent. A false return tells the caller that the view could not be built.
bool MatchServerView::init(MatchDelegate* delegate) {
    m_delegate = delegate;
    m_model = model();
    if (!DLayer::init() || !addLayout("ui/ccb/match/matchServerView")) return false;
    m_table = ListView<ListCell>::addTo(
        m_pContainer,
        [this](unsigned row) {
            // Height and kind are chosen by the same test, mid == 0. Change both together, or a
            // cell would be laid out in a row of the wrong height: 40 for a title, 125 for a
            // pairing.
            return engine::Size{kRowWidth, m_list.at(row)->mid == 0 ? kHeaderHeight : kPairingHeight};
        },
        [this](unsigned row) { return m_list.at(row)->mid == 0 ? kHeader : kPairing; });
    // The two kinds are added in the order of RowKind, title first, then pairing.
    m_table->addKind<ServerMatchWheelCell>("ui/ccb/match/matchPlayoffRoundCell",
                                           {this, [this](ServerMatchWheelCell* cell, unsigned row) {
                                                cell->setFinalNum(m_list.at(row)->finalNum);
                                            }});
    m_table->addKind<CorssRealmMatchCell>("ui/ccb/match/matchPlayoffCell",
                                          {this, [this](CorssRealmMatchCell* cell, unsigned row) {
                                               cell->setMatchInfo(m_list.at(row));
                                           }});
    // Stays hidden until updateMatchServerInfo knows whether there are matches.
    m_BarImg->setVisible(false);
    return true;
}

void MatchServerView::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_BarImg", m_BarImg);
    // The sign-up belongs to the cup screen, reached through the delegate; without one the tap
    // does nothing.
    layout.menu("signCallBack", {this, [this] {
                                     if (m_delegate) m_delegate->signUpCup();
                                 }});
}

void MatchServerView::onEnter() {
    // The immediate refresh fills the list from what the model already holds, without waiting for
    // the next update.
    observe(m_model, kMatchServerDataUpdate, &MatchServerView::updateMatchServerInfo, Refresh::now);
    DLayer::onEnter();
}

// m_list is refilled before the table gets its new count, because the row callbacks index m_list
// directly. Each update also returns the list to its top.
void MatchServerView::updateMatchServerInfo() {
    m_model->getMatchInfoVec(m_list);
    // While the init time is 0 an empty match table says nothing about the tourney, so m_BarImg is
    // left as it is.
    if (m_model->getLastInitTime() != 0) m_BarImg->setVisible(m_model->getServerMatches()->count() == 0);
    m_table->setCount(m_list.size());
    m_table->scrollToRow(0);
}

bool MacthInfoServerView::init() {
    m_model = model();
    return DLayer::init() && addLayout("ui/ccb/match/matchInfoView");
}

void MacthInfoServerView::bind(LayoutBinder& layout) { layout.member("m_pContainer", m_pContainer); }

// Its first page is made when the tab is first chosen, so that the cup screen opens at once.
void MacthInfoServerView::onEnter() {
    // An empty container means that no page was shown yet. On a later entry the page chosen before
    // is kept.
    if (m_pContainer->getChildrenCount() == 0) showMachView();
    m_model->initHttpData();
    observe(m_model, kMatchServerDataUpdate, &MacthInfoServerView::updateMatchServerView);
    DLayer::onEnter();
}

// On a fight day the matches take precedence, even though a champion is known.
bool MacthInfoServerView::showsChampion() const {
    return m_model->getCrossChampion()->exists() && !m_model->isFirghtDay();
}

// Emptying the container first keeps it to a single page. The data of a page is set by the caller
// before this, where the page needs it.
template <class View>
void MacthInfoServerView::add(View& view) {
    m_pContainer->removeAllChildren();
    m_pContainer->addChild(&view);
}

void MacthInfoServerView::showMachView() {
    // The index is set before the champion check, so it names the chosen tab even while the
    // champion is shown in its place. updateMatchServerView relies on it.
    m_index = kMatches;
    if (showsChampion()) return showMatchWorshipView();
    m_matches.open([this](MatchServerView& view) { add(view); }, m_delegate);
}

void MacthInfoServerView::showGuessView() {
    m_index = kGuess;
    if (showsChampion()) return showMatchWorshipView();
    m_guess.open(
        [this](MatchServerGuessListView& view) {
            // The table is handed over before the page joins the scene.
            view.setViewData(m_model->getCrossMatchTable());
            add(view);
        },
        m_delegate);
}

// No champion check here: the rewards stay reachable after the tourney is decided.
void MacthInfoServerView::showRewardView() {
    m_index = kRewards;
    m_rewards.open([this](MatchRewardShowView& view) { add(view); });
}

// Leaves m_index alone, as the champion stands in for a page and is not one of them.
void MacthInfoServerView::showMatchWorshipView() {
    m_worship.open([this](MatchWorshipView& view) {
        view.upDataView();
        add(view);
    });
}

// The champion may become known while another page is open, and then replaces it. The rewards page
// is spared, so that a player collecting rewards is not thrown out of it.
void MacthInfoServerView::updateMatchServerView() {
    if (m_model->getCrossChampion()->exists() && m_index != kRewards) showMatchWorshipView();
}
