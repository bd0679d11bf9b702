// Each content file that the first chapter reads, emptied, halved and with a bit flipped, in turn: the game plays on
// without a crash or a hang, and logs the damage with the file's name. Every run is a game of its own, in a child
// process, against a server of its own that reads the whole files, so that each plays the same battle.
#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <set>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "host/desktop/LocalServer.h"
#include "tests/support/Support.h"
#include "tools/drive/Scenario.h"

namespace {
namespace fs = std::filesystem;

constexpr int kShards = 8;
constexpr std::size_t kFilesAtOnce = 8;
constexpr auto kLongestRun = std::chrono::seconds(240);

// A new player through the greeting to the first stage of the first chapter, and runs of it until a battle is won or
// lost. Damaged content may stop it early; that is not what is tested.
constexpr const char* kFirstChapter = R"(
    local pve = require("pve")
    pve.start("Rookie")
    tap("onExplore")
    for run = 1, 8 do
        tap("onTouchExplore")
        wait(5)
        if shows("Battle") then pve.fight() break end
        pve.closePopups()
    end
)";

struct Damage {
    const char* name;
    std::string (*apply)(std::string bytes, const std::string& file);
};

// A flipped bit where every reader looks: the last block of an encrypted file, which holds its length, and the first
// byte of any other, which begins its signature or its first word.
std::string flipBit(std::string bytes, const std::string& file) {
    if (bytes.empty()) return bytes;
    std::size_t at = file.ends_with(".varne") ? bytes.size() - 5 : 0;
    bytes[at] = static_cast<char>(bytes[at] ^ 0x80);
    return bytes;
}

constexpr Damage kDamages[] = {
    {"emptied", [](std::string, const std::string&) { return std::string(); }},
    {"halved", [](std::string bytes, const std::string&) { return bytes.substr(0, bytes.size() / 2); }},
    {"bit-flipped", flipBit},
};

struct Outcome {
    std::string problem;  // a crash or a hang; empty when the game played on
    std::string logged;   // its errors and warnings, a line each, errors first
    std::set<std::string> opened;
    bool hasErrors = false;
};

std::string contentFolder() { return engine::executableFolder() + "../content/"; }

// In the child: plays the first chapter on that content and writes what was logged to `out`.
[[noreturn]] void playChild(const std::string& content, int out) {
    std::mutex mutex;
    std::string errors, warnings;
    {
        engine::TemporaryFolder serverData;
        host::LocalServer server({serverData.path(), contentFolder(), drive::Session::kStartTime});
        host::LaunchOptions options;
        options.contentFolder = content;
        options.serverUrl = server.url();
        drive::Session session(options);
        for (const std::string& error : session.takeErrors()) errors += error + '\n';
        engine::LogSink own = [&](engine::LogLevel level, const std::string& line) {
            std::lock_guard lock(mutex);
            if (level == engine::LogLevel::kError) errors += line + '\n';
            if (level == engine::LogLevel::kWarning) warnings += line + '\n';
        };
        engine::LogSink inner = engine::setLogSink(own);
        drive::Scenario scenario(session);
        try {
            scenario.play(kFirstChapter);
        } catch (const std::exception& stop) {
            std::lock_guard lock(mutex);
            errors += fmt::format("(the scenario stopped: {})\n", stop.what());
        }
        engine::setLogSink(inner);
    }
    // The first byte tells the parent whether there were errors.
    errors = (errors.empty() ? "-" : "E") + errors + warnings;
    for (std::size_t at = 0; at < errors.size();) {
        ssize_t written = write(out, errors.data() + at, errors.size() - at);
        if (written <= 0) break;
        at += static_cast<std::size_t>(written);
    }
    _exit(0);
}

// Watches every folder of `root` for files that are opened.
class OpenWatch {
public:
    explicit OpenWatch(const std::string& root) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), m_root(root) {
        watch(root);
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (entry.is_directory()) watch(entry.path().string() + "/");
        }
    }
    ~OpenWatch() { close(m_fd); }
    int fd() const { return m_fd; }

    void take(std::set<std::string>& opened) {
        alignas(inotify_event) char buffer[1 << 16];
        for (ssize_t size; (size = read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0 && !(event->mask & IN_ISDIR)) opened.insert(m_folders[event->wd] + event->name);
                at += sizeof(inotify_event) + event->len;
            }
        }
    }

private:
    void watch(const std::string& folder) {
        int wd = inotify_add_watch(m_fd, folder.c_str(), IN_OPEN);
        if (wd >= 0) m_folders[wd] = folder.substr(m_root.size());
    }

    int m_fd;
    std::string m_root;
    std::map<int, std::string> m_folders;
};

