/*
 * Plays scenarios in processes of their own to check who may use a data folder, what a game leaves
 * in it, and which folders are refused. A Game writes its scenario to a temporary folder, spawns
 * tarv-drive with it and holds the reading end of a pipe; end() then gathers the output and the
 * exit code. play() does all of that in one call, for games that need no steering. Where two games
 * must overlap, test and scenario signal each other through files: the scenario makes "ready" and
 * looks for "stop". Results are judged by exit code, printed text and the files left behind.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/base/Files.h"

// POSIX leaves this declaration to the program; passing it to posix_spawn gives the game the
// test's own environment.
extern char** environ;

namespace {

using testing::HasSubstr;

struct Outcome {
    // Stays -1 when the process was ended by a signal, as it then has no exit code.
    int exitCode;
    std::string output;
};

// A game of its own process: tarv-drive playing `scenario`.
class Game {
public:
    // Starts the game and returns while it runs. Each Game needs one end(), which closes the pipe
    // and reaps the process.
    Game(std::vector<std::string> arguments, const std::string& scenario) {
        const std::string file = m_folder.path() + "scenario.lua";
        EXPECT_TRUE(engine::writeFileAtomically(file, scenario));
        // The program goes first and the scenario last: {"--data", d} becomes {tarv-drive,
        // "--data", d, scenario.lua}.
        arguments.insert(arguments.begin(), engine::executableFolder() + "tarv-drive");
        arguments.push_back(file);
        // These pointers lead into the strings of `arguments`, which must not change or move until
        // the spawn is done. The null marks the end of the list.
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);

        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Both streams go into the one pipe, so a test finds a message wherever the game printed
        // it.
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        EXPECT_EQ(posix_spawn(&m_process, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // The game has its own copy of the writing end. Were this one left open, read() in end()
        // would never see the end of the output.
        close(ends[1]);
        m_output = ends[0];
    }

    // Waits for it to end.
    Outcome end() {
        Outcome outcome{-1, {}};
        char buffer[4096];
        // The output is drained before waiting: a game that fills the pipe blocks until someone
        // reads, and so would never exit if waitpid() came first.
        for (ssize_t read = 0; (read = ::read(m_output, buffer, sizeof buffer)) > 0;)
            outcome.output.append(buffer, read);
        close(m_output);
        int status = 0;
        waitpid(m_process, &status, 0);
        if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
        return outcome;
    }
    // SIGKILL cannot be caught, so the game gets no chance to tidy up. end() is still needed
    // afterwards.
    void kill() { ::kill(m_process, SIGKILL); }

private:
    engine::TemporaryFolder m_folder;
    pid_t m_process = 0;
    int m_output = -1;
};

Outcome play(std::vector<std::string> arguments, const std::string& scenario = "login('Warden Twice')") {
    return Game(std::move(arguments), scenario).end();
}

// Until the file is there, for a minute at most.
bool appears(const std::string& file) {
    for (int tenths = 0; tenths < 600; ++tenths) {
        if (std::filesystem::exists(file)) return true;
        usleep(100'000);
    }
    return false;
}

// Logs in, saves coins, and plays on in real time until told to stop, saving more coins then.
std::string firstGame(const std::string& signals) {
    // Doubled braces are fmt's way to write single ones, and {0} is the signals folder, whose path
    // must end in a slash. "ready" is made after the first coins are set, so whoever sees it knows
    // that they are. The loop gives up after 600 rounds, so an abandoned game still ends.
    return fmt::format(R"(
        login("Warden Twice")
        server.control("player", {{ user = {{ coin = 5003080 }} }})
        io.open("{0}ready", "w"):close()
        for _ = 1, 600 do
            if io.open("{0}stop") then break end
            os.execute("sleep 0.1")
        end
        server.control("player", {{ user = {{ coin = 5009240 }} }})
    )",
                       signals);
}

std::string coinsIn(const std::string& dataFolder) {
    std::string world = engine::readFile(dataFolder + "server/world.lua").value_or("");
    // The key is 9 characters long, so the value starts at at + 9. With the key at 20 and a comma
    // at 36, the value is the 36 - 20 - 9 = 7 characters from 29. A missing file or key gives "".
    auto at = world.find("[\"coin\"]=");
    return at == world.npos ? "" : world.substr(at + 9, world.find_first_of(",}", at) - at - 9);
}

std::vector<std::string> listing(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) names.push_back(entry.path());
    // Directory order is unspecified; sorting lets two listings be compared with ==.
    std::ranges::sort(names);
    return names;
}

TEST(DataFolder, IsOneGamesAtATimeAndFreeOnceItEndsOrIsKilled) {
    engine::TemporaryFolder data, signals;
    Game first({"--data", data.path()}, firstGame(signals.path()));
    ASSERT_TRUE(appears(signals.path() + "ready"));

    Outcome second = play({"--data", data.path()});
    EXPECT_NE(second.exitCode, 0);
    EXPECT_THAT(second.output, HasSubstr("Another game is playing from the data folder " + data.path()));
    // The refusal has to read as a plain message, with the word "error" nowhere in it.
    EXPECT_EQ(second.output.find("error"), second.output.npos) << second.output;

    std::ofstream(signals.path() + "stop");
    Outcome ended = first.end();
    EXPECT_EQ(ended.exitCode, 0) << ended.output;
    EXPECT_EQ(coinsIn(data.path()), "5009240") << "the second game wrote over the first's progress";

    Outcome later = play({"--data", data.path()});
    EXPECT_EQ(later.exitCode, 0) << "the folder is free once the first has ended: " << later.output;
    EXPECT_EQ(coinsIn(data.path()), "5009240");

    // Old signals would mislead the next game: "ready" would satisfy appears() at once, and "stop"
    // would break the loop early, so that 5009240 was saved.
    std::filesystem::remove(signals.path() + "ready");
    std::filesystem::remove(signals.path() + "stop");
    Game killed({"--data", data.path()}, firstGame(signals.path()));
    ASSERT_TRUE(appears(signals.path() + "ready"));
    killed.kill();
    // Returns once the process is gone, so the next game cannot meet it still alive.
    killed.end();
    // As a kill in the middle of saving leaves them.
    for (const char* leftover :
         {"server/world.lua.4242.tmp", "server/.writable.7.tmp", "game/settings.4242.tmp", "game/cookie.31.tmp",
          "game/.writable.7.tmp", "overlay/platform/config.txt.varne.5.tmp"})
        ASSERT_TRUE(engine::writeFileAtomically(data.path() + leftover, "cut short"));
    Outcome afterKill = play({"--data", data.path(), "--platform", "commentAppUrl=https://rate.example/tarv"});
    EXPECT_EQ(afterKill.exitCode, 0) << "a killed game let go of the folder: " << afterKill.output;
    EXPECT_EQ(coinsIn(data.path()), "5003080") << "what the killed game saved";
    for (const std::string& file : listing(data.path())) EXPECT_FALSE(file.ends_with(".tmp")) << file;
}

TEST(DataFolder, AFolderThatCannotServeIsRefusedByNameAndLeftAsItWas) {
    engine::TemporaryFolder scratch;
    const std::string root = scratch.path();
    std::filesystem::create_directories(root + "empty");
    std::filesystem::create_directories(root + "unpacked/data");
    std::ofstream(root + "unpacked/data/local.tsv") << "key\tvalue\n";
    std::ofstream(root + "a file") << "not a folder";
    std::filesystem::create_directories(root + "odd data");
    std::ofstream(root + "odd data/server") << "a file where a folder belongs";
    std::filesystem::create_directories(root + "read-only");
    chmod((root + "read-only").c_str(), 0555);

    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        std::string says;
    };
    // The folders are given without a closing slash, but the messages name them with one.
    std::vector<Case> cases{
        {"an empty content folder", {"--content", root + "empty"}, "The content folder " + root + "empty/ holds no"},
        {"content that was never packed", {"--content", root + "unpacked"}, root + "unpacked/ holds no packed"},
        {"no content folder", {"--content", root + "none"}, "There is no content folder " + root + "none/"},
        {"a data folder inside a file", {"--data", root + "a file/data"}, root + "a file/data/ cannot be written"},
        {"a file in a data folder's place", {"--data", root + "odd data"}, root + "odd data/ cannot be written"},
    };
    // Permissions do not hold back the superuser.
    if (geteuid() != 0)
        cases.push_back({"a read-only data folder", {"--data", root + "read-only"}, "cannot be written"});

    // Taken once the fixtures stand and compared after all the runs: a refused game may neither
    // add nor remove a path, such as the absent "none".
    const std::vector<std::string> before = listing(root);
    for (const Case& each : cases) {
        Outcome outcome = play(each.arguments);
        EXPECT_NE(outcome.exitCode, 0) << each.what;
        EXPECT_THAT(outcome.output, HasSubstr(each.says)) << each.what;
    }
    EXPECT_EQ(listing(root), before);
    chmod((root + "read-only").c_str(), 0755);
}

}  // namespace
