#pragma once

#include "model/Model.h"

// TODO: placeholder.
class OtherFormationModel : public Model {};
