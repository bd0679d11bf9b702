#pragma once

#include "network/Request.h"

namespace requests {

TARV_REQUEST(Warrior, confirmDev);
TARV_REQUEST(Warrior, develop);
TARV_REQUEST(Warrior, get);
TARV_REQUEST(Warrior, getOne);
TARV_REQUEST(Warrior, inherit);
TARV_REQUEST(Warrior, setDress);
TARV_REQUEST(Warrior, sLvUp);
TARV_REQUEST(Warrior, up);
TARV_REQUEST(Soul, get);
TARV_REQUEST(Soul, getOne);
TARV_REQUEST(Soul, recruit);
TARV_REQUEST(Formation, change);
TARV_REQUEST(Formation, changeMaster);
TARV_REQUEST(Formation, equip);
TARV_REQUEST(Formation, get);
TARV_REQUEST(Formation, getOtherFormation);
TARV_REQUEST(Formation, gundam);
TARV_REQUEST(Formation, gundamInfor);
TARV_REQUEST(Formation, join);
TARV_REQUEST(Formation, joinMaster);
TARV_REQUEST(Destiny, get);
TARV_REQUEST(Destiny, getReward);
TARV_REQUEST(Destiny, improve);
TARV_REQUEST(Title, drawDailyReward);
TARV_REQUEST(Title, drawTitleReward);

}  // namespace requests
