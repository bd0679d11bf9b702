/*
 * Runs the manor script and hands it the back key.
 */
#include "scenes/game/manor/Manor.h"

#include "scenes/game/manor/ManorEvents.h"

void Manor::runLua() { runModule("Manor", "manor.manor"); }

void Manor::onBackKey() { passBackKey(kManorOnback); }
