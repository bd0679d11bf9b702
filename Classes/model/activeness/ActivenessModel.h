#pragma once

#include "model/Model.h"

// TODO: placeholder.
class ActivenessModel : public Model {};
