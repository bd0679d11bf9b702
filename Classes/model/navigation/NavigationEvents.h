#pragma once

#include "utils/EventName.h"

// The events that the navigation feature posts, by the names that every observer uses.
inline const EventName kHomeMenuNav{"home menu nav"};
inline const EventName kNvaLockUpdate{"nva lock update"};
inline const EventName kStrategyHide{"strategy hide"};
inline const EventName kStrategyShow{"strategy show"};
