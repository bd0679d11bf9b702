#pragma once

#include "model/Model.h"

// TODO: placeholder.
class GundamModel : public Model {};
