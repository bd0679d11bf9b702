#pragma once

#include "model/Model.h"

// TODO: placeholder.
class TowerModel : public Model {};
