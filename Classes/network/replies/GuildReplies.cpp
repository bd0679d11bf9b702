#include "model/guild/GuildModel.h"
#include "model/guildboss/GuildBossModel.h"
#include "network/Replies.h"

namespace replies {
namespace {

GuildModel* guilds() { return models()->getGuildModel(); }
GuildBossModel* exploration() { return models()->getGuildBossModel(); }
void note(const char* action) { logEvent("Guild", action); }

void guildGet(JsonView, JsonView data) { guilds()->parse(data); }

void guildCreate(JsonView, JsonView data) {
    guilds()->parse(data);
    note("create");
}

void guildDealApply(JsonView args, JsonView data) {
    guilds()->dealGuildApplication(args["id"].asUInt(), args["act"].asUInt());
    guilds()->parse(data);
    note("dealApply");
}

void guildLog(JsonView, JsonView data) { guilds()->parseGuildLog(data["guildLogs"]); }
void guildSubstitute(JsonView, JsonView data) { guilds()->selfReplaceBoss(data["newConLv"].asUInt()); }

void guildGetList(JsonView args, JsonView data) {
    guilds()->parseSelfApplication(data["guildApplys"]);
    guilds()->parseGuildList(data["guildBasics"], args["id"].asUInt());
}

void guildSearch(JsonView, JsonView data) { guilds()->parseGuildList(data, 0); }

void guildPosition(JsonView args, JsonView data) {
    guilds()->changePosition(args, data);
    note("changePosition");
}

void guildDetails(JsonView, JsonView data) { guilds()->parseOtherGuildInfo(data["guild"]); }
void guildApplyList(JsonView, JsonView data) { guilds()->parseGuildApplication(data["guildApplys"]); }
void guildGetNotice(JsonView args, JsonView data) {
    guilds()->parseGuildNotice(data["guildNotices"], args["type"].asUInt());
}

void guildApply(JsonView args, JsonView) {
    guilds()->changeSelfApplication(args["gid"].asUInt(), args["act"].asUInt());
    note("apply");
}

void guildQuit(JsonView, JsonView) {
    guilds()->quitGuild();
    note("quit");
}

void guildUpdate(JsonView args, JsonView) {
    guilds()->getGuildInfo()->setAnnouncement(args["content"].asString());
    note("announcement");
}

void guildMsg(JsonView, JsonView) { note("message"); }

void guildSign(JsonView, JsonView data) {
    guild::GuildUser* self = guilds()->getSelfInfo();
    self->setLastSign(data["guildUser"]["sign_ts"].asUInt());
    self->setIsSigned(true);
    guilds()->refreshContribution(data);
    guilds()->addGuildNotice(data["notice"]);
    note("sign");
}

void guildQues(JsonView, JsonView data) {
    guild::GuildUser* self = guilds()->getSelfInfo();
    self->setQuestionID(0);
    self->setLastAnswer(data["guildUser"]["ques_ts"].asUInt());
    if (data["res"].asUInt() == 1) {
        guilds()->refreshContribution(data);
        guilds()->addGuildNotice(data["notice"]);
    }
    note("answer");
}

void guildUpgradeTree(JsonView, JsonView data) {
    guilds()->refreshContribution(data);
    JsonView user = data["guildUser"];
    if (user.has("king_times")) {
        guilds()->setOverlordTimes(user["king_times"].asUInt());
        guilds()->addGuildNotice(data["notice"]);
    }
    if (user.has("knight_times")) {
        guilds()->getSelfInfo()->setChivalry(user["knight_times"].asUInt());
        guilds()->addGuildNotice(data["notice"]);
    }
    guilds()->parseTree(data["guild"]);
    note("upgradeTree");
}

void guildMallRefresh(JsonView, JsonView data) {
    guilds()->parseGuildMall(data["guildMall"], data["remainConValue"].asInt64());
}

void guildMallExchange(JsonView args, JsonView data) {
    if (guild::GuildMall* mall = guilds()->getGuildMall()) {
        ArrayOf<engine::String>(mall->getExchangedIdArr())
            .add(engine::String::create(std::to_string(args["exchangeId"].asInt())));
    }
    guilds()->parseGuildMall(data["guildMall"], data["remainConValue"].asInt64());
}

void guildExploreGet(JsonView args, JsonView data) { exploration()->parseSyncGuildBoss(args, data); }
void guildExploreRefreshDate(JsonView args, JsonView data) { exploration()->parseRefreshDate(args, data); }
void guildExploreGetWoundedList(JsonView args, JsonView data) { exploration()->parseWoundedList(args, data); }
void guildExploreGuildRank(JsonView args, JsonView data) { exploration()->parseGuildRank(args, data); }
void guildExploreRescue(JsonView args, JsonView data) { exploration()->parseExploreRescue(args, data); }
void guildExploreMemberRank(JsonView args, JsonView data) { exploration()->parseMemberRank(args, data); }
void guildExploreRescueTimeRank(JsonView args, JsonView data) { exploration()->parseRescueTimeRank(args, data); }
void guildExploreGetTotalExploit(JsonView args, JsonView data) { exploration()->parseGetTotalExploit(args, data); }

void guildExploreGetExploreReward(JsonView args, JsonView data) {
    exploration()->parseGetExploreReward(args, data);
    showDrops(args);
}

void guildExploreGetTotalExploitReward(JsonView args, JsonView data) {
    exploration()->parseGetTotalExploitReward(args, data);
    showDrops(args);
}

void guildExploreFight(JsonView args, JsonView data) {
    startBattle();
    exploration()->parseGuildBossFight(args, data);
}

void guildNoGuild(JsonView, JsonView) { guilds()->errorNoGuild(); }

const RequestRows kRequests{
    {"Guild_create", guildCreate},
    {"Guild_get", guildGet},
    {"Guild_dealApply", guildDealApply},
    {"Guild_getLogs", guildLog},
    {"Guild_substitute", guildSubstitute},
    {"Guild_getList", guildGetList},
    {"Guild_search", guildSearch},
    {"Guild_position", guildPosition},
    {"Guild_details", guildDetails},
    {"Guild_applyList", guildApplyList},
    {"Guild_getNotice", guildGetNotice},
    {"Guild_apply", guildApply},
    {"Guild_quit", guildQuit},
    {"Guild_update", guildUpdate},
    {"Guild_msg", guildMsg},
    {"Guild_sign", guildSign},
    {"Guild_ques", guildQues},
    {"Guild_upgradeTree", guildUpgradeTree},
    {"GuildMall_refresh", guildMallRefresh},
    {"GuildMall_exchange", guildMallExchange},
    {"GuildExplore_Get", guildExploreGet},
    {"GuildExplore_refreshDate", guildExploreRefreshDate},
    {"GuildExplore_getWoundedList", guildExploreGetWoundedList},
    {"GuildExplore_guildRank", guildExploreGuildRank},
    {"GuildExplore_rescue", guildExploreRescue},
    {"GuildExplore_memberRank", guildExploreMemberRank},
    {"GuildExplore_rescueTimeRank", guildExploreRescueTimeRank},
    {"GuildExplore_getTotalExploit", guildExploreGetTotalExploit},
    {"GuildExplore_getExploreReward", guildExploreGetExploreReward},
    {"GuildExplore_getTotalExploitReward", guildExploreGetTotalExploitReward},
    {"GuildExplore_fight", guildExploreFight},
};

const ErrorRows kErrors{
    {"3504", guildNoGuild},
};

}  // namespace
}  // namespace replies
