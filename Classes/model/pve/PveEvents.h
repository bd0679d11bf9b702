#pragma once

#include "utils/EventName.h"

// The events that the pve feature posts, by the names that every observer uses.
inline const EventName kAfterDialog{"after_dialog"};
inline const EventName kPveChapterPresAdd{"pve chapter pres add"};
inline const EventName kPveChapterUpdated{"pve chapter updated"};
inline const EventName kPveChaptersUpdated{"pve chapters updated"};
inline const EventName kPveFailure{"pve_failure"};
inline const EventName kPveHeroOpen{"pve_hero_open"};
inline const EventName kPveMapUpdated{"pve map updated"};