// One game on that content, in a child process.
Outcome play(const std::string& content, OpenWatch* watch = nullptr) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return {"no pipe", "", {}};
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        if (!std::freopen("/dev/null", "w", stdout)) _exit(1);
        playChild(content, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    Outcome outcome;
    const auto deadline = std::chrono::steady_clock::now() + kLongestRun;
    for (bool open = true; open;) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            outcome.problem = "it hung";
            break;
        }
        pollfd waiting[2] = {{pipeEnds[0], POLLIN, 0}, {watch ? watch->fd() : -1, POLLIN, 0}};
        poll(waiting, 2, 100);
        if (watch) watch->take(outcome.opened);
        if (waiting[0].revents) {
            char buffer[4096];
            ssize_t size = read(pipeEnds[0], buffer, sizeof buffer);
            if (size > 0) outcome.logged.append(buffer, static_cast<std::size_t>(size));
            open = size > 0;
        }
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (watch) watch->take(outcome.opened);
    outcome.hasErrors = outcome.logged.starts_with('E');
    if (!outcome.logged.empty()) outcome.logged.erase(0, 1);
    if (outcome.problem.empty() && WIFSIGNALED(status)) {
        outcome.problem = fmt::format("it crashed with signal {}", WTERMSIG(status));
    } else if (outcome.problem.empty() && (!WIFEXITED(status) || WEXITSTATUS(status) != 0)) {
        outcome.problem = fmt::format("it ended with status {}", WEXITSTATUS(status));
    }
    return outcome;
}

// The names under which the game may ask for the file: with or without its extensions and the folders that the
// search paths add.
bool mentions(const std::string& errors, const std::string& file) {
    for (const char* folder : {"", "lang/ui/ccb/", "lang/", "ui/ccb/", "scripts/"}) {
        if (!file.starts_with(folder)) continue;
        std::string name = file.substr(std::string_view(folder).size());
        std::size_t slash = name.rfind('/') == name.npos ? 0 : name.rfind('/') + 1;
        if (errors.find(name) != errors.npos || errors.find(name.substr(0, name.find('.', slash))) != errors.npos) {
            return true;
        }
    }
    return false;
}

// A sound carries no check: a cut or changed one plays as far as it goes, so that only an empty one is noticed. A video
// is only handed to the device's player, which reads it.
bool isNoticeable(const std::string& file, const Damage& damage) {
    if (file.starts_with("video/")) return false;
    return !file.ends_with(".mp3") || damage.apply == kDamages[0].apply;
}

class DamagedContent : public testing::TestWithParam<int> {
protected:
    // A copy of the packed content, made of links, so that a file can be replaced on its own.
    DamagedContent() : m_copy(test::scratchFolder() + "content/") {
        fs::copy(contentFolder(), m_copy, fs::copy_options::recursive | fs::copy_options::create_hard_links);
    }

    // Plays with those files damaged, then puts them back.
    Outcome playDamaged(const std::vector<std::string>& files, const Damage& damage) {
        for (const std::string& file : files) {
            const std::string bytes = engine::readFile(m_copy + file).value_or("");
            EXPECT_TRUE(engine::writeFileAtomically(m_copy + file, damage.apply(bytes, file)));
        }
        Outcome outcome = play(m_copy);
        for (const std::string& file : files) {
            fs::remove(m_copy + file);
            fs::create_hard_link(contentFolder() + file, m_copy + file);
        }
        return outcome;
    }

    // The files that a group's run did not show to be handled: all of them after a crash or a hang.
    static std::vector<std::string> suspects(const std::vector<std::string>& group, const Damage& damage,
                                             const Outcome& outcome) {
        std::vector<std::string> left;
        for (const std::string& file : group) {
            if (!outcome.problem.empty() || (isNoticeable(file, damage) && !mentions(outcome.logged, file))) {
                left.push_back(file);
            }
        }
        return left;
    }

    std::string m_copy;
};

// Files are damaged a few at a time, each of another folder; a file whose damage the run does not show to be handled
// is then played on its own, which is what the test judges. TARV_DAMAGED_FILE, when set, picks the files whose names
// contain it.
TEST_P(DamagedContent, IsLoggedByNameAndNeverCrashes) {
    OpenWatch watch(m_copy);
    Outcome whole = play(m_copy, &watch);
    ASSERT_EQ(whole.problem, "");
    ASSERT_FALSE(whole.hasErrors) << "the first chapter plays without an error on whole content:\n" << whole.logged;
    ASSERT_GT(whole.opened.size(), 50u);

    const char* picked = std::getenv("TARV_DAMAGED_FILE");
    std::vector<std::string> files;
    int index = 0;
    for (const std::string& file : whole.opened) {
        if (index++ % kShards == GetParam() && (!picked || file.find(picked) != file.npos)) files.push_back(file);
    }
    const std::size_t groups = (files.size() + kFilesAtOnce - 1) / kFilesAtOnce;
    for (const Damage& damage : kDamages) {
        for (std::size_t first = 0; first < groups; ++first) {
            std::vector<std::string> group;
            for (std::size_t at = first; at < files.size(); at += groups) group.push_back(files[at]);
            for (const std::string& file : suspects(group, damage, playDamaged(group, damage))) {
                Outcome alone = playDamaged({file}, damage);
                EXPECT_EQ(alone.problem, "") << file << " " << damage.name << ":\n" << alone.logged;
                if (isNoticeable(file, damage)) {
                    EXPECT_TRUE(mentions(alone.logged, file))
                        << file << " " << damage.name << " is not logged by name:\n"
                        << alone.logged;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, DamagedContent, testing::Range(0, kShards));

}  // namespace
