#pragma once

#include "utils/EventName.h"

// The events that the item feature posts, by the names that every observer uses.
inline const EventName kEquipNumLimit{"EquipNumLimit"};
inline const EventName kUpdateItemInfo{"update itemInfo"};
inline const EventName kUpdateItemList{"update itemList"};
