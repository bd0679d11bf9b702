#pragma once

#include "utils/EventName.h"

// The back key on the manor screen with no info view open; its script decides what it does.
inline const EventName kManorOnback{"manor onback"};
