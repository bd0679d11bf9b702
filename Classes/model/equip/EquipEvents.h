#pragma once

#include "utils/EventName.h"

// The events that the equip feature posts, by the names that every observer uses.
inline const EventName kSellEquip{"sell equip"};
inline const EventName kSmritiEquip{"smriti equip"};
inline const EventName kUpdateEquipInfo{"update equipInfo"};
inline const EventName kUpdateEquipList{"update equipList"};
inline const EventName kUpdateEquipedList{"update equipedList"};
