#pragma once

#include "utils/EventName.h"

// The events that the destiny feature posts, by the names that every observer uses.
inline const EventName kDestinyUpdated{"destiny updated"};
// Posted on a feed entry when one more is chosen, and when its count or its choice is set.
inline const EventName kDestinyWarriorAdd{"destiny warrior add"};
inline const EventName kDestinyWarriorUpdate{"destiny warrior update"};
