#include "network/HttpClient.h"
#include "network/json_serializer.h"

void HttpClient::guildApply(unsigned gid, unsigned act, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Guild", "apply", json_serializer() << "gid" << gid << "act" << act);
}

void HttpClient::guildApplyList(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Guild", "applyList");
}

void HttpClient::guildCreate(const std::string& name, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Guild", "create", json_serializer() << "name" << name);
}

void HttpClient::guildDealApply(unsigned id, unsigned act, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Guild", "dealApply", json_serializer() << "id" << id << "act" << act);
}

void HttpClient::guildDetails(unsigned gid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Guild", "details", json_serializer() << "gid" << gid);
}

void HttpClient::guildGet(ReplyCallback callback, bool autoSave) { doRequset(callback, autoSave, "Guild", "get"); }

void HttpClient::guildGetList(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Guild", "getList", json_serializer() << "id" << id);
}

void HttpClient::guildLog(ReplyCallback callback, bool autoSave) { doRequset(callback, autoSave, "Guild", "getLogs"); }

void HttpClient::guildGetNotice(unsigned type, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Guild", "getNotice", json_serializer() << "type" << type);
}

void HttpClient::guildMsg(unsigned user, const std::string& msg, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Guild", "msg", json_serializer() << "user" << user << "msg" << msg);
}

void HttpClient::guildPosition(unsigned user, unsigned pid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Guild", "position", json_serializer() << "user" << user << "pid" << pid);
}

void HttpClient::guildQues(unsigned ans, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Guild", "ques", json_serializer() << "ans" << ans);
}

void HttpClient::guildQuit(ReplyCallback callback, bool autoSave) { doRequset(callback, autoSave, "Guild", "quit"); }

void HttpClient::guildSearch(const std::string& name, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Guild", "search", json_serializer() << "name" << name);
}

void HttpClient::guildSign(ReplyCallback callback, bool autoSave) { doRequset(callback, autoSave, "Guild", "sign"); }

void HttpClient::guildSubstitute(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Guild", "substitute");
}

void HttpClient::guildUpdate(const std::string& content, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Guild", "update", json_serializer() << "content" << content);
}

void HttpClient::guildUpgradeTree(unsigned type, unsigned num, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Guild", "upgradeTree", json_serializer() << "type" << type << "num" << num);
}

void HttpClient::guildMallExchange(unsigned exchangeId, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "GuildMall", "exchange", json_serializer() << "exchangeId" << exchangeId);
}

void HttpClient::guildMallRefresh(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "GuildMall", "refresh");
}

void HttpClient::guildBossAttackBoss(bool isPay, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "GuildBoss", "attackBoss", json_serializer() << "isPay" << isPay);
}

void HttpClient::guildBossAutoAttackBoss(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "GuildBoss", "autoAttackBoss");
}

void HttpClient::guildBossDailySettle(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "GuildBoss", "dailySettle", kNoBusy);
}

void HttpClient::guildBossDeclareTargets(unsigned gid, unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "GuildBoss", "declareTargets", json_serializer() << "gid" << gid << "id" << id);
}

void HttpClient::guildBossDeclareWar(unsigned guildId, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "GuildBoss", "declareWar", json_serializer() << "guildId" << guildId);
}

void HttpClient::guildBossGet(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "GuildBoss", "get");
}

void HttpClient::guildBossGetHatredList(unsigned gid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "GuildBoss", "getHatredList", json_serializer() << "gid" << gid);
}

void HttpClient::guildBossGetNotice(unsigned gid, unsigned time, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "GuildBoss", "getNotice", json_serializer() << "gid" << gid << "time" << time,
              kNoBusy);
}

void HttpClient::guildBossGetTargetList(unsigned gid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "GuildBoss", "getTargetList", json_serializer() << "gid" << gid);
}

void HttpClient::guildBossGetWoundedList(unsigned gid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "GuildBoss", "getWoundedList", json_serializer() << "gid" << gid);
}

void HttpClient::guildBossGuildRank(unsigned gid, unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "GuildBoss", "guildRank", json_serializer() << "gid" << gid << "id" << id);
}

void HttpClient::guildBossMemberRank(unsigned gid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "GuildBoss", "memberRank", json_serializer() << "gid" << gid);
}

void HttpClient::guildBossRescue(unsigned wounded, bool all, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "GuildBoss", "rescue", json_serializer() << "wounded" << wounded << "all" << all);
}

void HttpClient::guildBossRob(bool isPay, unsigned tid, unsigned dmg, ReplyCallback callback, bool autoSave) {
    doBattleRequset(callback, autoSave, "GuildBoss", "rob",
                    json_serializer() << "isPay" << isPay << "tid" << tid << "dmg" << dmg);
}

void HttpClient::guildBossRobSettle(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "GuildBoss", "robSettle");
}

void HttpClient::guildBossStart(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "GuildBoss", "start");
}

void HttpClient::guildExploreFight(int ispay, ReplyCallback callback, bool autoSave) {
    doBattleRequset(callback, autoSave, "GuildExplore", "fight", json_serializer() << "ispay" << ispay);
}

void HttpClient::guildExploreGet(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "GuildExplore", "Get");
}

void HttpClient::guildExploreGetExploreReward(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "GuildExplore", "getExploreReward", json_serializer() << "id" << id);
}

void HttpClient::guildExploreGetTotalExploit(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "GuildExplore", "getTotalExploit");
}

void HttpClient::guildExploreGetTotalExploitReward(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "GuildExplore", "getTotalExploitReward", json_serializer() << "id" << id);
}

void HttpClient::guildExploreGetWoundedList(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "GuildExplore", "getWoundedList");
}

void HttpClient::guildExploreGuildRank(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "GuildExplore", "guildRank");
}

void HttpClient::guildExploreMemberRank(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "GuildExplore", "memberRank");
}

void HttpClient::guildExploreRefreshDate(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "GuildExplore", "refreshDate", kNoBusy);
}

void HttpClient::guildExploreRescue(int woundedId, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "GuildExplore", "rescue", json_serializer() << "woundedId" << woundedId);
}

void HttpClient::guildExploreRescueTimeRank(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "GuildExplore", "rescueTimeRank");
}
