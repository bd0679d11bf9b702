#pragma once

#include "utils/EventName.h"

// The events that the platform feature posts, by the names that every observer uses.
inline const EventName kOnGetMyServerList{"on get my server list"};
inline const EventName kOnGetServerList{"on get server list"};
inline const EventName kOnSelectServer{"on select server"};
inline const EventName kPayComplete{"pay complete"};
inline const EventName kPayStart{"pay start"};
inline const EventName kUserBuyPlatformVip{"user buy platform vip"};
inline const EventName kUserInviteSuc{"user invite suc"};
