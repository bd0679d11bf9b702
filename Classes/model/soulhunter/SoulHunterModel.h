#pragma once

#include "model/Model.h"

// TODO: placeholder.
class SoulHunterModel : public Model {};
