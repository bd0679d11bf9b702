#pragma once

#include "model/Model.h"

// TODO: placeholder.
class PvpModel : public Model {};
