#pragma once

#include "utils/EventName.h"

// The events that the stars feature posts, by the names that every observer uses.
inline const EventName kStarBagUpdate{"starBag update "};
inline const EventName kStarDataUpdate{"starDATA update "};
// The constellation screens show the other side; the blank and the spelling are the name's own.
inline const EventName kStarDataChangeType{"starDATA chaneg type "};
inline const EventName kStarListUpdate{"starList update "};
inline const EventName kStarUserUpdate{"starUser update "};
