#pragma once

#include "model/Model.h"

// TODO: placeholder.
class AnnounceModel : public Model {};
