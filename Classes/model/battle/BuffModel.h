#pragma once

#include "model/Model.h"

// TODO: placeholder.
class BuffModel : public Model {};
