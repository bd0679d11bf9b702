/*
 * Applies the replies of two cups, each with a model of its own. For the cup of one server, data
 * keys bring most of the state (sign-up, matches, bets), and the request handlers then mark what
 * was done. The cross-server cup has no data keys here, so its request handlers parse the data
 * themselves. Replays of both cups go through startBattle() and showReplay().
 */
#include "model/battle/BattleModel.h"
#include "model/match/MatchModel.h"
#include "model/matchserver/MatchServerModel.h"
#include "model/settlement/SettlementModel.h"
#include "network/Replies.h"
#include "network/requests/CompetitiveRequests.h"
#include "utils/TimeUtil.h"

// The cup of one server, and the cross-server cup.
namespace replies {
namespace {

MatchModel* cup() { return models()->getMatchModel(); }
MatchServerModel* crossCup() { return models()->getMatchServerModel(); }

void cupSignUp(JsonView, JsonView state) { cup()->parseSignUp(state.value()); }
// The matches are parsed against the time of this very reply, not the device's clock.
void process(JsonView, JsonView list) { cup()->parseMatchs(list.value(), static_cast<unsigned>(lastResponseTime())); }
void mTable(JsonView, JsonView list) { cup()->parseVSMatchs(list.value()); }
void bet(JsonView, JsonView bet) { cup()->parseBet(bet.value()); }
void bets(JsonView, JsonView list) { cup()->parseBets(list.value()); }

// Reads nothing from the reply; it only tells the model that the initial request has been
// answered.
void cupInit(JsonView, JsonView) { cup()->inited(); }
void signUp(JsonView, JsonView) {
    cup()->signedUp();
    logEvent("Cup", "signUp");
}
void cupRankHandler(JsonView, JsonView data) { cup()->parseRanks(data["cupRank"].value()); }

void cupBet(JsonView args, JsonView data) {
    // "finalNum" and "mid" from the arguments name the match together; the reply adds just the two
    // new rates.
    cup()->updateMatchRate(args["finalNum"].asUInt(), args["mid"].asUInt(), data["rate1"].asUInt(),
                           data["rate2"].asUInt());
    logEvent("Cup", "bet");
}

void cupMReward(JsonView args, JsonView data) {
    cup()->mReward(args["finalNum"].asUInt(), args["mid"].asUInt());
    showDrops(args, data);
    logEvent("Cup", "reward");
}

// The screen has put the pairing into the settlement before it asked.
void showReplay() {
    BattleModel* battle = models()->getBattleModel();
    // Gives the battle the match's settlement record and turns its result display off, since a
    // replay settles nothing for the viewer.
    battle->setSettlementInfo(models()->getSettlementModel()->getSettlementInfoMatch());
    battle->setIsShowResult(false);
}

void cupMRep(JsonView args, JsonView) {
    // Settlement kind 5 is used for the replays of both cups, so a change here belongs in
    // crosscupReport() too.
    startBattle(5);
    cup()->watchReplay(args["finalNum"].asUInt(), args["mid"].asUInt());
    logEvent("Cup", "replay");
    showReplay();
}

void crosscupInit(JsonView, JsonView data) { crossCup()->parseInitData(data.value()); }
void crosscupCheerinfo(JsonView, JsonView data) { crossCup()->parseCheerInfo(data.value()); }
void crosscupCheer(JsonView, JsonView data) { crossCup()->parseCrossCupCheer(data.value()); }

void crosscupBet(JsonView args, JsonView data) {
    // The bets are nested in "crossUser"; only that member is read, and the rest of the user's
    // record is left alone.
    crossCup()->addBetInfo(data["crossUser"]["bets"].value());
    showDrops(args, data);
}

void crosscupReward(JsonView args, JsonView data) {
    // Serves three requests, those for the cheer, match and bet rewards, so it must not rely on
    // arguments that only one of them sends.
    showDrops(args, data);
    crossCup()->getRewardSuccess();
}

void crosscupWorship(JsonView args, JsonView data) {
    showDrops(args, data);
    // The moment of worship is taken from serverTime() when the reply is handled, not from a
    // member of the reply.
    crossCup()->getmCrossUser()->worshipTs = serverTime();
}

void crosscupReport(JsonView, JsonView) {
    startBattle(5);
    crossCup()->watchReplay();
    showReplay();
}

const DataKeyRows kDataKeys{
    {"cup", cupSignUp}, {"process", process}, {"mTable", mTable}, {"bet", bet}, {"bets", bets},
};

const RequestRows kRequests{
    {requests::Cup_init, cupInit},
    {requests::Cup_signUp, signUp},
    {requests::Cup_rank, cupRankHandler},
    {requests::Cup_bet, cupBet},
    {requests::Cup_mReward, cupMReward},
    {requests::Cup_mRep, cupMRep},
    {requests::CrossCup_init, crosscupInit},
    {requests::CrossCup_cheerInfo, crosscupCheerinfo},
    {requests::CrossCup_cheer, crosscupCheer},
    {requests::CrossCup_bet, crosscupBet},
    {requests::CrossCup_cheerReward, crosscupReward},
    {requests::CrossCup_matchReward, crosscupReward},
    {requests::CrossCup_betReward, crosscupReward},
    {requests::CrossCup_worship, crosscupWorship},
    {requests::CrossCup_report, crosscupReport},
};

}  // namespace
}  // namespace replies
