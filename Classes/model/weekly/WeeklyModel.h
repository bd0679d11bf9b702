#pragma once

#include "model/Model.h"

// TODO: placeholder.
class WeeklyModel : public Model {};
