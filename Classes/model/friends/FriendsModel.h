#pragma once

#include "model/Model.h"

// TODO: placeholder.
class FriendsModel : public Model {};
