// A screen that a script builds, with its script, the scripts' shared module or its layout damaged: the screen opens
// with its background, the damage is logged by name, and the back key still leads home.
#include "engine/base/FileUtils.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Support.h"
#include "tools/drive/Scenario.h"

namespace {

struct Damage {
    const char* file;  // as the game asks for it
    bool halved;       // else emptied
    const char* screen;
    int type;
};

constexpr Damage kDamages[] = {
    {"manor/manor.lua.varne", false, "Manor", 51},
    {"manor/manor.lua.varne", true, "Manor", 51},
    {"weekly/weekly.lua.varne", false, "Weekly", 40},
    {"weekly/weekly.lua.varne", true, "Weekly", 40},
    {"screen.lua.varne", false, "Manor", 51},
    {"screen.lua.varne", false, "Weekly", 40},
    {"ui/ccb/manor/manor.ccbi.varne", false, "Manor", 51},
    {"ui/ccb/weekly/weekly.ccbi.varne", false, "Weekly", 40},
};

class DamagedScriptScreens : public testing::TestWithParam<Damage> {};

TEST_P(DamagedScriptScreens, LetTheBackKeyLeave) {
    const Damage& damage = GetParam();
    std::string bytes = engine::FileUtils::shared().getFileData(damage.file).value_or("");
    ASSERT_FALSE(bytes.empty()) << damage.file;
    test::provideFile(damage.file, damage.halved ? bytes.substr(0, bytes.size() / 2) : "");
    drive::Session session;
    drive::Scenario scenario{session};
    test::CapturedLog errors;
    scenario.play(fmt::format(R"(
        allowError("")
        login()
        navigate({})
        wait(0.5)
        equal(screen(), "{}")
        back()
        wait(0.5)
        equal(screen(), "HomeView")
    )",
                              damage.type, damage.screen));
    const std::string name = damage.file;
    EXPECT_THAT(errors.stop(), testing::HasSubstr(name.substr(0, name.find('.'))));
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedScriptScreens, testing::ValuesIn(kDamages));

}  // namespace
