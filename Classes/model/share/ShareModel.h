#pragma once

#include "model/Model.h"

// TODO: placeholder.
class ShareModel : public Model {};
