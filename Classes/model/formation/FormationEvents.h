#pragma once

#include "utils/EventName.h"

// The events that the formation feature posts, by the names that every observer uses.
inline const EventName kJoinFormation{"join formation"};
inline const EventName kUpdateFormation{"update formation"};
