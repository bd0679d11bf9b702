/*
 * Finds the number of jobs given to the build that started this process. `buildJobs` climbs
 * through the parent processes in /proc to the nearest build tool and reads its arguments, then
 * falls back on MAKEFLAGS; the result is empty when neither names a number.
 */
#include "tools/pack/BuildJobs.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace pack {
namespace {

std::optional<unsigned> number(const std::string& text) {
    // Four digits at most keep `std::stoul` within range. "0", "12x" and "10000" all give nothing.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 4) return {};
    const unsigned value = std::stoul(text);
    return value > 0 ? std::optional(value) : std::nullopt;
}

// `-j4`, `-j 4`, `--jobs=4` or `--jobs 4`.
std::optional<unsigned> jobsIn(const std::vector<std::string>& args) {
    for (std::size_t at = 0; at < args.size(); ++at) {
        const std::string& arg = args[at];
        const std::string next = at + 1 < args.size() ? args[at + 1] : "";
        // The first jobs option decides, even without a usable number: `-j -k` gives nothing.
        if (arg == "-j" || arg == "--jobs") return number(next);
        if (arg.starts_with("-j")) return number(arg.substr(2));
        if (arg.starts_with("--jobs=")) return number(arg.substr(7));
    }
    return {};
}

// The files of /proc tell no size, so they are read to their end.
std::string processFile(pid_t process, const char* name) {
    std::ifstream file(fmt::format("/proc/{}/{}", process, name));
    return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<std::string> commandLine(pid_t process) {
    std::vector<std::string> args;
    std::istringstream all(processFile(process, "cmdline"));
    for (std::string arg; std::getline(all, arg, '\0');) args.push_back(arg);
    return args;
}

pid_t parentOf(pid_t process) {
    // The fourth field, after the name in parentheses, which may hold spaces.
    const std::string stat = processFile(process, "stat");
    // The last parenthesis is the one to look for, since the name may contain some itself: "42 (a)
    // b) S 17" gives 17. For a process that has gone the text is empty, and the parent stays 0,
    // which ends the climb in `buildJobs`.
    std::istringstream fields(stat.substr(std::min(stat.rfind(')') + 1, stat.size())));
    std::string state;
    pid_t parent = 0;
    fields >> state >> parent;
    return parent;
}

}  // namespace

std::optional<unsigned> buildJobs() {
    for (pid_t process = getppid(); process > 1; process = parentOf(process)) {
        const std::vector<std::string> args = commandLine(process);
        const std::string tool = args.empty() ? "" : std::filesystem::path(args[0]).filename().string();
        if (tool != "ninja" && tool != "make" && tool != "gmake") continue;
        if (auto jobs = jobsIn({args.begin() + 1, args.end()})) return jobs;
        // Tools further up are not asked.
        break;
    }
    // A make below another takes its jobs from the one above.
    if (const char* flags = std::getenv("MAKEFLAGS")) {
        // Words that are not jobs options are passed over, so "w -j4" gives 4.
        std::vector<std::string> args;
        std::istringstream words(flags);
        for (std::string word; words >> word;) args.push_back(word);
        return jobsIn(args);
    }
    return {};
}

}  // namespace pack
