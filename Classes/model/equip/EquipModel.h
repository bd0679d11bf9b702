#pragma once

#include "model/Model.h"

// TODO: placeholder.
class EquipModel : public Model {};
