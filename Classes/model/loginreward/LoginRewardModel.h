#pragma once

#include "model/Model.h"

// TODO: placeholder.
class LoginRewardModel : public Model {};
