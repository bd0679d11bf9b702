#include "network/Replies.h"

// Requests for which the data keys and the caller do all the work.
namespace replies {
namespace {

void nothing(JsonView, JsonView) {}

const RequestRows kRequests{
    {"Item_compose", showDrops},
    {"Tower_reward", showDrops},
    {"OnetimeReward_draw", showDrops},
    {"Activity_rookieTChargeReward", showDrops},

    {"User_privileges", nothing},
    {"Wish_changeWarrior", nothing},
    {"Chat_getSoundFile", nothing},
    {"Alchemy_getAlchemy", nothing},
    {"DragonValley_getSearch", nothing},
    {"DragonValley_getOccupy", nothing},
    {"CrossCup_serverMatches", nothing},
    {"CrossCup_crossMatchTable", nothing},
    {"CrossCup_champion", nothing},

    {"GuildBoss_get", nothing},
    {"GuildBoss_declareWar", nothing},
    {"GuildBoss_declareTargets", nothing},
    {"GuildBoss_start", nothing},
    {"GuildBoss_getWoundedList", nothing},
    {"GuildBoss_memberRank", nothing},
    {"GuildBoss_guildRank", nothing},
    {"GuildBoss_getTargetList", nothing},
    {"GuildBoss_getHatredList", nothing},
    {"GuildBoss_attackBoss", nothing},
    {"GuildBoss_autoAttackBoss", nothing},
    {"GuildBoss_rob", nothing},
    {"GuildBoss_robSettle", nothing},
    {"GuildBoss_rescue", nothing},
    {"GuildBoss_getNotice", nothing},
    {"GuildBoss_dailySettle", nothing},
};

}  // namespace
}  // namespace replies
