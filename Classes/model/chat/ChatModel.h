#pragma once

#include "model/Model.h"

// TODO: placeholder.
class ChatModel : public Model {
public:
    void saveAudio(std::string_view, const std::string&) {}
};
