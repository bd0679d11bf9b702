#pragma once

#include "utils/EventName.h"

// The events that the battle feature posts, by the names that every observer uses.
inline const EventName kBattleEnded{"battle ended"};
inline const EventName kBattleStarted{"battle started"};
inline const EventName kEndBattle{"end battle"};
inline const EventName kHpChanged{"hp changed"};
inline const EventName kStartBattle{"start battle"};
