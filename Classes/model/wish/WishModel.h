#pragma once

#include "model/Model.h"

// TODO: placeholder.
class WishModel : public Model {};
