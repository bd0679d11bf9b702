#pragma once

#include "utils/EventName.h"

// The events that the weekly feature posts, by the names that every observer uses.
inline const EventName kWeeklyUpdate{"weekly update"};
