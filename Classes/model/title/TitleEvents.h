#pragma once

#include "utils/EventName.h"

// The events that the title feature posts, by the names that every observer uses.
inline const EventName kTitleGetHonor{"title get honor"};
inline const EventName kTitleInfoUpdate{"title info update"};
inline const EventName kTitleUp{"title up"};
