/*
 * Lists requests that need no handler of their own. Some of them show drops, for which showDrops
 * is entered in the table directly, since it takes the same two arguments as a handler; the rest
 * do nothing beyond what is done for a reply in general.
 */
#include "network/Replies.h"
#include "network/requests/CompetitiveRequests.h"
#include "network/requests/GearRequests.h"
#include "network/requests/GuildRequests.h"
#include "network/requests/PlatformRequests.h"
#include "network/requests/PlayerRequests.h"
#include "network/requests/ShopRequests.h"

// Requests for which the data keys and the caller do all the work.
namespace replies {
namespace {

// Gives a request a valid row without adding work to it.
void nothing(JsonView, JsonView) {}

// A request that later needs work of its own should have its row moved to the table beside its new
// handler, so that it isn't listed twice.
const RequestRows kRequests{
    {requests::Item_compose, showDrops},
    {requests::Tower_reward, showDrops},
    {requests::OnetimeReward_draw, showDrops},
    {requests::Activity_rookieTChargeReward, showDrops},

    {requests::User_privileges, nothing},
    {requests::Wish_changeWarrior, nothing},
    {requests::Chat_getSoundFile, nothing},
    {requests::Alchemy_getAlchemy, nothing},
    {requests::DragonValley_getSearch, nothing},
    {requests::DragonValley_getOccupy, nothing},
    {requests::CrossCup_serverMatches, nothing},
    {requests::CrossCup_crossMatchTable, nothing},
    {requests::CrossCup_champion, nothing},

    {requests::GuildBoss_get, nothing},
    {requests::GuildBoss_declareWar, nothing},
    {requests::GuildBoss_declareTargets, nothing},
    {requests::GuildBoss_start, nothing},
    {requests::GuildBoss_getWoundedList, nothing},
    {requests::GuildBoss_memberRank, nothing},
    {requests::GuildBoss_guildRank, nothing},
    {requests::GuildBoss_getTargetList, nothing},
    {requests::GuildBoss_getHatredList, nothing},
    {requests::GuildBoss_attackBoss, nothing},
    {requests::GuildBoss_autoAttackBoss, nothing},
    {requests::GuildBoss_rob, nothing},
    {requests::GuildBoss_robSettle, nothing},
    {requests::GuildBoss_rescue, nothing},
    {requests::GuildBoss_getNotice, nothing},
    {requests::GuildBoss_dailySettle, nothing},
};

}  // namespace
}  // namespace replies
