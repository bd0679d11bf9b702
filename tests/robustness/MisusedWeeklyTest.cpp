// The weekly screen with content that misuses the script bindings: each misuse meets a Lua error, logged through the
// scripts' handler, and the back key still leads home.
#include "tests/support/CapturedLog.h"
#include "tests/support/Packing.h"
#include "tests/support/Support.h"
#include "tools/drive/Scenario.h"
#include "utils/BuildSettings.h"
#include "utils/Crypto.h"

namespace {

// Opens the weekly screen of event 40 and goes back; gives the errors logged.
std::string playWeekly() {
    drive::Session session;
    drive::Scenario scenario{session};
    test::CapturedLog errors;
    scenario.play(R"(
        allowError("")
        login()
        navigate(40)
        wait(0.5)
        equal(screen(), "Weekly")
        back()
        wait(0.5)
        equal(screen(), "HomeView")
    )");
    return errors.stop();
}

// The unchanged script reads its lore as a label, which this layout makes a plain node.
TEST(MisusedWeekly, ALayoutMemberOfAnotherClassFailsTheCastNotTheGame) {
    test::provideContent({{"t/ui/ccb/weekly/weekly.xml", R"(<Node size="640,960">
        <Label member="m_pTitle" size="400,40" at="320,900"/>
        <Node member="m_pLore" size="592,60" at="24,772"/>
    </Node>)"}});
    EXPECT_THAT(playWeekly(), testing::HasSubstr("weekly/weekly.lua\"]:14: attempt to index a nil value"));
}

// A script that deletes what it made twice, what the layout holds, hands the layout to the collector and casts a
// member to classes it is not; it lists the errors that it met.
constexpr const char* kMisusingScript = R"(
local screen = require("screen")
local view = screen.open("weekly.weekly", "ui/ccb/weekly/weekly")
local lore = view:node("m_pLore")
local list = DTableView:new()
view.root:addChild(list)
list:delete()
local point = Point:new(1, 2)
point:delete()
local copy = lore:getPosition()
copy:delete()
local errors = {}
for _, misuse in ipairs({
    function() list:delete() end,
    function() point:delete() end,
    function() return copy.x end,
    function() view:typed("m_pBounty1Head", "WarriorHeadSmall"):delete() end,
    function() tolua.takeownership(view.root) end,
    function() tolua.cast(lore, "WarriorHeadSmall"):getGrade() end,
    function() tolua.cast(lore, "DTableView"):reloadData() end,
}) do
    local ok, message = pcall(misuse)
    errors[#errors + 1] = ok and "no error" or tostring(message)
end
collectgarbage()
lore:setVisible(true)
error("misuses: " .. table.concat(errors, " | "))
)";

TEST(MisusedWeekly, AScriptThatMisusesValuesMeetsErrors) {
    test::provideFile("weekly/weekly.lua" + std::string(kEncryptedExtension),
                      EncodeAES(build::kScriptKey, kMisusingScript));
    const std::string errors = playWeekly();
    EXPECT_THAT(errors, testing::HasSubstr("misuses: "));
    EXPECT_THAT(errors, testing::Not(testing::HasSubstr("no error")));
    for (const char* message : {"invalid 'self' in function 'delete'", "invalid 'self' in accessing variable 'x'",
                                "'delete' of a value that the script did not make",
                                "tolua.takeownership of a Node that the script did not make", "attempt to index"}) {
        EXPECT_THAT(errors, testing::HasSubstr(message)) << message;
    }
}

}  // namespace
