#pragma once

#include "utils/EventName.h"

// The toolkit's own events.
inline const EventName kPopupCleared{"popup cleared"};
inline const EventName kSelectTab{"select tab"};
