#pragma once

#include "model/Model.h"

// TODO: placeholder.
class StarsModel : public Model {};
