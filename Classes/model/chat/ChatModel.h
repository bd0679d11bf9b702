#pragma once

#include "model/Model.h"

// TODO: placeholder.
class ChatModel : public Model {};
