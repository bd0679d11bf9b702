#pragma once

#include "model/Model.h"

// TODO: placeholder.
class NoticeModel : public Model {};
