#pragma once

#include "model/Model.h"

// TODO: placeholder.
class WonderModel : public Model {};
