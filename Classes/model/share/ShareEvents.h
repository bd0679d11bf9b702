#pragma once

#include "utils/EventName.h"

// The events that the share feature posts, by the names that every observer uses.
inline const EventName kShareMsg{"share msg"};
inline const EventName kShareTimesUpdated{"share times updated"};
inline const EventName kSharedMsgSuc{"shared msg suc"};
