#pragma once

#include "network/Request.h"

namespace requests {

TARV_REQUEST(Chat, getSoundFile);
TARV_REQUEST(Platform, checkMaint);

}  // namespace requests
