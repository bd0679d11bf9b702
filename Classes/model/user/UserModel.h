#pragma once

#include "model/Model.h"

// TODO: placeholder.
class UserModel : public Model {};
