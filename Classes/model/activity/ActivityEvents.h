#pragma once

#include "utils/EventName.h"

// The events that the activity feature posts, by the names that every observer uses.
inline const EventName kActivityRefreshCpp{"activity_refresh_cpp"};
inline const EventName kActivityReset{"activity_reset"};
inline const EventName kActivitySoulExchangeRefresh{"activity_soul_exchange_refresh"};
