#pragma once

#include "utils/EventName.h"

// The events that the stars feature posts, by the names that every observer uses.
inline const EventName kStarBagUpdate{"starBag update "};
inline const EventName kStarDataUpdate{"starDATA update "};
inline const EventName kStarListUpdate{"starList update "};
inline const EventName kStarUserUpdate{"starUser update "};
