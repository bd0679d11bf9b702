#pragma once

#include "model/Model.h"

// TODO: placeholder.
class NavigationModel : public Model {};
