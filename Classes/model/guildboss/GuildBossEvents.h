/*
 * Gives the guild boss events shared names, so that posters and observers can't drift apart in
 * spelling. Being inline, each constant is one object across all including files. GuildBossModel's
 * sync calls pass some names as literals, which must match the text here.
 */
#pragma once

#include "utils/EventName.h"

// The events that the guildboss feature posts, by the names that every observer uses.
inline const EventName kGuildexploreGet{"guildexplore get"};
inline const EventName kGuildexploreGetExplorerewardstate{"guildexplore get explorerewardstate"};
inline const EventName kGuildexploreGetGuildrank{"guildexplore get guildrank"};
inline const EventName kGuildexploreGetKit{"guildexplore get kit"};
inline const EventName kGuildexploreGetMemberrank{"guildexplore get memberrank"};
inline const EventName kGuildexploreGetRescuetimerank{"guildexplore get rescuetimerank"};
inline const EventName kGuildexploreGetTotalexploit{"guildexplore get totalexploit"};
inline const EventName kGuildexploreGetTotalrewardstate{"guildexplore get totalrewardstate"};
inline const EventName kGuildexploreGetWoundedlist{"guildexplore get woundedlist"};
inline const EventName kGuildexploreUpdate{"guildexplore update"};
