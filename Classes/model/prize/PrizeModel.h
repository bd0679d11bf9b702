#pragma once

#include "model/Model.h"

// TODO: placeholder.
class PrizeModel : public Model {};
