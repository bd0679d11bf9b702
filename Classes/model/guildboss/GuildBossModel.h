#pragma once

#include "model/Model.h"

// TODO: placeholder.
class GuildBossModel : public Model {};
