#pragma once

#include "utils/EventName.h"

// The events that the otherformation feature posts, by the names that every observer uses.
inline const EventName kUpdateOtherformation{"update otherformation"};
