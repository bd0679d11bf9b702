#pragma once

#include "utils/EventName.h"

// The events that the soulhunter feature posts, by the names that every observer uses.
inline const EventName kHunterUpdated{"hunter updated"};
inline const EventName kNotExsit{"not exsit"};
inline const EventName kRivalsUpdate{"rivals update"};
inline const EventName kSnatchFinish{"snatch finish"};
