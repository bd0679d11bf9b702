#pragma once

#include "model/Model.h"

// TODO: placeholder.
class MallModel : public Model {
public:
    ValueObjcet* getProductBaseByItemId(unsigned) const { return nullptr; }
};
