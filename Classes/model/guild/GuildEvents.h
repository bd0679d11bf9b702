#pragma once

#include "utils/EventName.h"

// The events that the guild feature posts, by the names that every observer uses.
inline const EventName kGuildApplyList{"guild apply list"};
inline const EventName kGuildDetails{"guild details"};
inline const EventName kGuildErrorNoGuild{"guild error no guild"};
inline const EventName kGuildGet{"guild get"};
inline const EventName kGuildGetList{"guild get list"};
inline const EventName kGuildGetLog{"guild get log"};
inline const EventName kGuildGetNotice{"guild get notice"};
inline const EventName kGuildMallRefresh{"guild mall refresh"};
inline const EventName kGuildQuit{"guild quit"};
inline const EventName kGuildTree{"guild tree"};
