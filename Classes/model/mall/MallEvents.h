#pragma once

#include "utils/EventName.h"

// The events that the mall feature posts, by the names that every observer uses.
inline const EventName kUpdateMalllist{"update malllist"};
