/*
 * Gives the game a server, either by starting a child process or by taking the address of one that
 * runs. The starting constructor makes a pipe the child's standard output, reads the address from
 * its first line and passes it to route, which both constructors share. From then on control and
 * the rerouted transfers use that address. The destructor's stop ends a child and does nothing for
 * a server that was given by its address.
 */
#include "host/desktop/LocalServer.h"

#include <fcntl.h>
#include <json/json.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Files.h"
#include "engine/net/Transfer.h"

namespace host {
namespace {

constexpr std::string_view kScheme = "http://";
constexpr const char* kAddressInContent = "127.0.0.1:8642";
constexpr int kStartMilliseconds = 60'000;

pid_t spawn(std::vector<std::string> command, int output) {
    // Built before the fork, since the child of a process with threads must not allocate until it
    // execs.
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t process = fork();
    if (process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // dup2's copy lacks the close-on-exec mark, so it outlives execv while both ends of the
        // pipe close.
        dup2(output, STDOUT_FILENO);
        execv(arguments[0], arguments.data());
        _exit(EXIT_FAILURE);
    }
    return process;
}

// The time limit is for each byte, not for the line. End of input, an error or the limit returns
// what has come so far, perhaps nothing.
std::string readLine(int input) {
    std::string line;
    pollfd waiting{input, POLLIN, 0};
    for (char next; poll(&waiting, 1, kStartMilliseconds) > 0 && read(input, &next, 1) == 1 && next != '\n';)
        line += next;
    return line;
}

}  // namespace

LocalServer::LocalServer(const Options& options) {
    std::string program = engine::executableFolder() + "tarv-server";
    std::vector<std::string> command{
        program, "--port", "0", "--data", options.dataFolder, "--content", options.contentFolder};
    if (options.time) command.insert(command.end(), {"--time", std::to_string(*options.time), "--seed", "1"});

    // The server names its address on its first line, and writes nothing more there.
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("Cannot start " + program);
    m_process = spawn(std::move(command), ends[1]);
    // With this copy left open, a child that dies early would not show up as the end of input, and
    // readLine would sit out its whole wait.
    close(ends[1]);
    std::string line = readLine(ends[0]);
    close(ends[0]);

    std::size_t url = line.find(kScheme);
    if (url == line.npos) {
        // The destructor does not run for a constructor that throws.
        stop();
        throw std::runtime_error("The local server did not start: " + program);
    }
    route(line.substr(url));
}

void LocalServer::route(const std::string& url) {
    if (url.starts_with(kScheme))
        m_address = url.substr(kScheme.size(), url.find_first_of("/ ", kScheme.size()) - kScheme.size());
    if (m_address.empty()) throw std::runtime_error("A server's address looks like http://HOST:PORT, unlike " + url);
    if (m_address.find(':') == m_address.npos) m_address += ":80";
    engine::Transfer::reroute(kAddressInContent, m_address);
}

void LocalServer::stop() {
    // 0 means no child and -1 a failed fork; kill would take them as this process's group and as
    // every process it may signal.
    if (m_process <= 0) return;
    kill(m_process, SIGTERM);
    waitpid(m_process, nullptr, 0);
}

Json::Value LocalServer::control(const std::string& name, const Json::Value& arguments) const {
    engine::TransferOptions transfer;
    transfer.url = fmt::format("{}{}/control/{}", kScheme, m_address, name);
    if (!arguments.isNull()) transfer.postBody = Json::FastWriter().write(arguments);
    engine::TransferResult result = engine::Transfer().perform(transfer);
    if (!result.succeeded)
        throw std::runtime_error(fmt::format("The server refused \"{}\": {} {}", name, result.error, result.body));

    Json::Value answer;
    Json::Reader().parse(result.body, answer);
    return answer;
}

void LocalServer::advance(double seconds) const {
    Json::Value arguments;
    arguments["seconds"] = seconds;
    control("advance", arguments);
}

}  // namespace host
