#pragma once

#include "model/Model.h"

// TODO: placeholder.
class MailModel : public Model {};
