/*
 * Names the script module that the wonder screen's container runs.
 */
#include "scenes/game/wonder/Wonder.h"

void Wonder::runLua() { runModule("Wonder", "wonder.wonder"); }
