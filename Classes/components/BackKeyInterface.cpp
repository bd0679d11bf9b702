#include "components/BackKeyInterface.h"

Callback<>& BackKeyInterface::defaultAction() {
    static auto& action = *new Callback<>;
    return action;
}
