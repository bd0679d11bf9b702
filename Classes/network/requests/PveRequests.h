#pragma once

#include "network/Request.h"

namespace requests {

TARV_REQUEST(Explore, cAward);
TARV_REQUEST(Explore, clearRushCD);
TARV_REQUEST(Explore, exec);
TARV_REQUEST(Explore, get);
TARV_REQUEST(Explore, getC);
TARV_REQUEST(Explore, getVideoAward);
TARV_REQUEST(Explore, gradeAward);
TARV_REQUEST(Explore, onceMore);
TARV_REQUEST(Explore, rush);
TARV_REQUEST(Explore, usePrestigeItem);
TARV_REQUEST(Hero, achieveReward);
TARV_REQUEST(Hero, battle);
TARV_REQUEST(Hero, chapter);
TARV_REQUEST(Hero, chapters);
TARV_REQUEST(Hero, draw);
TARV_REQUEST(Hero, onceMore);

}  // namespace requests
