/*
 * Issues the requests for player challenges, the cup and cross-server cup, tower, hunt, soul road
 * and dragon valley. Each method names its request by a constant from the requests namespace and
 * writes its arguments under keys; those without arguments pass no body. Calls that lead to a
 * fight or its replay go through doBattleRequset, the rest through doRequset. The callback and
 * autoSave are handed on as given, save for the cup replay and the tower fight, which fix autoSave
 * themselves. Some tower constants also select reply handlers, so request and handler change
 * together.
 */
#include "network/requests/CompetitiveRequests.h"
#include "network/HttpClient.h"
#include "network/json_serializer.h"

// All three numbers are unsigned, so a swapped tRank and sRank would still compile; the order is
// tid, tRank, sRank.
void HttpClient::chPvpTarget(unsigned tid, unsigned tRank, unsigned sRank, ReplyCallback callback, bool autoSave) {
    doBattleRequset(callback, autoSave, requests::Challenge_challenge,
                    json_serializer() << "tid" << tid << "tRank" << tRank << "sRank" << sRank);
}

// Boss and NPC challenges both carry just a rank, so only the request constant tells them apart.
void HttpClient::chPvpBoss(unsigned rank, ReplyCallback callback, bool autoSave) {
    doBattleRequset(callback, autoSave, requests::Challenge_challengeBoss, json_serializer() << "rank" << rank);
}

void HttpClient::chPvpNPC(unsigned rank, ReplyCallback callback, bool autoSave) {
    doBattleRequset(callback, autoSave, requests::Challenge_challengeNpc, json_serializer() << "rank" << rank);
}

void HttpClient::getPvpAward(unsigned rank, unsigned reward, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Challenge_getReward,
              json_serializer() << "rank" << rank << "reward" << reward);
}

void HttpClient::getPvpInfo(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Challenge_info);
}

// Has the same shape as getPvpInfo, with no arguments, yet is a request of its own; neither calls
// the other.
void HttpClient::initPvpInfo(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Challenge_init);
}

void HttpClient::getPvpList(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Challenge_targets);
}

// A match is named by finalNum and mid together, here and in the replay and match prize calls.
// doCupBet(3, 2, 1001) gives finalNum 3, mid 2 and betUser 1001.
void HttpClient::doCupBet(unsigned finalNum, unsigned mid, unsigned betUser, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Cup_bet,
              json_serializer() << "finalNum" << finalNum << "mid" << mid << "betUser" << betUser);
}

// Goes by a single id, not by the finalNum and mid that the cross-server version takes.
void HttpClient::getCupBetPrize(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Cup_betReward, json_serializer() << "id" << id);
}

void HttpClient::getCupBets(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Cup_bets);
}

void HttpClient::getCupInfo(ReplyCallback callback, bool autoSave) { doRequset(callback, autoSave, requests::Cup_get); }

void HttpClient::initCup(ReplyCallback callback, bool autoSave) { doRequset(callback, autoSave, requests::Cup_init); }

// The last flag is showBusy, not autoSave as in the neighbouring calls. Passing false changes only
// the busy setting, while autoSave stays true.
void HttpClient::getCupMatchReplay(unsigned finalNum, unsigned mid, ReplyCallback callback, bool showBusy) {
    doBattleRequset(callback, true, requests::Cup_mRep, json_serializer() << "finalNum" << finalNum << "mid" << mid,
                    showBusy);
}

void HttpClient::getCupMatchPrize(unsigned finalNum, unsigned mid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Cup_mReward, json_serializer() << "finalNum" << finalNum << "mid" << mid);
}

void HttpClient::getCupMatchTable(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Cup_mTable);
}

void HttpClient::getCupProcess(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Cup_process);
}

void HttpClient::getCupRank(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Cup_rank);
}

void HttpClient::signUpCup(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Cup_signUp);
}

