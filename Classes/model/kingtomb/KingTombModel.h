#pragma once

#include "model/Model.h"

// TODO: placeholder.
class KingTombModel : public Model {};
