#pragma once

#include "network/Request.h"

namespace requests {

TARV_REQUEST(Guild, apply);
TARV_REQUEST(Guild, applyList);
TARV_REQUEST(Guild, create);
TARV_REQUEST(Guild, dealApply);
TARV_REQUEST(Guild, details);
TARV_REQUEST(Guild, get);
TARV_REQUEST(Guild, getList);
TARV_REQUEST(Guild, getLogs);
TARV_REQUEST(Guild, getNotice);
TARV_REQUEST(Guild, msg);
TARV_REQUEST(Guild, position);
TARV_REQUEST(Guild, ques);
TARV_REQUEST(Guild, quit);
TARV_REQUEST(Guild, search);
TARV_REQUEST(Guild, sign);
TARV_REQUEST(Guild, substitute);
TARV_REQUEST(Guild, update);
TARV_REQUEST(Guild, upgradeTree);
TARV_REQUEST(GuildMall, exchange);
TARV_REQUEST(GuildMall, refresh);
TARV_REQUEST(GuildBoss, attackBoss);
TARV_REQUEST(GuildBoss, autoAttackBoss);
TARV_REQUEST(GuildBoss, dailySettle);
TARV_REQUEST(GuildBoss, declareTargets);
TARV_REQUEST(GuildBoss, declareWar);
TARV_REQUEST(GuildBoss, get);
TARV_REQUEST(GuildBoss, getHatredList);
TARV_REQUEST(GuildBoss, getNotice);
TARV_REQUEST(GuildBoss, getTargetList);
TARV_REQUEST(GuildBoss, getWoundedList);
TARV_REQUEST(GuildBoss, guildRank);
TARV_REQUEST(GuildBoss, memberRank);
TARV_REQUEST(GuildBoss, rescue);
TARV_REQUEST(GuildBoss, rob);
TARV_REQUEST(GuildBoss, robSettle);
TARV_REQUEST(GuildBoss, start);
TARV_REQUEST(GuildExplore, fight);
TARV_REQUEST(GuildExplore, Get);
TARV_REQUEST(GuildExplore, getExploreReward);
TARV_REQUEST(GuildExplore, getTotalExploit);
TARV_REQUEST(GuildExplore, getTotalExploitReward);
TARV_REQUEST(GuildExplore, getWoundedList);
TARV_REQUEST(GuildExplore, guildRank);
TARV_REQUEST(GuildExplore, memberRank);
TARV_REQUEST(GuildExplore, refreshDate);
TARV_REQUEST(GuildExplore, rescue);
TARV_REQUEST(GuildExplore, rescueTimeRank);

}  // namespace requests
