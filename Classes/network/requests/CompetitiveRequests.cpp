#include "network/HttpClient.h"
#include "network/json_serializer.h"

void HttpClient::chPvpTarget(unsigned tid, unsigned tRank, unsigned sRank, ReplyCallback callback, bool autoSave) {
    doBattleRequset(callback, autoSave, "Challenge", "challenge",
                    json_serializer() << "tid" << tid << "tRank" << tRank << "sRank" << sRank);
}

void HttpClient::chPvpBoss(unsigned rank, ReplyCallback callback, bool autoSave) {
    doBattleRequset(callback, autoSave, "Challenge", "challengeBoss", json_serializer() << "rank" << rank);
}

void HttpClient::chPvpNPC(unsigned rank, ReplyCallback callback, bool autoSave) {
    doBattleRequset(callback, autoSave, "Challenge", "challengeNpc", json_serializer() << "rank" << rank);
}

void HttpClient::getPvpAward(unsigned rank, unsigned reward, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Challenge", "getReward", json_serializer() << "rank" << rank << "reward" << reward);
}

void HttpClient::getPvpInfo(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Challenge", "info");
}

void HttpClient::initPvpInfo(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Challenge", "init");
}

void HttpClient::getPvpList(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Challenge", "targets");
}

void HttpClient::doCupBet(unsigned finalNum, unsigned mid, unsigned betUser, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Cup", "bet",
              json_serializer() << "finalNum" << finalNum << "mid" << mid << "betUser" << betUser);
}

void HttpClient::getCupBetPrize(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Cup", "betReward", json_serializer() << "id" << id);
}

void HttpClient::getCupBets(ReplyCallback callback, bool autoSave) { doRequset(callback, autoSave, "Cup", "bets"); }

void HttpClient::getCupInfo(ReplyCallback callback, bool autoSave) { doRequset(callback, autoSave, "Cup", "get"); }

void HttpClient::initCup(ReplyCallback callback, bool autoSave) { doRequset(callback, autoSave, "Cup", "init"); }

void HttpClient::getCupMatchReplay(unsigned finalNum, unsigned mid, ReplyCallback callback, bool showBusy) {
    doBattleRequset(callback, true, "Cup", "mRep", json_serializer() << "finalNum" << finalNum << "mid" << mid,
                    showBusy);
}

void HttpClient::getCupMatchPrize(unsigned finalNum, unsigned mid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Cup", "mReward", json_serializer() << "finalNum" << finalNum << "mid" << mid);
}

void HttpClient::getCupMatchTable(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Cup", "mTable");
}

void HttpClient::getCupProcess(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Cup", "process");
}

void HttpClient::getCupRank(ReplyCallback callback, bool autoSave) { doRequset(callback, autoSave, "Cup", "rank"); }

void HttpClient::signUpCup(ReplyCallback callback, bool autoSave) { doRequset(callback, autoSave, "Cup", "signUp"); }

void HttpClient::crossCupBet(std::uint16_t finalNum, std::uint16_t mid, std::uint16_t winner, ReplyCallback callback,
                             bool autoSave) {
    doRequset(callback, autoSave, "CrossCup", "bet",
              json_serializer() << "finalNum" << finalNum << "mid" << mid << "winner" << winner);
}

void HttpClient::crossCupBetReward(std::uint16_t finalNum, std::uint16_t mid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "CrossCup", "betReward", json_serializer() << "finalNum" << finalNum << "mid" << mid);
}

void HttpClient::crossCupChampion(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "CrossCup", "champion");
}

void HttpClient::crossCupCheer(std::uint16_t finalNum, std::uint16_t mid, std::uint16_t times, ReplyCallback callback,
                               bool autoSave) {
    doRequset(callback, autoSave, "CrossCup", "cheer",
              json_serializer() << "finalNum" << finalNum << "mid" << mid << "times" << times);
}

void HttpClient::crossCupCheerInfo(std::uint16_t finalNum, std::uint16_t mid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "CrossCup", "cheerInfo", json_serializer() << "finalNum" << finalNum << "mid" << mid);
}

void HttpClient::crossCupCheerReward(std::uint16_t finalNum, std::uint16_t mid, std::uint16_t lv,
                                     ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "CrossCup", "cheerReward",
              json_serializer() << "finalNum" << finalNum << "mid" << mid << "lv" << lv);
}

void HttpClient::crossCupMatchTable(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "CrossCup", "crossMatchTable");
}

void HttpClient::crossCupInit(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "CrossCup", "init");
}

void HttpClient::crossCupMatchReward(std::uint16_t finalNum, std::uint16_t mid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "CrossCup", "matchReward",
              json_serializer() << "finalNum" << finalNum << "mid" << mid);
}

