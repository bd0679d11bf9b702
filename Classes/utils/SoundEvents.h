#pragma once

#include "utils/EventName.h"

// What the sound player hears on the engine's event centre: a sound effect by name (none for the click), and the key of
// a text that was looked up, whose spoken line it may play.
inline const EventName kPlaySfx{"play sfx"};
inline const EventName kFindLocalString{"find_local_string"};
