#include "scenes/game/activity/Activity.h"

void Activity::runLua() { runModule("Activity", "activity.activity"); }
