#pragma once

#include "model/Model.h"

// TODO: placeholder.
class MovieModel : public Model {};
