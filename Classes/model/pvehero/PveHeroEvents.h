#pragma once

#include "utils/EventName.h"

// The events that the pvehero feature posts, by the names that every observer uses.
inline const EventName kDrawComplete{"Draw_Complete"};
inline const EventName kHeropveChaptersUpdated{"heropve chapters updated"};
inline const EventName kHeropveGetChapters{"heropve get chapters"};
inline const EventName kHeropveMapUpdated{"heropve map updated"};
inline const EventName kHeropveRewardChange{"heropve reward change"};
