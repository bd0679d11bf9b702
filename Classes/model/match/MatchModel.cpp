/*
 * Keeps the player's cup matches, the pairings, the bets and the ranking in step with the server's
 * replies. init creates m_config, which parseMatchs later writes to, so it has to run first.
 * Matches and ranking are rebuilt from each reply, while pairings and bets are found by finalNum
 * and mid and updated in place. The replies for sign-up, matches, pairings and the bet list hold
 * back their model-wide events until inited marks the model synced and posts all four.
 */
#include "model/match/MatchModel.h"

#include "model/config/ConfigModel.h"
#include "model/match/MatchEvents.h"
#include "network/HttpClient.h"
#include "utils/TimeUtil.h"

using namespace match;

namespace {

template <class Record>
Record* findByKey(const ArrayOf<Record>& list, unsigned finalNum, unsigned mid) {
    // Both numbers are needed as the key, because mid 1 occurs at more than one stage.
    return list.find([=](Record* record) { return record->finalNum == finalNum && record->mid == mid; });
}

}  // namespace

bool MatchModel::init() {
    m_ranks.clear();
    m_matches.clear();
    m_pairings.clear();
    m_bets.clear();
    m_config = MatchConfig::create();
    const Table settings = readTable("data/match_config");
    // An empty settings table leaves the hours and prices at 0.
    if (!settings.empty()) m_config->parseMatchConfig(settings.front());
    m_config->parseMatchTime(readTable("data/match_time"));
    readSavedData();
    return Model::init();
}

void MatchModel::reset() {
    Model::reset();
    // Pairings and bets are merged on parsing, so old ones would otherwise live on; the matches
    // and the ranking are cleared by their own parsers.
    m_pairings.clear();
    m_bets.clear();
}

void MatchModel::parseSignUp(const Json::Value& value) {
    JsonView cup(value);
    cup.read("signed", m_isSigned);
    cup.read("maxBet", m_maxBet);
    cup.read("score", m_score);
    if (isSynced()) postNotification(kUpdateMatchInfo);
}

void MatchModel::parseMatchs(const Json::Value& list, unsigned replyTime) {
    forgetStaleMarks();
    m_matches.clear();
    unsigned qualifying = 0;
    for (JsonView element : JsonView(list).elements()) {
        MatchInfo* own = MatchInfo::create();
        own->parse(element);
        // finalNum falls as the cup goes on, so a match counts as watched when its stage is the
        // last watched one or an earlier one: a mark of 8 covers 16 and 8, but not 4.
        own->watched = own->finalNum >= m_lastWatchedFinalNum;
        m_matches.add(own);
        // Matches at 32, 16 and 8 count as two qualifying rounds. With none above 8, the count
        // from the time table stays.
        if (own->finalNum > 8) ++qualifying;
    }
    m_processTime = replyTime;
    // The player's own qualifying matches tell how many qualifying rounds there were.
    if (qualifying != 0) m_config->roundCount = qualifying;
    if (isSynced()) postNotification(kUpdateMatchList);
}

void MatchModel::parseVSMatch(JsonView json, VSInfo* pairing) {
    json.read("finalNum", pairing->finalNum);
    json.read("mid", pairing->mid);
    json.read("winUser", pairing->winUser);
    json.read("rate1", pairing->player1->rate);
    json.read("rate2", pairing->player2->rate);
    parseOppDesp(json["disp1"], pairing->player1->oppDesp);
    parseOppDesp(json["disp2"], pairing->player2->oppDesp);
    pairing->player1->parseFormation(json["detail1"]);
    pairing->player2->parseFormation(json["detail2"]);
    // Player 1 is expected to come from the first of the two feeding pairings: (4, 1) looks at (8,
    // 1), and (4, 2) at (8, 3). The feeder must have been parsed already; if it is absent or has
    // no winner, nothing is marked here.
    if (pairing->finalNum <= 7) {
        // A feeder whose winner is neither side tells nothing.
        VSInfo* upper = getVSInfo(2 * pairing->finalNum, 2 * pairing->mid - 1);
        VSPlayer* upperWinner = upper ? upper->winner() : nullptr;
        if (upperWinner && upperWinner->oppDesp->name != pairing->player1->oppDesp->name) pairing->isSwitched = true;
    }
    pairing->postNotification(kUpdateVsInfo);
}

