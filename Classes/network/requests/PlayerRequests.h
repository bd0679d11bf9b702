#pragma once

#include "network/Request.h"

namespace requests {

TARV_REQUEST(System, init);
TARV_REQUEST(System, notice);
TARV_REQUEST(System, syncTime);
TARV_REQUEST(User, get);
TARV_REQUEST(User, privileges);
TARV_REQUEST(User, randName);
TARV_REQUEST(User, registerToPlat);
TARV_REQUEST(Rookie, finish);
TARV_REQUEST(Rookie, get);
TARV_REQUEST(FeedBack, add);
TARV_REQUEST(ExCode, exchange);
TARV_REQUEST(Charge, getResult);

}  // namespace requests
