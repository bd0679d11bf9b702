#pragma once

#include "model/Model.h"

// TODO: placeholder.
class WarriorModel : public Model {};
