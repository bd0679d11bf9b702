#pragma once

#include "utils/EventName.h"

// The events that the version feature posts, by the names that every observer uses.
inline const EventName kCheckResVersionComplete{"check res version complete"};
inline const EventName kCheckVersionFinish{"check version finish"};
inline const EventName kStartForceVersion{"start force version"};
inline const EventName kStartUpdateVersion{"start update version"};
inline const EventName kUpdateVersionFailed{"update version failed"};
