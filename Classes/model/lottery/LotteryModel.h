#pragma once

#include "model/Model.h"

// TODO: placeholder.
class LotteryModel : public Model {};
