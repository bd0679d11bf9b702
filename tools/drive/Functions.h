#pragma once

#include <span>

struct lua_State;

namespace drive {

class Scenario;

// A global function of scenarios. It gives the number of its results, and throws std::runtime_error to fail.
struct Function {
    const char* name;
    int (*call)(Scenario& scenario, lua_State* state);
};

std::span<const Function> functions();

}  // namespace drive
