#pragma once

#include "utils/EventName.h"

// The events that the tutorials feature posts, by the names that every observer uses.
inline const EventName kInitComplete{"init complete"};
inline const EventName kStepComplete{"step complete"};
// A forced step came on screen, or left it.
inline const EventName kTutorialRunning{"tutorial running"};
inline const EventName kTutorialLastEnforceStepIsComplete{"tutorial last enforce step is complete"};
