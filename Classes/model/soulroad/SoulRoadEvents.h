#pragma once

#include "utils/EventName.h"

// The events that the soulroad feature posts, by the names that every observer uses.
inline const EventName kSoulRoadDataRefresh{"SoulRoad Data refresh"};
inline const EventName kSoulRoadMallDataFinish{"SoulRoad MALL Data finish"};
inline const EventName kSoulRoadMallDataRefresh{"SoulRoad MALL Data refresh"};
inline const EventName kSoulRoadRankDataFinish{"SoulRoad  rank Data finish"};
inline const EventName kSoulRoadTaegerDataRefresh{"SoulRoad TAEGER Data refresh"};
