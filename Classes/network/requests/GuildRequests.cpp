#include "network/requests/GuildRequests.h"
#include "network/HttpClient.h"
#include "network/json_serializer.h"

void HttpClient::guildApply(unsigned gid, unsigned act, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Guild_apply, json_serializer() << "gid" << gid << "act" << act);
}

void HttpClient::guildApplyList(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Guild_applyList);
}

void HttpClient::guildCreate(const std::string& name, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Guild_create, json_serializer() << "name" << name);
}

void HttpClient::guildDealApply(unsigned id, unsigned act, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Guild_dealApply, json_serializer() << "id" << id << "act" << act);
}

void HttpClient::guildDetails(unsigned gid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Guild_details, json_serializer() << "gid" << gid);
}

void HttpClient::guildGet(ReplyCallback callback, bool autoSave) { doRequset(callback, autoSave, requests::Guild_get); }

void HttpClient::guildGetList(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Guild_getList, json_serializer() << "id" << id);
}

void HttpClient::guildLog(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Guild_getLogs);
}

void HttpClient::guildGetNotice(unsigned type, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Guild_getNotice, json_serializer() << "type" << type);
}

void HttpClient::guildMsg(unsigned user, const std::string& msg, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Guild_msg, json_serializer() << "user" << user << "msg" << msg);
}

void HttpClient::guildPosition(unsigned user, unsigned pid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Guild_position, json_serializer() << "user" << user << "pid" << pid);
}

void HttpClient::guildQues(unsigned ans, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Guild_ques, json_serializer() << "ans" << ans);
}

void HttpClient::guildQuit(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Guild_quit);
}

void HttpClient::guildSearch(const std::string& name, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Guild_search, json_serializer() << "name" << name);
}

void HttpClient::guildSign(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Guild_sign);
}

void HttpClient::guildSubstitute(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Guild_substitute);
}

void HttpClient::guildUpdate(const std::string& content, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Guild_update, json_serializer() << "content" << content);
}

void HttpClient::guildUpgradeTree(unsigned type, unsigned num, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Guild_upgradeTree, json_serializer() << "type" << type << "num" << num);
}

void HttpClient::guildMallExchange(unsigned exchangeId, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::GuildMall_exchange, json_serializer() << "exchangeId" << exchangeId);
}

void HttpClient::guildMallRefresh(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::GuildMall_refresh);
}

void HttpClient::guildBossAttackBoss(bool isPay, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::GuildBoss_attackBoss, json_serializer() << "isPay" << isPay);
}

void HttpClient::guildBossAutoAttackBoss(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::GuildBoss_autoAttackBoss);
}

void HttpClient::guildBossDailySettle(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::GuildBoss_dailySettle, kNoBusy);
}

void HttpClient::guildBossDeclareTargets(unsigned gid, unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::GuildBoss_declareTargets, json_serializer() << "gid" << gid << "id" << id);
}

void HttpClient::guildBossDeclareWar(unsigned guildId, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::GuildBoss_declareWar, json_serializer() << "guildId" << guildId);
}

void HttpClient::guildBossGet(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::GuildBoss_get);
}

void HttpClient::guildBossGetHatredList(unsigned gid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::GuildBoss_getHatredList, json_serializer() << "gid" << gid);
}

void HttpClient::guildBossGetNotice(unsigned gid, unsigned time, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::GuildBoss_getNotice, json_serializer() << "gid" << gid << "time" << time,
              kNoBusy);
}

void HttpClient::guildBossGetTargetList(unsigned gid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::GuildBoss_getTargetList, json_serializer() << "gid" << gid);
}

void HttpClient::guildBossGetWoundedList(unsigned gid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::GuildBoss_getWoundedList, json_serializer() << "gid" << gid);
}

void HttpClient::guildBossGuildRank(unsigned gid, unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::GuildBoss_guildRank, json_serializer() << "gid" << gid << "id" << id);
}

void HttpClient::guildBossMemberRank(unsigned gid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::GuildBoss_memberRank, json_serializer() << "gid" << gid);
}

void HttpClient::guildBossRescue(unsigned wounded, bool all, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::GuildBoss_rescue,
              json_serializer() << "wounded" << wounded << "all" << all);
}

void HttpClient::guildBossRob(bool isPay, unsigned tid, unsigned dmg, ReplyCallback callback, bool autoSave) {
    doBattleRequset(callback, autoSave, requests::GuildBoss_rob,
                    json_serializer() << "isPay" << isPay << "tid" << tid << "dmg" << dmg);
}

void HttpClient::guildBossRobSettle(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::GuildBoss_robSettle);
}

void HttpClient::guildBossStart(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::GuildBoss_start);
}

void HttpClient::guildExploreFight(int ispay, ReplyCallback callback, bool autoSave) {
    doBattleRequset(callback, autoSave, requests::GuildExplore_fight, json_serializer() << "ispay" << ispay);
}

void HttpClient::guildExploreGet(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::GuildExplore_Get);
}

void HttpClient::guildExploreGetExploreReward(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::GuildExplore_getExploreReward, json_serializer() << "id" << id);
}

void HttpClient::guildExploreGetTotalExploit(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::GuildExplore_getTotalExploit);
}

void HttpClient::guildExploreGetTotalExploitReward(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::GuildExplore_getTotalExploitReward, json_serializer() << "id" << id);
}

void HttpClient::guildExploreGetWoundedList(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::GuildExplore_getWoundedList);
}

void HttpClient::guildExploreGuildRank(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::GuildExplore_guildRank);
}

void HttpClient::guildExploreMemberRank(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::GuildExplore_memberRank);
}

void HttpClient::guildExploreRefreshDate(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::GuildExplore_refreshDate, kNoBusy);
}

void HttpClient::guildExploreRescue(int woundedId, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::GuildExplore_rescue, json_serializer() << "woundedId" << woundedId);
}

void HttpClient::guildExploreRescueTimeRank(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::GuildExplore_rescueTimeRank);
}
