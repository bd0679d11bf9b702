#pragma once

#include "utils/EventName.h"

// The events that the weekly feature posts, by the names that every observer uses.
inline const EventName kWeeklyUpdate{"weekly update"};
// The back key on the weekly screen with no info view open; its script decides what it does.
inline const EventName kWeeklyOnback{"weekly onback"};
