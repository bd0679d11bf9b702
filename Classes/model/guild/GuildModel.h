#pragma once

#include "model/Model.h"

// TODO: placeholder.
class GuildModel : public Model {};
