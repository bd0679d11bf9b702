/*
 * Runs the program again as child processes: once to list the selected cases, then once per case
 * with a filter naming it. A child selects a single case, so it plays that case itself and the
 * recursion ends there.
 */
#include "tests/support/EachAlone.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace test {
namespace {

// Runs this program with those arguments added; gives its exit status, and its standard output when asked.
int runSelf(char** argv, const std::vector<std::string>& added, std::string* output = nullptr) {
    std::vector<char*> args;
    for (char** arg = argv; *arg; ++arg) args.push_back(*arg);
    for (const std::string& arg : added) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    int pipeEnds[2] = {-1, -1};
    if (output && pipe(pipeEnds) != 0) return -1;
    // Output still buffered here would be copied into the child by the fork.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        if (output) {
            dup2(pipeEnds[1], STDOUT_FILENO);
            close(pipeEnds[0]);
            close(pipeEnds[1]);
        }
        execv("/proc/self/exe", args.data());
        _exit(127);
    }
    if (output) {
        // While the parent holds a write end, read never reports the end of the output.
        close(pipeEnds[1]);
        char buffer[4096];
        // Drained before waitpid, since a child blocked on a full pipe would never exit.
        for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) output->append(buffer, got);
        close(pipeEnds[0]);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return -1;
    // A child killed by a signal counts as failed too: SIGABRT, 6, gives 134.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The full names of the cases that the arguments select, as the program lists them.
std::vector<std::string> selectedCases(char** argv) {
    std::string listing;
    // A listing that fails selects nothing, so the caller plays the run in this process.
    if (runSelf(argv, {"--gtest_list_tests"}, &listing) != 0) return {};
    std::vector<std::string> cases;
    std::string suite;
    for (std::size_t at = 0; at < listing.size();) {
        std::size_t end = listing.find('\n', at);
        if (end == std::string::npos) end = listing.size();
        const std::string line = listing.substr(at, end - at);
        at = end + 1;
        if (line.empty()) continue;
        // Cases are indented by two blanks, so the search starts past them: "  Adds/0  #
        // GetParam() = 5" gives "  Adds/0", which joins the suite line "Sums." as "Sums.Adds/0".
        const std::string name = line.substr(0, line.find_first_of(" #", line[0] == ' ' ? 2 : 0));
        if (line[0] != ' ') {
            suite = name;
        } else {
            cases.push_back(suite + name.substr(2));
        }
    }
    return cases;
}

}  // namespace

std::optional<int> runEachAlone(char** argv) {
    if (GTEST_FLAG_GET(list_tests)) return std::nullopt;
    const std::vector<std::string> cases = selectedCases(argv);
    if (cases.size() <= 1) return std::nullopt;
    fmt::print("{} cases, each in a process of its own: a case that starts the game needs one, as under ctest\n",
               cases.size());
    std::vector<std::string> failed;
    for (const std::string& name : cases) {
        // Added last, this filter overrides one among the caller's arguments.
        if (runSelf(argv, {"--gtest_filter=" + name}) != 0) failed.push_back(name);
    }
    fmt::print("\n{} of {} cases passed, each in a process of its own\n", cases.size() - failed.size(), cases.size());
    for (const std::string& name : failed) fmt::print("[  FAILED  ] {}\n", name);
    return failed.empty() ? 0 : 1;
}

}  // namespace test
