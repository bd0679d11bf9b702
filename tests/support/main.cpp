/*
 * Starts the test program and gives each test its own state. A listener sets up the folder, paths,
 * clock and random seed before a test, and drops the game's shared objects after it. The log sink
 * sorts each line: warnings are collected, and an error goes to the living LoggedErrors or else
 * fails the test. The helpers for files, time and logs work on the same few variables, so they
 * belong inside a running test.
 */
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <optional>

#include "app/GameManager.h"
#include "components/DMessageBox.h"
#include "engine/audio/Audio.h"
#include "engine/base/BackgroundWork.h"
#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/script/ScriptEngine.h"
#include "scenes/game/tutorials/Tutorial.h"
#include "scenes/game/user/UserInfoView.h"
#include "tests/support/EachAlone.h"
#include "tests/support/Support.h"
#include "utils/BuildSettings.h"
#include "utils/Crypto.h"
#include "utils/Lang.h"

namespace test {
namespace {

// Has a value only between OnTestStart and OnTestEnd; provideFile and scratchFolder need it.
std::optional<engine::TemporaryFolder> folder;
// Has a value while a LoggedErrors lives. There is one slot, so only one such object may live at a
// time: a second would empty it, and the first to go would end the collecting for both.
std::optional<std::string> expectedErrors;
std::mutex warningsLock;  // warnings come from any thread
std::string warnings;

void onLog(engine::LogLevel level, const std::string& line) {
    if (level == engine::LogLevel::kWarning) {
        std::lock_guard hold(warningsLock);
        warnings += line + '\n';
    }
    // Warnings pass here too, so they are both kept and printed.
    if (level != engine::LogLevel::kError) {
        fmt::print("{}\n", line);
    } else if (expectedErrors) {
        *expectedErrors += line + '\n';
    } else {
        ADD_FAILURE() << line;
    }
}

class FreshStart : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        // Comes first because the paths below are built from this folder.
        folder.emplace();
        std::lock_guard hold(warningsLock);
        warnings.clear();
        auto& files = engine::FileUtils::shared();
        files.setContentRoot(engine::executableFolder() + "../content/");
        files.setWritablePath(folder->path() + "writable/");
        // The order decides which file wins: "provided/" stands first so that a test's own file
        // hides the sample one of the same name.
        files.setSearchPaths({folder->path() + "provided/", "lang/", "", "lang/ui/ccb/", "ui/ccb/", "scripts/"});
        Lang::setLangFile("data/local");
        engine::Clock::simulate(kStartTime);
        engine::Random::seed(1);
    }

    // Each test provides files of its own and starts afresh: what a logout and a content update drop go at its end, and
    // so do the request client, which holds the test's cookie file, and the sound device, which numbers its effects.
    void OnTestEnd(const testing::TestInfo&) override {
        DMessageBox::setContainer(nullptr);
        Tutorial::purgeTutorial();
        UserInfoView::purgeUserInfoView();
        GameManager::sharedGameManager()->forgetContent();
        GameManager::purgeGameManager();
        engine::singletonSlot<engine::Audio>().reset();
        // Comes after the purges, so that what they autorelease is freed as well.
        engine::AutoreleasePool::drainAll();
        // The folder goes last, after the objects that may still hold files in it.
        folder.reset();
    }
};

}  // namespace

LoggedErrors::LoggedErrors(bool required) : m_required(required) { expectedErrors.emplace(); }

// The check has to come before the reset, after which text() would be empty.
LoggedErrors::~LoggedErrors() {
    if (m_required) {
        EXPECT_NE(text(), "") << "an error should have been logged";
    }
    expectedErrors.reset();
}

std::string LoggedErrors::text() const { return expectedErrors.value_or(""); }

std::string loggedWarnings() {
    std::lock_guard hold(warningsLock);
    return warnings;
}

void passTime(double seconds) {
    // Half a second gives 30 frames. Zero still gives one, which callers use to let finished
    // background work deliver its results.
    for (long frames = std::max(1L, std::lround(seconds * 60)); frames > 0; --frames) {
        engine::AutoreleasePool pool;
        ASSERT_TRUE(engine::BackgroundWork::waitUntilIdle(60));
        // The clock moves first, so that timers run by the update see the new time.
        engine::Clock::advance(1.0 / 60);
        engine::Scheduler::main()->update(1.0f / 60);
    }
}

void provideFile(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(engine::writeFileAtomically(folder->path() + "provided/" + name, bytes));
    // A lookup remembered from before the file was written could otherwise hide it.
    engine::FileUtils::shared().purgeCachedEntries();
}

void provideTable(const std::string& name, const std::string& lines) {
    // Builds the form in which tables are stored: "data/skill" becomes "data/skill.txt" plus the
    // extension, encrypted, with \r\n line ends. Pass lines that end in plain \n, since a \r\n
    // would turn into \r\r\n.
    provideFile(name + ".txt" + kEncryptedExtension,
                EncodeAES(build::kTableKey, engine::replaceAll(lines, "\n", "\r\n")));
}

void setServerTime(unsigned time) {
    // Doubled braces are fmt's escape for single ones: for kStartTime the text is
    // {"code":"0000","ts":1772452800}.
    auto reply = JsonDocument::parse(fmt::format(R"({{"code":"0000","ts":{}}})", time));
    GameManager::sharedGameManager()->onSyncTime({}, reply);
}

std::string scratchFolder() { return folder->path(); }

}  // namespace test

int main(int argc, char** argv) {
    // SDL reads these when it starts, so they must be set before any test touches video or sound.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The last argument 0 keeps a value that is already set; the other variables are overwritten.
    setenv("LP_NUM_THREADS", "1", 0);  // as the scenarios' environment has it: see tests/CMakeLists.txt
    setenv("TZ", "UTC", 1);
    // One more than argc, to take in the null pointer that ends argv.
    std::vector<char*> arguments(argv, argv + argc + 1);  // as given, before the test flags are taken out
    testing::InitGoogleMock(&argc, argv);
    // A value here is the exit code of the whole run, and no test then runs in this process;
    // without one the tests run below.
    if (std::optional<int> failed = test::runEachAlone(arguments.data())) return *failed;
    engine::setLogSink(test::onLog);
    // GoogleTest takes ownership of the listener and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new test::FreshStart);
    int failed = RUN_ALL_TESTS();
    // Script memory is the script state's own, invisible to a leak check until the state closes.
    engine::ScriptEngine::purge();
    engine::GlyphAtlas::shared()->stopPainting();
    return failed;
}