void HttpClient::crossCupReport(std::uint16_t finalNum, std::uint16_t mid, ReplyCallback callback, bool autoSave) {
    doBattleRequset(callback, autoSave, "CrossCup", "report",
                    json_serializer() << "finalNum" << finalNum << "mid" << mid);
}

void HttpClient::crossCupServerMatches(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "CrossCup", "serverMatches");
}

void HttpClient::crossCupWorship(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "CrossCup", "worship");
}

void HttpClient::towerEnd(ReplyCallback callback, bool autoSave) { doRequset(callback, autoSave, "Tower", "end"); }

void HttpClient::towerFight(unsigned lv, ReplyCallback callback) {
    doBattleRequset(callback, false, "Tower", "fight", json_serializer() << "lv" << lv);
}

void HttpClient::towerGet(ReplyCallback callback, bool autoSave) { doRequset(callback, autoSave, "Tower", "get"); }

void HttpClient::towerGoon(ReplyCallback callback, bool autoSave) { doRequset(callback, autoSave, "Tower", "goOn"); }

void HttpClient::towerJump(ReplyCallback callback, bool autoSave) { doRequset(callback, autoSave, "Tower", "jump"); }

void HttpClient::towerOldRank(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Tower", "old_rank");
}

void HttpClient::towerRank(ReplyCallback callback, bool autoSave) { doRequset(callback, autoSave, "Tower", "rank"); }

void HttpClient::towerReward(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Tower", "reward", json_serializer() << "id" << id);
}

void HttpClient::towerSetBuff(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Tower", "setBuff", json_serializer() << "id" << id);
}

void HttpClient::towerStart(ReplyCallback callback, bool autoSave) { doRequset(callback, autoSave, "Tower", "start"); }

void HttpClient::huntAttack(unsigned tid, unsigned wid, std::uint8_t isNpc, ReplyCallback callback, bool autoSave) {
    doBattleRequset(callback, autoSave, "Hunt", "attack",
                    json_serializer() << "tid" << tid << "wid" << wid << "isNpc" << isNpc);
}

void HttpClient::huntGet(ReplyCallback callback, bool autoSave) { doRequset(callback, autoSave, "Hunt", "get"); }

void HttpClient::huntTargets(unsigned wid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Hunt", "targets", json_serializer() << "wid" << wid);
}

void HttpClient::SoulRoadAchieveReward(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "SoulRoad", "achieveReward", json_serializer() << "id" << id);
}

void HttpClient::SoulRoadAddWin(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "SoulRoad", "addWin");
}

void HttpClient::SoulRoadAttack(unsigned tid, unsigned uid, unsigned site, unsigned server, ReplyCallback callback,
                                bool autoSave) {
    doBattleRequset(callback, autoSave, "SoulRoad", "attack",
                    json_serializer() << "tid" << tid << "uid" << uid << "site" << site << "server" << server);
}

void HttpClient::SoulRoadExchange(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "SoulRoad", "exchange", json_serializer() << "id" << id);
}

void HttpClient::getSoulRoad(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "SoulRoad", "get");
}

void HttpClient::getTargets(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "SoulRoad", "getTargets");
}

void HttpClient::SoulRoadMallRefesh(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "SoulRoad", "mallRefresh");
}

void HttpClient::SoulRoadRank(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "SoulRoad", "rank");
}

void HttpClient::SoulRoadTargets(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "SoulRoad", "targets");
}

void HttpClient::SoulRoadWinReward(unsigned num, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "SoulRoad", "winReward", json_serializer() << "num" << num);
}

void HttpClient::battleStartDragonValley(unsigned id, const Json::Value& assist, ReplyCallback callback,
                                         bool autoSave) {
    doBattleRequset(callback, autoSave, "DragonValley", "battleStart",
                    json_serializer() << "id" << id << "assist" << assist);
}

void HttpClient::getAllAssistBonusDragonValley(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "DragonValley", "getAllAssistBonus");
}

void HttpClient::getAssistBonusDragonValley(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "DragonValley", "getAssistBonus", json_serializer() << "id" << id);
}

void HttpClient::getAssistBonusListDragonValley(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "DragonValley", "getAssistBonusList");
}

void HttpClient::getLogDragonValley(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "DragonValley", "getLog");
}

void HttpClient::getOccupyDragonValley(unsigned userId, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "DragonValley", "getOccupy", json_serializer() << "userId" << userId);
}

void HttpClient::getOccupyListDragonValley(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "DragonValley", "getOccupyList");
}

void HttpClient::getSearchDragonValley(unsigned userId, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "DragonValley", "getSearch", json_serializer() << "userId" << userId);
}

void HttpClient::occupyFinishDragonValley(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "DragonValley", "occupyFinish", json_serializer() << "id" << id);
}

void HttpClient::searchDragonValley(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "DragonValley", "search", json_serializer() << "id" << id);
}

void HttpClient::speedUpDragonValley(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "DragonValley", "speedUp", json_serializer() << "id" << id);
}
