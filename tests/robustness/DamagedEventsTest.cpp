// Each layout of the prize, activeness and login gift views, emptied in turn: the view is refused or shows without
// that part, the damage is logged with the layout's name, and the back key still leads home.
#include "tests/support/CapturedLog.h"
#include "tests/support/Support.h"
#include "tools/drive/Scenario.h"

namespace {

struct Damage {
    const char* layout;
    const char* opening;
};

constexpr Damage kDamages[] = {
    {"ui/ccb/activity/getAward", "tap('getAwardCallBack')"},
    {"ui/ccb/activity/getAwardCell", "tap('getAwardCallBack')"},
    {"ui/ccb/activeness/activeness", "tap('m_pNodeRight1')"},
    {"ui/ccb/activeness/activenessBox", "tap('m_pNodeRight1')"},
    {"ui/ccb/activeness/activenessCell", "tap('m_pNodeRight1')"},
    {"ui/ccb/activeness/activenessReward", "tap('m_pNodeRight1') tap{'onViewClick', within = 'ActivenessBox'}"},
};

// The errors that playing that code logs, a line each.
std::string errorsWhile(drive::Scenario& scenario, const std::string& code) {
    test::CapturedLog errors;
    scenario.play(code);
    return errors.stop();
}

class DamagedEvents : public testing::TestWithParam<Damage> {};

TEST_P(DamagedEvents, LeaveTheGameUsable) {
    test::provideFile(fmt::format("{}.ccbi.varne", GetParam().layout), "");
    drive::Session session;
    drive::Scenario scenario{session};
    scenario.play("server.control('player', { account = 'Warden', prizes = { tLoginAward = 0 } }) login()");
    scenario.play("allowError('missing or damaged') allowError('could not be built') allowError('layout')");
    const std::string errors =
        errorsWhile(scenario, std::string(GetParam().opening) +
                                  " wait(0.5) back() back() waitUntil(function() return screen() == 'HomeView' end)");
    EXPECT_THAT(errors, testing::HasSubstr(fmt::format("layout {}: it is missing or damaged", GetParam().layout)));
}

INSTANTIATE_TEST_SUITE_P(Layouts, DamagedEvents, testing::ValuesIn(kDamages));

// The login gifts with their layout damaged stay away, and the home screen answers.
TEST(DamagedEvents, TheLoginGiftsWithADamagedLayoutStayAway) {
    test::provideFile("ui/ccb/LoginReward.ccbi.varne", "");
    drive::Session session;
    drive::Scenario scenario{session};
    scenario.play("allowError('missing or damaged')");
    const std::string errors = errorsWhile(
        scenario,
        "server.control('player', { account = 'Warden', loginReward = { times = 2, claimed = 1 } }) login() "
        "assert(not shows('LoginReward')) tap('m_pNodeRight1') waitFor('m_pButtonGo')");
    EXPECT_THAT(errors, testing::HasSubstr("layout ui/ccb/LoginReward: it is missing or damaged"));
}

}  // namespace
