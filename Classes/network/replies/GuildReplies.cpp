/*
 * Applies the server's answers to guild requests to the guild model, and answers about guild
 * exploration to the guild boss model. The request table near the end pairs a request with its
 * handler, which gets the arguments that were sent and the data that came back. Where a handler
 * needs to know what was asked for, such as an id or the text of an announcement, it reads the
 * arguments. The models do the parsing; the handlers pick the part of the reply and set the order
 * of the calls. One error code also has a handler, which tells the guild model that there is no
 * guild.
 */
#include "model/guild/GuildModel.h"
#include "model/guildboss/GuildBossModel.h"
#include "network/Replies.h"
#include "network/requests/GuildRequests.h"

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

// The id and the decision come from the request. The model deals with that one application first,
// then the whole reply is parsed as in guildGet.
void guildDealApply(JsonView args, JsonView data) {
    guilds()->dealGuildApplication(args["id"].asUInt(), args["act"].asUInt());
    guilds()->parse(data);
    note("dealApply");
}

void guildLog(JsonView, JsonView data) { guilds()->parseGuildLog(data["guildLogs"]); }
void guildSubstitute(JsonView, JsonView data) { guilds()->selfReplaceBoss(data["newConLv"].asUInt()); }

// The player's own applications go into the model before the list of guilds, and the requested id
// is handed over together with the list.
void guildGetList(JsonView args, JsonView data) {
    guilds()->parseSelfApplication(data["guildApplys"]);
    guilds()->parseGuildList(data["guildBasics"], args["id"].asUInt());
}

// Here the reply itself is the list, whereas guildGetList finds it under guildBasics; 0 stands
// where that handler passes the requested id.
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

// The reply isn't read: gid and act from the request are enough for the model to update the
// player's own applications.
void guildApply(JsonView args, JsonView) {
    guilds()->changeSelfApplication(args["gid"].asUInt(), args["act"].asUInt());
    note("apply");
}

void guildQuit(JsonView, JsonView) {
    guilds()->quitGuild();
    note("quit");
}

// Stores the text that was sent, so the announcement changes without another fetch of the guild.
void guildUpdate(JsonView args, JsonView) {
    guilds()->getGuildInfo()->setAnnouncement(args["content"].asString());
    note("announcement");
}

void guildMsg(JsonView, JsonView) { note("message"); }

// The time of signing comes from the reply, while the signed flag is set without looking at it.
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
    // Cleared before the result is looked at, so an answered question is closed whatever the
    // outcome.
    self->setQuestionID(0);
    self->setLastAnswer(data["guildUser"]["ques_ts"].asUInt());
    // With res 1 the contribution is refreshed and a notice added; with res 0 both are skipped,
    // though the question is already cleared and the answer time stored.
    if (data["res"].asUInt() == 1) {
        guilds()->refreshContribution(data);
        guilds()->addGuildNotice(data["notice"]);
    }
    note("answer");
}

void guildUpgradeTree(JsonView, JsonView data) {
    guilds()->refreshContribution(data);
    JsonView user = data["guildUser"];
    // The presence of the field is tested, not its value: king_times 0 is stored as 0, while a
    // reply without the field leaves the count as it was. The same goes for knight_times below.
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
    // Without a mall there is no list to extend, but the reply is still parsed below.
    if (guild::GuildMall* mall = guilds()->getGuildMall()) {
        // Ids are kept as strings, so exchangeId 42 is added as "42". It is taken from the request
        // and added before the reply is parsed.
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

// The model takes in the reply before the drops are shown.
void guildExploreGetExploreReward(JsonView args, JsonView data) {
    exploration()->parseGetExploreReward(args, data);
    showDrops(args);
}

void guildExploreGetTotalExploitReward(JsonView args, JsonView data) {
    exploration()->parseGetTotalExploitReward(args, data);
    showDrops(args);
}

// The battle is started before the model parses the fight, so parseGuildBossFight runs with
// startBattle already called.
void guildExploreFight(JsonView args, JsonView data) {
    startBattle();
    exploration()->parseGuildBossFight(args, data);
}

void guildNoGuild(JsonView, JsonView) { guilds()->errorNoGuild(); }

// The handlers above are reached through this table, so a new one needs a row here to be run.
const RequestRows kRequests{
    {requests::Guild_create, guildCreate},
    {requests::Guild_get, guildGet},
    {requests::Guild_dealApply, guildDealApply},
    {requests::Guild_getLogs, guildLog},
    {requests::Guild_substitute, guildSubstitute},
    {requests::Guild_getList, guildGetList},
    {requests::Guild_search, guildSearch},
    {requests::Guild_position, guildPosition},
    {requests::Guild_details, guildDetails},
    {requests::Guild_applyList, guildApplyList},
    {requests::Guild_getNotice, guildGetNotice},
    {requests::Guild_apply, guildApply},
    {requests::Guild_quit, guildQuit},
    {requests::Guild_update, guildUpdate},
    {requests::Guild_msg, guildMsg},
    {requests::Guild_sign, guildSign},
    {requests::Guild_ques, guildQues},
    {requests::Guild_upgradeTree, guildUpgradeTree},
    {requests::GuildMall_refresh, guildMallRefresh},
    {requests::GuildMall_exchange, guildMallExchange},
    {requests::GuildExplore_Get, guildExploreGet},
    {requests::GuildExplore_refreshDate, guildExploreRefreshDate},
    {requests::GuildExplore_getWoundedList, guildExploreGetWoundedList},
    {requests::GuildExplore_guildRank, guildExploreGuildRank},
    {requests::GuildExplore_rescue, guildExploreRescue},
    {requests::GuildExplore_memberRank, guildExploreMemberRank},
    {requests::GuildExplore_rescueTimeRank, guildExploreRescueTimeRank},
    {requests::GuildExplore_getTotalExploit, guildExploreGetTotalExploit},
    {requests::GuildExplore_getExploreReward, guildExploreGetExploreReward},
    {requests::GuildExplore_getTotalExploitReward, guildExploreGetTotalExploitReward},
    {requests::GuildExplore_fight, guildExploreFight},
};

// Error codes are string keys, unlike the request constants above.
const ErrorRows kErrors{
    {"3504", guildNoGuild},
};

}  // namespace
}  // namespace replies
