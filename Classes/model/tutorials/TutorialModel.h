#pragma once

#include "model/Model.h"

// TODO: placeholder.
class TutorialModel : public Model {};
