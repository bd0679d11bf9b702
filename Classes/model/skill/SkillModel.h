#pragma once

#include "model/Model.h"

// TODO: placeholder.
class SkillModel : public Model {};
