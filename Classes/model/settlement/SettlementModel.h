#pragma once

#include "model/Model.h"

// TODO: placeholder.
class SettlementModel : public Model {};
