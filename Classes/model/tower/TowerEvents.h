#pragma once

#include "utils/EventName.h"

// The events that the tower feature posts, by the names that every observer uses.
inline const EventName kUpdateTowerAdd{"update tower add"};
inline const EventName kUpdateTowerInfo{"update tower info"};
inline const EventName kUpdateTowerOldRank{"update tower old rank"};
inline const EventName kUpdateTowerRank{"update tower rank"};
