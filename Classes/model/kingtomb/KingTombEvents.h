#pragma once

#include "utils/EventName.h"

// The events that the kingtomb feature posts, by the names that every observer uses.
inline const EventName kKingtombGetAssistBonusList{"kingtomb get assist bonus list"};
inline const EventName kKingtombGetLog{"kingtomb get log"};
inline const EventName kKingtomblistGet{"kingtomblist_get"};
