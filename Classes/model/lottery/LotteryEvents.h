#pragma once

#include "utils/EventName.h"

// The events that the lottery feature posts, by the names that every observer uses.
inline const EventName kCardInfoChanged{"card info changed"};
inline const EventName kCardInited{"card inited"};
