#pragma once

#include "model/Model.h"

// TODO: placeholder.
class PlatformModel : public Model {};
