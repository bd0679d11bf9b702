#pragma once

#include "utils/EventName.h"

// The events that the setting feature posts, by the names that every observer uses.
inline const EventName kMusicStatus{"music status"};
inline const EventName kSfxStatus{"sfx status"};
