#pragma once

#include "utils/EventName.h"

// The events that the avatar feature posts, by the names that every observer uses.
inline const EventName kAvatarListUpdate{"D_EVENT_AVATAR_LIST_UPDATE"};
