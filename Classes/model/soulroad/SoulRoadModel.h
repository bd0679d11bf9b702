#pragma once

#include "model/Model.h"

// TODO: placeholder.
class SoulRoadModel : public Model {};
