#pragma once

#include "utils/EventName.h"

// What the request client and the downloaders tell the game: failures, a server that turns the player away, a round
// that ended under way, a picture that arrived.
inline const EventName kDownloadComplete{"DOWNLOAD_COMPLETE"};
inline const EventName kRequestDropped{"request dropped"};
inline const EventName kRequestFailed{"request failed"};
inline const EventName kSystemMaintain{"system maintain"};
inline const EventName kTheRoundEnded{"the round ended"};
inline const EventName kUserNotLogin{"user not login"};
