#pragma once

#include "utils/EventName.h"

// The events that the settlement feature posts, by the names that every observer uses.
inline const EventName kShowPveSettlement{"show pveSettlement"};
