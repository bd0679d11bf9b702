#pragma once

#include "model/Model.h"

// TODO: placeholder.
class GundamEngineerFModel : public Model {};
