#pragma once

#include "utils/EventName.h"

// The events that the match feature posts, by the names that every observer uses.
inline const EventName kMatchReplay{"match replay"};
inline const EventName kUpdateBetInfo{"update betInfo"};
inline const EventName kUpdateBetList{"update betList"};
inline const EventName kUpdateMatchAwardStatus{"update match award status"};
inline const EventName kUpdateMatchInfo{"update matchInfo"};
inline const EventName kUpdateMatchList{"update matchList"};
inline const EventName kUpdateMatchRankList{"update matchRankList"};
inline const EventName kUpdateVSList{"update VSList"};
inline const EventName kUpdateVsInfo{"update vs info"};