// The cross-server cup takes 16-bit numbers where the cup takes unsigned. A larger value wraps
// before it is written: 65537 arrives as 1.
void HttpClient::crossCupBet(std::uint16_t finalNum, std::uint16_t mid, std::uint16_t winner, ReplyCallback callback,
                             bool autoSave) {
    doRequset(callback, autoSave, requests::CrossCup_bet,
              json_serializer() << "finalNum" << finalNum << "mid" << mid << "winner" << winner);
}

// Unlike getCupBetPrize, this has no bet id: the match pair alone says which bet is meant.
void HttpClient::crossCupBetReward(std::uint16_t finalNum, std::uint16_t mid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::CrossCup_betReward,
              json_serializer() << "finalNum" << finalNum << "mid" << mid);
}

void HttpClient::crossCupChampion(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::CrossCup_champion);
}

// times is part of one request, so five cheers are one call with times 5 and not five calls.
void HttpClient::crossCupCheer(std::uint16_t finalNum, std::uint16_t mid, std::uint16_t times, ReplyCallback callback,
                               bool autoSave) {
    doRequset(callback, autoSave, requests::CrossCup_cheer,
              json_serializer() << "finalNum" << finalNum << "mid" << mid << "times" << times);
}

void HttpClient::crossCupCheerInfo(std::uint16_t finalNum, std::uint16_t mid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::CrossCup_cheerInfo,
              json_serializer() << "finalNum" << finalNum << "mid" << mid);
}

// lv goes along with the match pair, so the pair alone does not settle which reward is asked for.
void HttpClient::crossCupCheerReward(std::uint16_t finalNum, std::uint16_t mid, std::uint16_t lv,
                                     ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::CrossCup_cheerReward,
              json_serializer() << "finalNum" << finalNum << "mid" << mid << "lv" << lv);
}

void HttpClient::crossCupMatchTable(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::CrossCup_crossMatchTable);
}

void HttpClient::crossCupInit(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::CrossCup_init);
}

// The body equals that of crossCupBetReward, so a wrong constant here would ask for a different
// reward with no error from the compiler.
void HttpClient::crossCupMatchReward(std::uint16_t finalNum, std::uint16_t mid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::CrossCup_matchReward,
              json_serializer() << "finalNum" << finalNum << "mid" << mid);
}

// Uses the battle variant like getCupMatchReplay, but the last flag is autoSave here, and the
// caller cannot choose the busy setting.
void HttpClient::crossCupReport(std::uint16_t finalNum, std::uint16_t mid, ReplyCallback callback, bool autoSave) {
    doBattleRequset(callback, autoSave, requests::CrossCup_report,
                    json_serializer() << "finalNum" << finalNum << "mid" << mid);
}

void HttpClient::crossCupServerMatches(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::CrossCup_serverMatches);
}

void HttpClient::crossCupWorship(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::CrossCup_worship);
}

void HttpClient::towerEnd(ReplyCallback callback, bool autoSave) { doRequset(callback, autoSave, requests::Tower_end); }

// autoSave is fixed to false and the caller has no say in it. The reply goes to the FightResult
// handler, which itself starts the battle unless the floor was passed before.
void HttpClient::towerFight(unsigned lv, ReplyCallback callback) {
    doBattleRequset(callback, false, requests::Tower_fight, json_serializer() << "lv" << lv);
}

// The tower replies have no request row for this one; a tower value in the reply data is taken in
// by the row for that key.
void HttpClient::towerGet(ReplyCallback callback, bool autoSave) { doRequset(callback, autoSave, requests::Tower_get); }

void HttpClient::towerGoon(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Tower_goOn);
}

void HttpClient::towerJump(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Tower_jump);
}

// Its handler reads only towerranks, while the one for towerRank also needs myrank and the reply
// time, so the two cannot share a handler.
void HttpClient::towerOldRank(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Tower_old_rank);
}

void HttpClient::towerRank(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Tower_rank);
}

void HttpClient::towerReward(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Tower_reward, json_serializer() << "id" << id);
}

void HttpClient::towerSetBuff(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Tower_setBuff, json_serializer() << "id" << id);
}

void HttpClient::towerStart(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Tower_start);
}

