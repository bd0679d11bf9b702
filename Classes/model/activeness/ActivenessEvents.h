#pragma once

#include "utils/EventName.h"

// The events that the activeness feature posts, by the names that every observer uses.
inline const EventName kDrawActivenessesAward{"draw activenesses award"};
inline const EventName kUpdateActiveness{"update activeness"};
inline const EventName kUpdateUserActiveness{"update user activeness"};
