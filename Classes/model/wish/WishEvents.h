#pragma once

#include "utils/EventName.h"

// The events that the wish feature posts, by the names that every observer uses.
inline const EventName kWishResGet{"wish res get"};
inline const EventName kWishUpdate{"wish update"};
inline const EventName kWishesGet{"wishes get"};
