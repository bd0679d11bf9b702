// The resource update in the running game, against a newer version that tarv-pack made from the sample's sources.
#include <sqlite3.h>

#include <filesystem>

#include "engine/base/FileUtils.h"
#include "engine/base/Text.h"
#include "engine/script/Lua.h"
#include "engine/script/ScriptEngine.h"
#include "model/version/VersionModel.h"
#include "network/HttpClient.h"
#include "network/HttpHandler.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Support.h"
#include "tools/drive/Scenario.h"
#include "utils/BuildSettings.h"
#include "utils/Crypto.h"

namespace drive {
// A constant at namespace scope is local to its source file unless declared extern. The folder's
// path must end with a slash, since "content/" is appended directly.
extern const char* const kSourceFolder;
}

namespace {
namespace fs = std::filesystem;

// The new text begins with the old one, so a replacement or a search has to take care which of the
// two it meets.
constexpr const char* kOldEnter = "Enter the Vale";
constexpr const char* kNewEnter = "Enter the Vale anew";
// The same table under two names: its path among the sources, and its packed path in the resources
// and in the download folder.
constexpr const char* kTextTable = "login/data/local.tsv";
constexpr const char* kPackedTexts = "data/local.txt.varne";

std::string sourceOf(const std::string& path) {
    return engine::readFile(std::string(drive::kSourceFolder) + "content/" + path).value_or("");
}

// Runs the game and builds a newer version for it to fetch. The helpers are public because
// editList and the fault tables work on a fixture from outside the class.
class Update : public testing::Test {
public:
    Update() { play("helpers = require('login')"); }

    void play(const std::string& code) { scenario.play(code); }
    std::string resources() const { return test::scratchFolder() + "resources/"; }
    static std::string downloaded(const std::string& path) { return VersionModel::getDownloadRoot() + path; }
    // An item that is missing reads as an empty text, so comparing with "" checks that it is
    // unset.
    static std::string stored(const char* key) { return VersionModel::sharedVersionModel()->getItem(key).value_or(""); }

