#pragma once

#include "model/Model.h"

// TODO: placeholder.
class MatchModel : public Model {};
