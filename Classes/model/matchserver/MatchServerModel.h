#pragma once

#include "model/Model.h"

// TODO: placeholder.
class MatchServerModel : public Model {};
