#pragma once

#include "model/Model.h"

// TODO: placeholder.
class BattleModel : public Model {
public:
    void parseInfo(std::string_view) {}
};
