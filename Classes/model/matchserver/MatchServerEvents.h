#pragma once

#include "utils/EventName.h"

// The events that the matchserver feature posts, by the names that every observer uses.
inline const EventName kMatchGetAward{"d_event_match_get_award"};
inline const EventName kMatchParsecrosscupcheerOk{"d_event_match_parsecrosscupcheer_ok"};
inline const EventName kMatchServerCheerInfoUpdate{"d_event_match_server_cheerInfo_update"};
inline const EventName kMatchServerDataUpdate{"d_event_match_server_data_update"};
inline const EventName kMatchserverUpdateBetlist{"d_event_matchserver_update_betlist"};
