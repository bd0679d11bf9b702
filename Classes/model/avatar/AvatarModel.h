#pragma once

#include "model/Model.h"

// TODO: placeholder.
class AvatarModel : public Model {};
