#pragma once

#include "model/Model.h"

// TODO: placeholder.
class SoundModel : public Model {};
