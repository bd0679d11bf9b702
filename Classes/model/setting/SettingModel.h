#pragma once

#include "model/Model.h"

// TODO: placeholder.
class SettingModel : public Model {};
