#pragma once

#include "utils/EventName.h"

// The events that the prize feature posts, by the names that every observer uses.
inline const EventName kPrizeInit{"prize init"};
inline const EventName kPrizeUpdate{"prize update"};
