#pragma once

#include "model/Model.h"

// TODO: placeholder.
class FormationModel : public Model {};
