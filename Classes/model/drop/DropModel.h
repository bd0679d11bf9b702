#pragma once

#include "model/Model.h"

// TODO: placeholder.
class DropModel : public Model {};
