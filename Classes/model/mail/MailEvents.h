#pragma once

#include "utils/EventName.h"

// The events that the mail feature posts, by the names that every observer uses.
inline const EventName kNewMailCountSync{"new mail count sync"};
inline const EventName kNewMailCountUpdate{"new mail count update"};
inline const EventName kUpdateMail{"update mail"};
inline const EventName kUpdateMailList{"update mailList"};
