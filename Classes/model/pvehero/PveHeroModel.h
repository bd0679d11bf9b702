#pragma once

#include "model/Model.h"

// TODO: placeholder.
class PveHeroModel : public Model {};
