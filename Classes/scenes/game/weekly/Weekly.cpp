/*
 * Runs the weekly script module and hands it the back key.
 */
#include "scenes/game/weekly/Weekly.h"

#include "model/weekly/WeeklyEvents.h"

void Weekly::runLua() { runModule("Weekly", "weekly.weekly"); }

void Weekly::onBackKey() { passBackKey(kWeeklyOnback); }