void MatchModel::parseVSMatchs(const Json::Value& list) {
    forgetStaleMarks();
    for (JsonView element : JsonView(list).elements()) {
        // An element without a mid is looked up as mid 1. A known pairing keeps its object, so
        // observers of that object go on receiving its updates.
        VSInfo* pairing = getVSInfo(element["finalNum"].asUInt(), element["mid"].asUInt(1));
        if (!pairing) {
            pairing = VSInfo::create();
            m_pairings.add(pairing);
        }
        parseVSMatch(element, pairing);
        revealParsed(pairing);
    }
    if (isSynced()) postNotification(kUpdateVSList);
}

void MatchModel::parseBet(const Json::Value& value) {
    JsonView json(value);
    // A bet that is already listed is refreshed in place; the list itself does not change, so its
    // event is posted only for a new bet.
    if (BetInfo* bet = getBetInfo(json["finalNum"].asUInt(), json["mid"].asUInt(1))) {
        parseBetResult(json, bet);
        return;
    }
    m_bets.add(parseBetResult(json));
    postNotification(kUpdateBetList);
}

void MatchModel::parseBets(const Json::Value& list) {
    // The list is not cleared first: a bet that the reply leaves out stays until reset.
    for (JsonView json : JsonView(list).elements()) {
        if (BetInfo* bet = getBetInfo(json["finalNum"].asUInt(), json["mid"].asUInt(1))) {
            parseBetResult(json, bet);
        } else {
            m_bets.add(parseBetResult(json));
        }
    }
    if (isSynced()) postNotification(kUpdateBetList);
}

void MatchModel::parseRanks(const Json::Value& list) {
    // getRankData measures its waiting time from here, the arrival of the reply.
    m_rankTime = serverTime();
    m_ranks.clear();
    for (JsonView element : JsonView(list).elements()) {
        auto* row = engine::construct<MatchRankInfo>();
        row->parse(element);
        m_ranks.add(row);
    }
    postNotification(kUpdateMatchRankList);
}

void MatchModel::inited() {
    // Comes before the posts, so that observers already find the model synced.
    setSynced();
    postNotification(kUpdateMatchList);
    postNotification(kUpdateBetList);
    postNotification(kUpdateMatchInfo);
    postNotification(kUpdateVSList);
}

void MatchModel::signedUp() {
    m_isSigned = true;
    if (isSynced()) postNotification(kUpdateMatchInfo);
}

void MatchModel::updateMatchRate(unsigned finalNum, unsigned mid, unsigned rate1, unsigned rate2) {
    VSInfo* pairing = getVSInfo(finalNum, mid);
    // Rates for a pairing that is not held are dropped; no pairing is created for them.
    if (!pairing) return;
    pairing->player1->rate = rate1;
    pairing->player2->rate = rate2;
    pairing->postNotification(kUpdateVsInfo);
}

void MatchModel::mReward(unsigned finalNum, unsigned mid) {
    MatchInfo* own = getMatchInfo(finalNum, mid);
    if (!own) return;
    own->status = true;
    // Posted by the match itself, not by the model, so it concerns the observers of this one
    // match.
    own->postNotification(kUpdateMatchAwardStatus);
}

void MatchModel::updateBetInfo(unsigned finalNum, unsigned mid) {
    BetInfo* bet = getBetInfo(finalNum, mid);
    if (!bet) return;
    bet->status = true;
    bet->postNotification(kUpdateBetInfo);
}

MatchInfo* MatchModel::getMatchInfo(unsigned finalNum, unsigned mid) const {
    return findByKey(m_matches, finalNum, mid);
}

VSInfo* MatchModel::getVSInfo(unsigned finalNum, unsigned mid) const { return findByKey(m_pairings, finalNum, mid); }

BetInfo* MatchModel::getBetInfo(unsigned finalNum, unsigned mid) const { return findByKey(m_bets, finalNum, mid); }

void MatchModel::getRankData() {
    // With a waiting time of 60 seconds, a call 59 seconds after the last ranking sends nothing,
    // and one after 60 asks again.
    if (static_cast<float>(serverTime() - m_rankTime) < configFloat("MATCH_RANK_CD")) return;
    httpClient()->getCupRank();
}
