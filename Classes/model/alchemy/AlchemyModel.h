#pragma once

#include "model/Model.h"

// TODO: placeholder.
class AlchemyModel : public Model {};
