#pragma once

#include "model/Model.h"

// TODO: placeholder.
class ItemModel : public Model {};
