#pragma once

#include "network/Request.h"

// The requests that the script-run screens send with HttpClient::requestFromLua; declared here so that every request
// of the game server is named in this folder.
namespace requests {

TARV_REQUEST(Activity, exchange);
TARV_REQUEST(Festival, claim);
TARV_REQUEST(Festival, get);
TARV_REQUEST(Manor, get);
TARV_REQUEST(Manor, harvest);
TARV_REQUEST(Weekly, get);
TARV_REQUEST(Weekly, hunt);
TARV_REQUEST(Wonder, get);
TARV_REQUEST(Wonder, tribute);

}  // namespace requests
