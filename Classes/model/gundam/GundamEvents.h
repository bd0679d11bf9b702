#pragma once

#include "utils/EventName.h"

// The events that the gundam feature posts, by the names that every observer uses.
inline const EventName kGundamEFormationJoin{"D_EVENT_GUNDAM_E_FORMATION_JOIN"};
inline const EventName kGundamEFormationUpdate{"D_EVENT_GUNDAM_E_FORMATION_UPDATE"};
inline const EventName kGundamEquipedUpdate{"D_EVENT_GUNDAM_EQUIPED_UPDATE"};
inline const EventName kGundamFragInfoUpdate{"D_EVENT_GUNDAM_FRAG_INFO_UPDATE"};
inline const EventName kGundamFragListUpdate{"D_EVENT_GUNDAM_FRAG_LIST_UPDATE"};
inline const EventName kGundamInfoUpdate{"D_EVENT_GUNDAM_INFO_UPDATE"};
inline const EventName kGundamInformationUpdate{"D_EVENT_GUNDAM_INFORMATION_UPDATE"};
inline const EventName kGundamListUpdate{"D_EVENT_GUNDAM_LIST_UPDATE"};
