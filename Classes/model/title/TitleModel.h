#pragma once

#include "model/Model.h"

// TODO: placeholder.
class TitleModel : public Model {};
