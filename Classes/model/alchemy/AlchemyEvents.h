#pragma once

#include "utils/EventName.h"

// The events that the alchemy feature posts, by the names that every observer uses.
inline const EventName kUpdateAlchemyChiNum{"update alchemyChiNum"};
inline const EventName kUpdateAlchemyList{"update alchemyList"};
inline const EventName kUpdateAlchemyMakeStage{"update alchemyMakeStage"};
inline const EventName kUpdateAlchemyEquipedList{"update alchemy equipedList"};
inline const EventName kUpdateAlchemyInfo{"update alchemyInfo"};
