#pragma once

#include "utils/EventName.h"

// The events that the pvp feature posts, by the names that every observer uses.
inline const EventName kUpdateAwardlist{"update awardlist"};
inline const EventName kUpdateInit{"update init"};
inline const EventName kUpdatePvpInfo{"update pvpInfo"};
inline const EventName kUpdateTargetlist{"update targetlist"};
inline const EventName kUpdateToplist{"update toplist"};