// isNpc travels as a small number, so a caller's true is 1 and false is 0; tid and wid come before
// it and are easily swapped.
void HttpClient::huntAttack(unsigned tid, unsigned wid, std::uint8_t isNpc, ReplyCallback callback, bool autoSave) {
    doBattleRequset(callback, autoSave, requests::Hunt_attack,
                    json_serializer() << "tid" << tid << "wid" << wid << "isNpc" << isNpc);
}

void HttpClient::huntGet(ReplyCallback callback, bool autoSave) { doRequset(callback, autoSave, requests::Hunt_get); }

void HttpClient::huntTargets(unsigned wid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Hunt_targets, json_serializer() << "wid" << wid);
}

void HttpClient::SoulRoadAchieveReward(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::SoulRoad_achieveReward, json_serializer() << "id" << id);
}

void HttpClient::SoulRoadAddWin(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::SoulRoad_addWin);
}

// Four unsigned values in a row: tid, uid, site, server. The compiler cannot tell them apart, so
// callers must keep this order.
void HttpClient::SoulRoadAttack(unsigned tid, unsigned uid, unsigned site, unsigned server, ReplyCallback callback,
                                bool autoSave) {
    doBattleRequset(callback, autoSave, requests::SoulRoad_attack,
                    json_serializer() << "tid" << tid << "uid" << uid << "site" << site << "server" << server);
}

void HttpClient::SoulRoadExchange(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::SoulRoad_exchange, json_serializer() << "id" << id);
}

void HttpClient::getSoulRoad(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::SoulRoad_get);
}

// Not the same request as SoulRoadTargets below: the constants are SoulRoad_getTargets and
// SoulRoad_targets, and must not be mixed up.
void HttpClient::getTargets(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::SoulRoad_getTargets);
}

void HttpClient::SoulRoadMallRefesh(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::SoulRoad_mallRefresh);
}

void HttpClient::SoulRoadRank(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::SoulRoad_rank);
}

void HttpClient::SoulRoadTargets(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::SoulRoad_targets);
}

void HttpClient::SoulRoadWinReward(unsigned num, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::SoulRoad_winReward, json_serializer() << "num" << num);
}

// assist is JSON built by the caller and goes under its key as a nested value, beside the plain
// id.
void HttpClient::battleStartDragonValley(unsigned id, const Json::Value& assist, ReplyCallback callback,
                                         bool autoSave) {
    doBattleRequset(callback, autoSave, requests::DragonValley_battleStart,
                    json_serializer() << "id" << id << "assist" << assist);
}

void HttpClient::getAllAssistBonusDragonValley(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::DragonValley_getAllAssistBonus);
}

// One of three bonus requests: this one names a single id, the ones before and after take no
// argument.
void HttpClient::getAssistBonusDragonValley(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::DragonValley_getAssistBonus, json_serializer() << "id" << id);
}

void HttpClient::getAssistBonusListDragonValley(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::DragonValley_getAssistBonusList);
}

void HttpClient::getLogDragonValley(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::DragonValley_getLog);
}

// The key is userId, as in getSearchDragonValley; the calls with a plain id use another key, so
// the two are not interchangeable.
void HttpClient::getOccupyDragonValley(unsigned userId, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::DragonValley_getOccupy, json_serializer() << "userId" << userId);
}

void HttpClient::getOccupyListDragonValley(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::DragonValley_getOccupyList);
}

void HttpClient::getSearchDragonValley(unsigned userId, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::DragonValley_getSearch, json_serializer() << "userId" << userId);
}

// This, searchDragonValley and speedUpDragonValley have the same parameters and body, so only the
// constant keeps them apart.
void HttpClient::occupyFinishDragonValley(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::DragonValley_occupyFinish, json_serializer() << "id" << id);
}

void HttpClient::searchDragonValley(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::DragonValley_search, json_serializer() << "id" << id);
}

void HttpClient::speedUpDragonValley(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::DragonValley_speedUp, json_serializer() << "id" << id);
}
