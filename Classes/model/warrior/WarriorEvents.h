#pragma once

#include "utils/EventName.h"

// The events that the warrior feature posts, by the names that every observer uses.
inline const EventName kFinishRecruit{"finish recruit"};
inline const EventName kUpdateSoulInfo{"update soulInfo"};
inline const EventName kUpdateSoulList{"update soulList"};
inline const EventName kUpdateWarriorInfo{"update warriorInfo"};
inline const EventName kUpdateWarriorList{"update warriorList"};
