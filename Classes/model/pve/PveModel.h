#pragma once

#include "model/Model.h"

// TODO: placeholder.
class PveModel : public Model {};
