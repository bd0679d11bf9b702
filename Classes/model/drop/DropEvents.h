#pragma once

#include "utils/EventName.h"

// The events that the drop feature posts, by the names that every observer uses.
inline const EventName kRemoveDrops{"remove drops"};
inline const EventName kShowDrops{"show drops"};
