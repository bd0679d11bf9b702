#pragma once

#include "model/Model.h"

// TODO: placeholder.
class DestinyModel : public Model {};
