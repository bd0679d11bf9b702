// Each content file that the game reads, emptied, halved and with a bit flipped, in turn: the game plays on without a
// crash or a hang, and logs the damage with the file's name. The files are those that the tours open: the first
// chapter, every screen that a navigation type opens, and the scenarios that the areas name for the trial (each area's
// extra.cmake: `damage_tours(...)`), which open the screens' own views. Every run is a game of its own, in a child
// process, against a server of its own that reads the whole files, so that each plays the same.
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cctype>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "host/desktop/LocalServer.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Support.h"
#include "tools/drive/Scenario.h"

namespace {
namespace fs = std::filesystem;

constexpr int kShards = TARV_DAMAGED_SHARDS;
constexpr std::size_t kFilesAtOnce = TARV_DAMAGED_AT_ONCE;
constexpr int kSurveysAtOnce = 8;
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

// What a tour stops with when the back key alone does not lead home from a screen that it opened.
constexpr const char* kKept = "the back key does not lead home from ";

// Every navigation type in turn, each left by the back key alone, which must lead home whatever file is damaged.
constexpr const char* kEveryScreen = R"lua(
    login()
    local types = {}
    for _, number in pairs(NAV) do types[#types + 1] = number end
    table.sort(types)
    local kept = {}
    for _, number in ipairs(types) do
        pcall(navigate, number)
        wait(0.5)
        local from = screen()
        for _ = 1, 10 do
            if screen() == "HomeView" then break end
            if screen() == "Login" or screen() == "Splash" then pcall(login) else back() end
            wait(0.3)
        end
        if screen() ~= "HomeView" then
            kept[#kept + 1] = ("%s (navigation type %d)"):format(from, number)
            pcall(require("monkey").goHome)
        end
    end
    if #kept > 0 then error(KEPT .. table.concat(kept, ", "), 0) end
)lua";

// A scenario plays on past what damage takes from it: a step that fails is skipped, a check holds, a wait is short
// and a shot is not painted.
constexpr const char* kTolerant = R"(
    for _, name in ipairs({"tap", "hold", "drag", "enter", "back", "text", "bounds", "center", "enabled", "count",
                           "shows", "navigate", "request", "equal"}) do
        local step = _G[name]
        _G[name] = function(...)
            local results = { pcall(step, ...) }
            if results[1] then return unpack(results, 2) end
        end
    end
    local waitFor, waitUntil = waitFor, waitUntil
    _G.waitFor = function(target, seconds) pcall(waitFor, target, math.min(seconds or 3, 3)) end
    _G.waitUntil = function(holds, seconds) pcall(waitUntil, holds, math.min(seconds or 3, 3)) end
    assert = function(value, ...) return value, ... end
    shot = function() end
)";

// The battles' own checks of where fighters and numbers stand, which the scenarios make, are left out: they read no
// file, and they take most of a battle's time.
constexpr const char* kUnchecked = "require(\"battle\").leaveChecksOut()\n";

struct Tour {
    std::string name;
    std::string code;
};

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

std::string buildFolder() { return engine::executableFolder() + "../"; }
std::string contentFolder() { return buildFolder() + "content/"; }

// The tours, in the order in which they own the files that they open.
std::vector<Tour> tours() {
    std::vector<Tour> list{{"the first chapter", std::string(kUnchecked) + kFirstChapter},
                           {"every screen", fmt::format("KEPT = \"{}\"\n", kKept) + kEveryScreen}};
    std::ifstream named(buildFolder() + "damage-tours.txt");
    for (std::string path; std::getline(named, path);) {
        if (auto code = engine::readFile(path)) {
            list.push_back({fs::path(path).parent_path().filename().string() + "/" + fs::path(path).stem().string(),
                            kUnchecked + (kTolerant + *code)});
        }
    }
    return list;
}

// In the child: plays the tour on that content and writes what was logged to `out`.
[[noreturn]] void playChild(const std::string& content, const std::string& tour, int out) {
    std::string errors, warnings;
    bool kept = false;
    {
        engine::TemporaryFolder serverData;
        host::LocalServer server({serverData.path(), contentFolder(), drive::Session::kStartTime});
        host::LaunchOptions options;
        options.contentFolder = content;
        options.serverUrl = server.url();
        drive::Session session(options);
        for (const std::string& error : session.takeErrors()) errors += error + '\n';
        test::CapturedLog warned(engine::LogLevel::kWarning);
        test::CapturedLog logged;
        std::string stopped;
        drive::Scenario scenario(session);
        try {
            scenario.play(tour);
        } catch (const std::exception& stop) {
            stopped = fmt::format("(the scenario stopped: {})\n", stop.what());
            kept = std::string_view(stop.what()).find(kKept) != std::string_view::npos;
        }
        errors += logged.stop() + stopped;
        warnings = warned.stop();
    }
    // The first byte tells the parent whether there were errors, and whether a screen kept the player.
    errors = (kept ? "K" : errors.empty() ? "-" : "E") + errors + warnings;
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
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;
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

// One game on that content, in a child process, which the parent follows with `step` until it ends.
class Game {
public:
    Game(const std::string& content, const std::string& tour, OpenWatch* watch = nullptr)
        : m_watch(watch), m_deadline(std::chrono::steady_clock::now() + kLongestRun) {
        int pipeEnds[2];
        if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
            m_outcome.problem = "no pipe";
            return;
        }
        std::fflush(nullptr);
        m_child = fork();
        if (m_child == 0) {
            close(pipeEnds[0]);
            if (!std::freopen("/dev/null", "w", stdout)) _exit(1);
            playChild(content, tour, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        m_pipe = pipeEnds[0];
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Takes what the child wrote and opened within `milliseconds`; false once it has ended.
    bool step(int milliseconds) {
        if (m_pipe < 0) return false;
        if (std::chrono::steady_clock::now() > m_deadline) {
            kill(m_child, SIGKILL);
            m_outcome.problem = "it hung";
            return finish();
        }
        pollfd waiting[2] = {{m_pipe, POLLIN, 0}, {m_watch ? m_watch->fd() : -1, POLLIN, 0}};
        poll(waiting, 2, milliseconds);
        if (m_watch) m_watch->take(m_outcome.opened);
        if (!waiting[0].revents) return true;
        char buffer[4096];
        ssize_t size = read(m_pipe, buffer, sizeof buffer);
        if (size > 0) m_outcome.logged.append(buffer, static_cast<std::size_t>(size));
        return size > 0 || finish();
    }

    Outcome outcome() {
        while (step(100)) {
        }
        return m_outcome;
    }

private:
    bool finish() {
        close(m_pipe);
        m_pipe = -1;
        int status = 0;
        waitpid(m_child, &status, 0);
        if (m_watch) m_watch->take(m_outcome.opened);
        m_outcome.hasErrors = m_outcome.logged.starts_with('E') || m_outcome.logged.starts_with('K');
        if (m_outcome.logged.starts_with('K')) m_outcome.problem = "a screen kept the player";
        if (!m_outcome.logged.empty()) m_outcome.logged.erase(0, 1);
        if (m_outcome.problem.empty() && WIFSIGNALED(status)) {
            m_outcome.problem = fmt::format("it crashed with signal {}", WTERMSIG(status));
        } else if (m_outcome.problem.empty() && (!WIFEXITED(status) || WEXITSTATUS(status) != 0)) {
            m_outcome.problem = fmt::format("it ended with status {}", WEXITSTATUS(status));
        }
        return false;
    }

    OpenWatch* m_watch;
    std::chrono::steady_clock::time_point m_deadline;
    pid_t m_child = -1;
    int m_pipe = -1;
    Outcome m_outcome;
};

// Whether `name` stands in `text` as a whole name, not as the start or end of a longer one ("Item" in "ItemList").
bool containsName(const std::string& text, const std::string& name) {
    auto isPartOfName = [](char each) { return std::isalnum(static_cast<unsigned char>(each)) || each == '_'; };
    for (std::size_t at = text.find(name); at != text.npos; at = text.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || !isPartOfName(text[at - 1])) && (end == text.size() || !isPartOfName(text[end]))) return true;
    }
    return false;
}

// The names under which the game may ask for the file: with or without its extensions and the folders that the
// search paths add. Lines that the tour logs on whole content do not count; nor does a longer name that begins or ends
// with the file's, as when many files are damaged at once.
bool mentions(const std::string& logged, const std::string& file, const std::set<std::string>& usual) {
    std::string errors;
    for (std::size_t at = 0; at < logged.size();) {
        std::size_t end = std::min(logged.find('\n', at), logged.size());
        std::string line = logged.substr(at, end - at);
        if (!usual.contains(line)) errors += line + '\n';
        at = end + 1;
    }
    for (const char* folder : {"", "lang/ui/ccb/", "lang/", "ui/ccb/", "scripts/"}) {
        if (!file.starts_with(folder)) continue;
        std::string name = file.substr(std::string_view(folder).size());
        std::size_t slash = name.rfind('/') == name.npos ? 0 : name.rfind('/') + 1;
        if (containsName(errors, name) || containsName(errors, name.substr(0, name.find('.', slash)))) {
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

std::set<std::string> linesOf(const std::string& text) {
    std::set<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = std::min(text.find('\n', at), text.size());
        lines.insert(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

// What each tour opens and logs on whole content, and the files that it is the first to open.
struct Survey {
    std::vector<std::set<std::string>> owned, usual;
    std::string problems;
};

// A copy of the packed content, made of links, so that a file can be replaced on its own.
std::string linkedCopy(const std::string& folder) {
    fs::copy(contentFolder(), folder, fs::copy_options::recursive | fs::copy_options::create_hard_links);
    return folder;
}

// Plays every tour on whole content, a few at once, each on a copy of its own so that their openings stay apart.
Survey survey(const std::vector<Tour>& list) {
    Survey found{std::vector<std::set<std::string>>(list.size()), std::vector<std::set<std::string>>(list.size()), ""};
    std::vector<std::set<std::string>> opened(list.size());
    for (std::size_t first = 0; first < list.size(); first += kSurveysAtOnce) {
        std::vector<std::unique_ptr<OpenWatch>> watches;
        std::vector<std::unique_ptr<Game>> runs;
        for (std::size_t index = first; index < std::min(first + kSurveysAtOnce, list.size()); ++index) {
            std::string copy = linkedCopy(test::scratchFolder() + fmt::format("survey{}/", index));
            watches.push_back(std::make_unique<OpenWatch>(copy));
            runs.push_back(std::make_unique<Game>(copy, list[index].code, watches.back().get()));
        }
        for (bool running = true; running;) {
            running = false;
            for (auto& run : runs) running = run->step(20) || running;
        }
        for (std::size_t at = 0; at < runs.size(); ++at) {
            const Outcome outcome = runs[at]->outcome();
            const Tour& tour = list[first + at];
            if (!outcome.problem.empty() || outcome.opened.size() < 50)
                found.problems += fmt::format("{} on whole content: {} ({} files)\n{}\n", tour.name, outcome.problem,
                                              outcome.opened.size(), outcome.logged);
            opened[first + at] = outcome.opened;
            found.usual[first + at] = linesOf(outcome.logged);
        }
    }
    std::set<std::string> taken;
    for (std::size_t index = 0; index < list.size(); ++index) {
        for (const std::string& file : opened[index]) {
            if (taken.insert(file).second) found.owned[index].insert(file);
        }
    }
    return found;
}

// What decides the survey: the sources that the build is made from (which its build records, the content's among them),
// the packed content's files and the tours. The packing encrypts afresh each time, so the files count by name and size;
// the sanitizers change none of what a tour opens or logs.
std::string surveyKey(const std::vector<Tour>& list) {
    const auto sources = engine::readFile(buildFolder() + "damage-sources.txt");
    if (!sources) return "";
    std::size_t key = std::hash<std::string>()(*sources);
    const auto mix = [&key](std::string_view text) { key = key * 1000003 ^ std::hash<std::string_view>()(text); };
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(contentFolder())) {
        if (entry.is_regular_file()) {
            files.push_back(
                fmt::format("{} {}", fs::relative(entry.path(), contentFolder()).string(), entry.file_size()));
        }
    }
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) mix(file);
    for (const Tour& tour : list) {
        mix(tour.name);
        mix(tour.code);
    }
    return fmt::format("{:016x}", key);
}

// A kept survey of that key: this build's, or another's beside it. A line a file: "k" and the key; "o", the tour's
// number and its file; or "u", the tour's number and a usual line.
std::optional<Survey> keptSurvey(const std::string& key, std::size_t tours) {
    std::vector<fs::path> kept{buildFolder() + "damage-survey.txt"};
    for (const auto& build : fs::directory_iterator(fs::canonical(buildFolder()).parent_path())) {
        kept.push_back(build.path() / "damage-survey.txt");
    }
    for (const fs::path& path : kept) {
        std::ifstream file(path);
        std::string line;
        if (key.empty() || !std::getline(file, line) || line != "k\t" + key) continue;
        Survey found{std::vector<std::set<std::string>>(tours), std::vector<std::set<std::string>>(tours), ""};
        while (std::getline(file, line)) {
            std::size_t tab = line.find('\t', 2);
            if (line.size() < 3 || tab == line.npos) continue;
            std::size_t tour = std::stoul(line.substr(2, tab - 2));
            if (tour >= tours) continue;
            (line[0] == 'o' ? found.owned : found.usual)[tour].insert(line.substr(tab + 1));
        }
        return found;
    }
    return std::nullopt;
}

// The survey is made once for all shards, before them, and kept until the sources or the content change; another build
// of the same sources and content lends its own.
Survey sharedSurvey(const std::vector<Tour>& list) {
    const std::string path = buildFolder() + "damage-survey.txt";
    const int lock = open((path + ".lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644);
    flock(lock, LOCK_EX);
    const std::string key = surveyKey(list);
    std::optional<Survey> found = keptSurvey(key, list.size());
    if (!found) {
        found = survey(list);
        std::ofstream kept(path + ".new");
        kept << "k\t" << key << '\n';
        for (std::size_t tour = 0; tour < list.size(); ++tour) {
            for (const std::string& file : found->owned[tour]) kept << "o\t" << tour << '\t' << file << '\n';
            for (const std::string& line : found->usual[tour]) kept << "u\t" << tour << '\t' << line << '\n';
        }
        kept.close();
        if (found->problems.empty() && !key.empty()) fs::rename(path + ".new", path);
    }
    flock(lock, LOCK_UN);
    close(lock);
    return *found;
}

class DamagedContent : public testing::TestWithParam<int> {
protected:
    DamagedContent() : m_copy(linkedCopy(test::scratchFolder() + "content/")) {}

    // Plays the tour with those files damaged, then puts them back.
    Outcome playDamaged(const Tour& tour, const std::vector<std::string>& files, const Damage& damage) {
        for (const std::string& file : files) {
            const std::string bytes = engine::readFile(m_copy + file).value_or("");
            EXPECT_TRUE(engine::writeFileAtomically(m_copy + file, damage.apply(bytes, file)));
        }
        Outcome outcome = Game(m_copy, tour.code).outcome();
        for (const std::string& file : files) {
            fs::remove(m_copy + file);
            fs::create_hard_link(contentFolder() + file, m_copy + file);
        }
        return outcome;
    }

    std::string m_copy;
};

// Whether a file of the content has a name that holds the text.
bool namesContent(const std::string& text) {
    for (const auto& entry : fs::recursive_directory_iterator(contentFolder())) {
        if (entry.is_regular_file() && fs::relative(entry.path(), contentFolder()).string().find(text) != text.npos) {
            return true;
        }
    }
    return false;
}

// The survey that the shards share, made before them: every tour plays on whole content.
TEST(DamagedContentSurvey, IsMadeOnWholeContent) {
    const Survey found = sharedSurvey(tours());
    EXPECT_EQ(found.problems, "") << "every tour plays on whole content";
}

// Files are damaged a few at a time, each of another folder; a file whose damage the run does not show to be handled
// is then played on its own, which is what the test judges. TARV_DAMAGED_FILE, when set, picks the files whose names
// contain it. A shard that is left without a file to damage fails.
TEST_P(DamagedContent, IsLoggedByNameAndNeverCrashes) {
    const char* picked = std::getenv("TARV_DAMAGED_FILE");
    ASSERT_TRUE(!picked || namesContent(picked)) << "TARV_DAMAGED_FILE=" << picked << " names no file of the content";
    const std::vector<Tour> list = tours();
    const Survey found = sharedSurvey(list);
    ASSERT_EQ(found.problems, "") << "every tour plays on whole content";

    struct Group {
        std::size_t tour;
        const Damage* damage;
        std::vector<std::string> files;
    };
    std::vector<Group> groups;
    std::size_t opened = 0, pickedFiles = 0;
    for (std::size_t tour = 0; tour < list.size(); ++tour) {
        std::vector<std::string> files;
        for (const std::string& file : found.owned[tour]) {
            if (!picked || file.find(picked) != file.npos) files.push_back(file);
        }
        opened += found.owned[tour].size();
        pickedFiles += files.size();
        const std::size_t count = (files.size() + kFilesAtOnce - 1) / kFilesAtOnce;
        for (const Damage& damage : kDamages) {
            for (std::size_t first = 0; first < count; ++first) {
                Group group{tour, &damage, {}};
                for (std::size_t at = first; at < files.size(); at += count) group.files.push_back(files[at]);
                groups.push_back(std::move(group));
            }
        }
    }
    ASSERT_GT(groups.size(), std::size_t(GetParam()))
        << fmt::format("no case in shard {} of {}: the tours open {} files, {} of them picked, in {} groups",
                       GetParam(), kShards, opened, pickedFiles, groups.size());
    std::size_t games = 0, damaged = 0;
    for (std::size_t index = GetParam(); index < groups.size(); index += kShards) {
        const Group& group = groups[index];
        const Tour& tour = list[group.tour];
        const std::set<std::string>& usual = found.usual[group.tour];
        damaged += group.files.size();
        // The files that a run does not show to be handled are played again together, and halved while none of them
        // is: one whose damage stops the tour early hides the others only until it is played apart from them.
        std::vector<std::vector<std::string>> waiting{group.files};
        while (!waiting.empty()) {
            std::vector<std::string> files = std::move(waiting.back());
            waiting.pop_back();
            const Outcome outcome = playDamaged(tour, files, *group.damage);
            ++games;
            std::vector<std::string> left;
            for (const std::string& file : files) {
                const bool handled = outcome.problem.empty() &&
                                     (!isNoticeable(file, *group.damage) || mentions(outcome.logged, file, usual));
                if (!handled) left.push_back(file);
            }
            if (files.size() == 1) {
                EXPECT_EQ(outcome.problem, "") << files[0] << " " << group.damage->name << " in " << tour.name << ":\n"
                                               << outcome.logged;
                EXPECT_TRUE(left.empty() || !outcome.problem.empty())
                    << files[0] << " " << group.damage->name << " in " << tour.name << " is not logged by name:\n"
                    << outcome.logged;
            } else if (left.size() == files.size()) {
                waiting.emplace_back(left.begin(), left.begin() + std::ptrdiff_t(left.size() / 2));
                waiting.emplace_back(left.begin() + std::ptrdiff_t(left.size() / 2), left.end());
            } else if (!left.empty()) {
                waiting.push_back(std::move(left));
            }
        }
    }
    std::printf("%zu damages in %zu games; of %zu files that %zu tours open\n", damaged, games, opened, list.size());
}

INSTANTIATE_TEST_SUITE_P(Shards, DamagedContent, testing::Range(0, kShards));

}  // namespace
