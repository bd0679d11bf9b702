/*
 * Names the requests that ShopRequests.cpp sends. TARV_REQUEST(Mall, buy) yields
 * requests::Mall_buy, which a method there hands to doRequset, so a new request needs an entry
 * here first.
 */
#pragma once

#include "network/Request.h"

namespace requests {

TARV_REQUEST(Mall, buy);
TARV_REQUEST(Mall, buyPow);
TARV_REQUEST(Mall, get);
TARV_REQUEST(Card, draw);
TARV_REQUEST(Card, get);
TARV_REQUEST(Wish, changeWarrior);
TARV_REQUEST(Wish, get);
TARV_REQUEST(Wish, wish);
TARV_REQUEST(Activeness, get);
TARV_REQUEST(Activeness, getReward);
TARV_REQUEST(Activity, get);
TARV_REQUEST(Activity, getAward);
TARV_REQUEST(Activity, getLoginAward);
TARV_REQUEST(Activity, loginAward);
TARV_REQUEST(Activity, lvUpAward);
TARV_REQUEST(Activity, rookieTChargeReward);
TARV_REQUEST(Activity, share);
TARV_REQUEST(Activity, tLoginAward);
TARV_REQUEST(OnetimeReward, draw);

}  // namespace requests
