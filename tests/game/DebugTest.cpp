/*
 * Runs the commands of the debug panel in the real game, through taps and typed input. The
 * constructor adds the button to the game and opens the panel, so each test starts with the
 * commands in view. Results are read from the engine, the HTTP client and the writable folder.
 */
#include "engine/base/FileUtils.h"
#include "engine/base/Files.h"
#include "engine/scene/Director.h"
#include "network/HttpClient.h"
#include "scenes/game/Game.h"
#include "scenes/game/debug/DebugButton.h"
#include "tests/game/GameTest.h"

namespace {

constexpr const char* kBattle = R"({"map":101,"scene":1,"winner":1,"forces":[],"actions":[]})";

class DebugPanel : public test::GameTest {
protected:
    DebugPanel() {
        game()->addChild(DebugButton::create(), 45);
        play("tap('Debug')");
    }

    std::string writable(const std::string& name) { return engine::FileUtils::shared().getWritablePath() + name; }
};

TEST_F(DebugPanel, RunsItsCommandsAndRemovesItself) {
    play(
        "tap('ReloadBattle') assert(shows('No Battle Info!')) tap('LoadBattle') waitFor{containing = 'no file "
        "battle'}");
    play("tap('ShowFPS')");
    EXPECT_TRUE(engine::Director::shared()->isDisplayStats());

    const std::string server = httpClient()->getURL();
    // The command is a switch: the first tap empties the server's address and the second brings
    // back the one saved above.
    play("tap('ChangeServer')");
    EXPECT_EQ(httpClient()->getURL(), "");
    play("tap('ChangeServer')");
    EXPECT_EQ(httpClient()->getURL(), server);

    // The reply is queued before the tap that sends the request. Its code 1001 opens no battle,
    // yet the request must carry the number typed in.
    play(R"(server.next("Test_enterStage", {body = "\0\0{\"code\":\"1001\"}"})
            tap("m_input") enter("101") tap("TestPve")
            equal(lastRequest("Test_enterStage").mid, "101")
 assert(not shows("Battle"))
            tap("Debug") assert(not shows("TestPve"))
            tap("Debug") tap("RemoveDebug") assert(not shows("Debug")))");
}

TEST_F(DebugPanel, ConvertsABattleOnlyInsideTheWritableFolder) {
    test::provideFile("plotdata/one.json", kBattle);
    test::provideFile("out.json", kBattle);
    play("tap('m_input') enter('one') tap('SerilizationBattleData')");
    // A missing file reads as an empty string here, so the check fails both when nothing was
    // written and when the file is empty.
    EXPECT_NE(engine::readFile(writable("plotdata/one.json")).value_or(""), "");

    // From plotdata the name leads to out.json, which was provided above. The refusal is therefore
    // due to the path and not to an absent file, and nothing may be written.
    play("tap('m_input') enter('../out') tap('SerilizationBattleData') waitFor{containing = 'There is no file'}");
    EXPECT_FALSE(engine::readFile(writable("out.json")));
}

}  // namespace
