#pragma once

#include "model/Model.h"

// TODO: placeholder.
class ActivityModel : public Model {};
