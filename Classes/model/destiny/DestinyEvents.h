#pragma once

#include "utils/EventName.h"

// The events that the destiny feature posts, by the names that every observer uses.
inline const EventName kDestinyUpdated{"destiny updated"};
