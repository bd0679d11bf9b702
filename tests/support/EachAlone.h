#pragma once

#include <optional>

namespace test {

// A case that starts the game needs a process of its own, since the game is made of singletons and starts once. So a
// run that selects more than one case plays each in a child process of its own, with the same arguments, as ctest
// does, and gives the exit status of the whole; nothing when the run lists its cases or selects at most one, which
// then runs in this process.
std::optional<int> runEachAlone(char** argv);

}  // namespace test