    // Packs the sample's sources with a new text and a new line of the start-up script, as resource version 2, with
    // that many more notes.
    void packNewerVersion(int notes = 0) {
        // The sources are copied first, so the changes below never touch the sample itself.
        const std::string sources = test::scratchFolder() + "sources/";
        fs::copy(std::string(drive::kSourceFolder) + "content", sources, fs::copy_options::recursive);
        // The line end is part of the search, so only a text that ends its line with the old words
        // is changed, not a longer one that merely contains them.
        write(sources + kTextTable,
              engine::replaceAll(sourceOf(kTextTable), kOldEnter + std::string("\n"), kNewEnter + std::string("\n")));
        write(sources + "app/scripts/init.lua", sourceOf("app/scripts/init.lua") + "\nCONTENT_NOTE = 'fresh'\n");
        write(sources + "update/platform/version.json", R"({"res": "2"})");
        write(sources + "update/notes/two words.txt", "fetched under its own name");
        for (int note = 1; note <= notes; ++note) write(sources + fmt::format("update/notes/{}.txt", note), "a note");
        std::string command =
            fmt::format("'{}tarv-pack' '{}' '{}' >/dev/null", engine::executableFolder(), sources, resources());
        // A failed ASSERT returns from this helper only, and such a check needs a function that
        // returns void.
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    // For tests that damage the offer, the change comes after this call, since packing writes the
    // files that are to be changed.
    void offerNewerVersion(int notes = 0) {
        packNewerVersion(notes);
        play(fmt::format("server.control('resources', {{folder = '{}'}})", resources()));
    }

    static void write(const std::string& path, const std::string& bytes) {
        ASSERT_TRUE(engine::writeFileAtomically(path, bytes));
    }

    // A global of the game's own script engine.
    static std::string scriptGlobal(const char* name) {
        // The value is copied before the pop, because Lua's pointer is good only while the value
        // is on the stack. Anything that is not a string or a number, such as a global never set,
        // gives an empty text.
        lua_State* state = engine::ScriptEngine::current()->state();
        lua_getglobal(state, name);
        std::string value = lua_isstring(state, -1) ? lua_tostring(state, -1) : "";
        lua_pop(state, 1);
        return value;
    }

    // None of the new version's files is in effect, nor any file left half written.
    static void expectNoNewFileInEffect() {
        EXPECT_EQ(stored("res"), "1");
        // With an error code, a download folder that doesn't exist gives an empty loop where the
        // other constructor would throw.
        std::error_code none;
        for (const auto& entry : fs::recursive_directory_iterator(VersionModel::getDownloadRoot(), none)) {
            // Folders may have been made already; only files would change what the game loads.
            EXPECT_FALSE(entry.is_regular_file()) << entry.path();
        }
    }

    // The update has stopped with that message, nothing is left half written, and the old version plays on.
    void expectStoppedWith(const std::string& message) {
        // The format {:?} puts the message in quotes and escapes it, which makes it a string in
        // the script.
        play(fmt::format("waitFor{{containing = {:?}}} waitFor('m_pRetry')", message));
        EXPECT_EQ(stored("res"), "1");
        // This is where the name "../escape.txt" would land, one level above the download folder.
        EXPECT_FALSE(fs::exists(downloaded("../escape.txt")));
        std::error_code none;
        for (const auto& entry : fs::recursive_directory_iterator(VersionModel::getDownloadRoot(), none)) {
            EXPECT_FALSE(entry.path().string().ends_with(".download")) << entry.path();
        }
        // The empty table withdraws the offer, so the retry finds nothing newer and must lead into
        // the game with the old texts.
        play("server.control('resources', {}) tap('m_pRetry') waitFor('Enter the Vale') helpers.typeName('Warden')");
        play("helpers.enterGame() equal(screen(), 'HomeView')");
    }

private:
    // The scenario is built on the session, so the session has to be declared first.
    drive::Session session;
    drive::Scenario scenario{session};
};

// Changes the packed list's text.
void editList(Update& update, const std::function<std::string(std::string)>& edit) {
    // The list is encrypted, so the edit works on the decoded text, which is then encoded with the
    // same key and written back in place.
    std::string list = update.resources() + "platform/version.txt.varne";
    Update::write(list,
                  EncodeAES(build::kTableKey, edit(DecodeAES(build::kTableKey, engine::readFile(list).value_or("")))));
}

// One more row in the packed list.
void addToList(Update& update, const std::string& row) {
    // The text is taken to end without a line break, so the break goes before the new row.
    editList(update, [&](std::string text) { return text + "\r\n" + row; });
}

void renameListColumns(Update& update) {
    editList(update, [](std::string text) {
        EXPECT_TRUE(text.starts_with("file\tmd5\tsize"));
        // Only the header changes: everything from its closing '\r' on is kept, so
        // "file\tmd5\tsize\r\n..." becomes "path\tsum\tbytes\r\n...".
        return "path\tsum\tbytes" + text.substr(text.find('\r'));
    });
}

TEST_F(Update, ReplacesATableAndAScriptThatTheGameThenUses) {
    offerNewerVersion();
    // The columns count by their place, whatever the header calls them.
    renameListColumns(*this);
    play("skipSplash() waitFor('Enter the Vale anew')");
    // The three files are the text table, the start-up script and the note with a space in its
    // name; unchanged files are not fetched.
    play("equal(helpers.sent('Platform_getFileVersion'), 1) equal(helpers.sent('Platform_getResource'), 3)");
    EXPECT_EQ(scriptGlobal("CONTENT_NOTE"), "fresh");
    EXPECT_EQ(stored("res"), "2");
    // "updating_res" names the version being fetched and is cleared when that version is in place.
    EXPECT_EQ(stored("updating_res"), "");
    EXPECT_EQ(engine::readFile(downloaded(kPackedTexts)), engine::readFile(resources() + kPackedTexts));
    EXPECT_EQ(engine::readFile(downloaded("notes/two words.txt")), "fetched under its own name");

    // Once in place, nothing is fetched again.
    play("post('logout Succeed') waitFor('Enter the Vale anew')");
    play("equal(helpers.sent('Platform_getResource'), 3)");
}

TEST_F(Update, ANewAppStartsAgainFromItsOwnFiles) {
    // A downloaded file and version items that belong to app version 0.9, while the running app is
    // 1.0. Even the higher resource version 5 must give way to the app's own 1.
    write(downloaded(kPackedTexts), "left by the app before");
    VersionModel* model = VersionModel::sharedVersionModel();
    model->setItem("version", "0.9");
    model->setItem("res", "5");
    // This stands for a restart. The next stored() asks for the shared model again, so the
    // start-up work is done before the check on the files; keep those calls first.
    VersionModel::purgeVersionModel();
    EXPECT_EQ(stored("version"), "1.0");
    EXPECT_EQ(stored("res"), "1");
    EXPECT_FALSE(fs::exists(downloaded(kPackedTexts)));
}

// What a killed run left: a transfer under way is dropped; a file staged by an update whose bookkeeping was committed
// goes in place when the table records it, and any other staged file is dropped.
TEST_F(Update, WhatAKilledUpdateLeftIsTidiedAtStart) {
    const std::string staging = VersionModel::getStagingRoot();
    // While "updating_res" is set, the update counts as unfinished: complete staged files are kept
    // for resuming it, and only the ".download" file goes.
    VersionModel::sharedVersionModel()->setItem("updating_res", "2");
    write(staging + "data/local.txt.varne.download", "half");
    write(staging + "notes/kept.txt", "kept");
    VersionModel::purgeVersionModel();
    EXPECT_EQ(stored("updating_res"), "2");  // as the game starts again
    EXPECT_FALSE(fs::exists(staging + "data/local.txt.varne.download"));
    EXPECT_TRUE(fs::exists(staging + "notes/kept.txt"));

    // The app's own packed script is used because its bytes agree with what the table records for
    // that name.
    const std::string shipped = engine::FileUtils::shared().getFileData("scripts/init.lua.varne").value();
    write(staging + "scripts/init.lua.varne", shipped);
    write(staging + "notes/unknown.txt", "not in the table");
    // Without "updating_res" the staged files belong to a committed update. The script moves into
    // place, while the unknown note is dropped along with the staging folder.
    VersionModel::sharedVersionModel()->removeItem("updating_res");
    VersionModel::purgeVersionModel();
    EXPECT_EQ(stored("res"), "1");
    EXPECT_EQ(engine::readFile(downloaded("scripts/init.lua.varne")), shipped);
    EXPECT_FALSE(fs::exists(downloaded("notes/unknown.txt")));
    EXPECT_FALSE(fs::exists(staging));
}

TEST_F(Update, NewContentAtMidnightLogsThePlayerOutToFetchIt) {
    play("login()");
    // The offer is made after the login, so that the login itself finds nothing new.
    offerNewerVersion();
    play("server.advance(12 * 3600) wait(70) waitFor{containing = 'has been updated'} tap('onOk')");
    // The one System_init is that of the first login: the player is logged out without a re-sync
    // of the old session.
    play("waitFor('Enter the Vale anew') equal(helpers.sent('System_init'), 1)");
    EXPECT_EQ(stored("res"), "2");
}

// The day's re-sync starts before its replies bring the new day's time, so the countdown takes the new day from it.
TEST_F(Update, TheDailyReSyncRunsOnceEvenBeforeAnyReplyOfTheNewDay) {
    play("login() versions, inits = helpers.sent('Platform_getVersion'), helpers.sent('System_init')");
    HttpHandler* handler = httpClient()->getHttpHandler();
    // The last reply is made a day older, so a re-sync that judged the day by it would still see
    // yesterday and could start again.
    handler->setLastResponseTime(handler->getLastResponseTime() - 24 * 3600);
    // The outcome of a version check is posted directly, so the script can expect one more
    // System_init and not a single new version request.
    globalEvents()->postNotification("check res version complete", engine::Bool::create(false));
    play("wait(5) equal(helpers.sent('Platform_getVersion'), versions) equal(helpers.sent('System_init'), inits + 1)");
}

TEST_F(Update, AFileThatTheServerNoLongerHasCountsAsDone) {
    packNewerVersion();
    // The list still names the script, but the server can't deliver it.
    fs::remove(resources() + "scripts/init.lua.varne");
    play(fmt::format("server.control('resources', {{folder = '{}'}})", resources()));
    play("skipSplash() waitFor('Enter the Vale anew')");
    EXPECT_EQ(stored("res"), "2");
    // The script was skipped and the shipped one still runs, although the new text table is in
    // effect and the version counts as 2.
    EXPECT_EQ(scriptGlobal("CONTENT_NOTE"), "");
}

TEST_F(Update, AsksBeforeUsingMobileData) {
    offerNewerVersion();
    // Refusing mobile data stops the update before any file is requested. The answer is not
    // remembered, so the retry below asks again.
    play("device({network = 2}) skipSplash() waitFor{containing = 'mobile data'} tap('onCancel') waitFor('m_pRetry')");
    play("assert(shows{containing = 'The update has stopped'})");
    play("equal(helpers.sent('Platform_getResource'), 0)");
    play("tap('m_pRetry') waitFor{containing = 'mobile data'} tap('onOk') waitFor('Enter the Vale anew')");
}

TEST_F(Update, ANewAppIsOnlyPointedAt) {
    // The reply offers both a newer app and newer resources. The app comes first: the resources
    // are left alone and the button into the game is not shown.
    play(R"(server.next('Platform_getVersion', {body = {version = '9.9', res = '7', folder = 'resources'}})
            skipSplash() waitFor('m_pUpdate') assert(not shows('enterGameCallBack')) tap('m_pUpdate'))");
    play("equal(device().links[1], 'http://127.0.0.1:8642/download.html')");
    EXPECT_EQ(stored("res"), "1");
}

// Each fault stops the update with one message, keeps "res" and the old files, and writes nothing outside.
struct Fault {
    // The name becomes part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    const char* message;
    const char* scenario = "";                 // run before the update
    std::function<void(Update&)> change = {};  // of the offered version
};

// Update is already a test fixture, so only the parameter interface is added to it.
class UpdateFault : public Update, public testing::WithParamInterface<Fault> {};

TEST_P(UpdateFault, StopsTheUpdateAndLeavesTheOldFilesPlayable) {
    offerNewerVersion();
    // Most entries leave this function empty or set only one of the two hooks, and calling an
    // empty std::function would throw. Both hooks run before the splash is skipped, since the
    // update starts after it.
    if (GetParam().change) GetParam().change(*this);
    play(GetParam().scenario);
    play("skipSplash()");
    expectStoppedWith(GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, UpdateFault,
    testing::Values(Fault{"WrongMd5", "came damaged", "",
                          [](Update& update) {
                              // Inverting the first byte keeps the size and changes the sum, so
                              // the sum alone has to give the damage away.
                              std::string path = update.resources() + kPackedTexts,
                                          bytes = engine::readFile(path).value();
                              bytes[0] = static_cast<char>(~bytes[0]);
                              Update::write(path, bytes);
                          }},
                    Fault{"ServerError", "(error 500)", "server.next('Platform_getResource', {status = 500})"},
                    Fault{"CutTransfer", "could not be fetched", "server.next('Platform_getResource', {drop = true})"},
                    // A file where the folder of the tables would go.
                    Fault{"FullDisk", "could not be saved", "",
                          [](Update&) { Update::write(Update::downloaded("data"), "in the way"); }},
                    Fault{"NameOutsideTheFolder", "list of new content", "",
                          [](Update& update) {
                              // The sum and the size of 4 fit the text "gone", and the file really
                              // lies where the name points. Only the check of the name can stop
                              // this row.
                              addToList(update, fmt::format("../escape.txt\t{}\t4", md5("gone")));
                              Update::write(update.resources() + "../escape.txt", "gone");
                          }},
                    Fault{"BackslashName", "list of new content", "",
                          [](Update& update) { addToList(update, fmt::format("data\\x.txt\t{}\t4", md5("gone"))); }},
                    Fault{"UnreadableList", "list of new content",
                          "server.next('Platform_getFileVersion', {body = 'not a list'})"},
                    Fault{"UnreadableVersion", "cannot be read",
                          "server.next('Platform_getVersion', {body = '<html>Sign in</html>'})"}),
    [](const testing::TestParamInfo<Fault>& info) { return info.param.name; });

}  // namespace

namespace {

// A hostile row among good ones, which is fetched last, since files are handed out from the end of the list: the update
// stops, and no file of the new version takes effect, neither now nor when the game starts again.
struct LaterRow {
    const char* name;
    const char* message;
    // A function, so that the row is put together in the running test and not while the tests are
    // registered.
    std::function<std::string()> row;
};

class UpdateLaterRow : public Update, public testing::WithParamInterface<LaterRow> {};

TEST_P(UpdateLaterRow, LeavesNoNewFileInEffectBeforeOrAfterARestart) {
    offerNewerVersion(12);
    // The row goes right after the header, at the place past the first "\r\n": with the header
    // "file\tmd5\tsize" the '\r' is at 13 and the row starts at 15. As the first row it is the
    // last to be fetched, after the twelve notes.
    editList(*this,
             [row = GetParam().row()](std::string text) { return text.insert(text.find('\r') + 2, row + "\r\n"); });
    play("skipSplash() waitFor('m_pRetry')");
    play(fmt::format("assert(shows{{containing = {:?}}})", GetParam().message));
    expectNoNewFileInEffect();
    VersionModel::purgeVersionModel();
    expectNoNewFileInEffect();
    // The version being fetched stays noted across the restart, so the update can be resumed.
    EXPECT_EQ(stored("updating_res"), "2");
}

// The second name has 304 characters, more than the 255 bytes that common file systems allow for
// one name. Its row is otherwise well formed, so the failure comes only when the file is to be
// saved.
INSTANTIATE_TEST_SUITE_P(
    Rows, UpdateLaterRow,
    testing::Values(LaterRow{"TheListItselfWithAWrongSum", "came damaged",
                             [] { return fmt::format("platform/version.txt.varne\t{}\t16", md5("another list")); }},
                    LaterRow{"ANameTooLongToStore", "could not be saved",
                             [] { return fmt::format("{}.txt\t{}\t4", std::string(300, 'n'), md5("gone")); }}),
    [](const testing::TestParamInfo<LaterRow>& info) { return info.param.name; });

TEST_F(Update, AFullDiskLeavesTheOldVersionUntilSpaceIsFreed) {
    offerNewerVersion();
    play("allowError('bookkeeping')");
    {
        // Files can't grow past 4096 bytes within this block. The limit ends with the block, which
        // is the freed space that the retry needs.
        test::FileSizeLimit full(4096);
        play("skipSplash() waitFor{containing = 'Free some space'} waitFor('m_pRetry')");
        expectNoNewFileInEffect();
    }
    play("if SHOTS then shot(SHOTS .. '/update-full-disk.png') end");
    play("tap('m_pRetry') waitFor('Enter the Vale anew')");
    EXPECT_EQ(stored("res"), "2");
    EXPECT_EQ(engine::readFile(downloaded(kPackedTexts)), engine::readFile(resources() + kPackedTexts));
}

// Another reader of the bookkeeping keeps the last commit from taking; the retry uses the files already fetched.
TEST_F(Update, ACommitThatFailsIsAFailedUpdateThatTheRetryCompletes) {
    offerNewerVersion();
    // The question about mobile data holds the update still, which leaves time to open the second
    // connection before anything is fetched.
    play("device({network = 2}) skipSplash() waitFor{containing = 'mobile data'} allowError('bookkeeping')");
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open((engine::FileUtils::shared().getWritablePath() + "version").c_str(), &reader), SQLITE_OK);
    // BEGIN alone takes no lock in SQLite; the SELECT does. The open transaction then keeps the
    // shared lock, which stops the other connection's commit.
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM version;", nullptr, nullptr, nullptr), SQLITE_OK);
    play("tap('onOk') waitFor{containing = 'could not be stored'} waitFor('m_pRetry')");
    expectNoNewFileInEffect();
    // The fetched files stay staged when the commit fails, and the retry relies on them.
    EXPECT_TRUE(fs::exists(VersionModel::getStagingRoot() + kPackedTexts));
    // The lock has to go before the retry, or the commit would fail again.
    sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(reader);

    play("tap('m_pRetry') waitFor{containing = 'mobile data'} tap('onOk') waitFor('Enter the Vale anew')");
    // Still three requests in total over both attempts, so nothing was fetched twice.
    play("equal(helpers.sent('Platform_getResource'), 3)");
    EXPECT_EQ(stored("res"), "2");
    EXPECT_EQ(stored("updating_res"), "");
    EXPECT_FALSE(fs::exists(VersionModel::getStagingRoot()));
}

}  // namespace
