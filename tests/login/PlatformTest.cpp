// The platform's managers with the desktop's stand-in plug-ins, in the running game.
#include <filesystem>

#include "app/ShareManager.h"
#include "components/BusyLayer.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "model/DataManager.h"
#include "model/platform/AdsManager.h"
#include "model/platform/AnalyticsManager.h"
#include "model/platform/PlatformManager.h"
#include "model/platform/PlatformModel.h"
#include "model/share/ShareModel.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"
#include "tests/support/Support.h"
#include "tools/drive/Scenario.h"

using testing::HasSubstr;
using testing::Not;

namespace {

// Runs the whole game for each test. The constructor's body plays a script, which works because
// session and scenario are members and so are already built by then.
class Platform : public testing::Test {
protected:
    explicit Platform(std::vector<std::string> settings = {}) : session(options(std::move(settings))) {
        play("helpers = require('login')");
    }
    // It is static because it runs while the first member is still being initialised, before the
    // fixture is complete.
    static host::LaunchOptions options(std::vector<std::string> settings) {
        host::LaunchOptions result;
        result.platform = std::move(settings);
        return result;
    }
    static std::string gameFile(const char* name) { return engine::FileUtils::shared().getWritablePath() + name; }
    // A log that doesn't exist reads as an empty text, so a check that something is absent also
    // passes when nothing was logged at all.
    static std::string analytics() { return engine::readFile(gameFile("analytics.log")).value_or(""); }
    static unsigned busyCount() { return httpClient()->getBusyLayer()->getBusyCount(); }
    void play(const std::string& code) { scenario.play(code); }

    // 60 gems for 6.
    void order() {
        // The chosen entry has to be set before the order is asked for. On return the payment
        // dialog is open and nothing has been paid, so each test decides between 'Pay' and
        // 'Cancel'.
        PlatformModel* model = models()->getPlatformModel();
        model->setRechargeInfo(ArrayOf<platform::RechargeInfo>(model->getRechargeList()).at(1));
        model->getChargeOrder();
        play("waitFor('Pay')");
    }

    // The session must stay declared before the scenario, which is built on it. Members are
    // initialised in this order and destroyed in reverse.
    drive::Session session;
    drive::Scenario scenario{session};
};

// The server credits after 3 seconds. The first ask comes too early, so the points stay and the
// busy layer remains up. By 11 seconds the third ask has brought the 60 points and the layer is
// gone.
TEST_F(Platform, APurchaseCreditedLateShowsItsPoints) {
    play("login() server.control('creditDelay', {seconds = 3})");
    unsigned before = player()->getPoints();
    order();
    play("tap('Pay') wait(1) equal(helpers.sent('Charge_getResult'), 1)");
    EXPECT_EQ(player()->getPoints(), before);
    EXPECT_EQ(busyCount(), 1u);
    play("wait(10) equal(helpers.sent('Charge_getResult'), 3)");
    EXPECT_EQ(player()->getPoints(), before + 60);
    EXPECT_EQ(busyCount(), 0u);
    EXPECT_THAT(analytics(), HasSubstr("onChargeRequst 1000  6 CNY 60 local\nonChargeSuccess 1000 1001 6\n"));
}

// The logout falls after the first ask, while the credit is still 60 seconds away. The points must
// arrive with the next login.
TEST_F(Platform, ALogoutBetweenTwoAsksLosesNothingAndCoversNothing) {
    play("login() server.control('creditDelay', {seconds = 60})");
    unsigned before = player()->getPoints();
    order();
    play("tap('Pay') wait(1) post('logout Succeed') wait(60) login()");
    EXPECT_EQ(player()->getPoints(), before + 60);
}

TEST_F(Platform, AnUnpaidOrderCreditsNothing) {
    play("login()");
    order();
    // The dialog of the first order is still open, so a second purchase is refused with false and
    // a message, and the first can still be cancelled.
    EXPECT_FALSE(platformManager()->buyPlatformVip());
    play("waitFor('A purchase is already under way.') tap('Cancel')");
    EXPECT_EQ(busyCount(), 0u);
    // A cancelled payment is not reported as a failed one, unlike the refused payment below.
    EXPECT_THAT(analytics(), Not(HasSubstr("onChargeFailed")));

    order();
    play("server.next('Platform_pay', {status = 500}) tap('Pay') waitFor{containing = 'did not go through'}");
    // The result is asked from the server directly as well, which shows that the server credited
    // nothing, not merely that the game didn't ask.
    play("equal(helpers.sent('Charge_getResult'), 0) equal(request('Charge', 'getResult').data.cAmount, 0)");
    EXPECT_EQ(busyCount(), 0u);
    EXPECT_THAT(analytics(), HasSubstr("onChargeFailed"));
}

// The settings go through the base constructor because the session reads them when it is built.
struct PlatformWithoutRetries : Platform {
    PlatformWithoutRetries() : Platform({"retry_count=0", "retry_delay=0"}) {}
};

// With no retries set, there is one ask at once and one more between 4 and 24 seconds. The credit
// would take 600 seconds, so the busy layer has to go without it.
TEST_F(PlatformWithoutRetries, AsksOnceMoreAfterFiveSeconds) {
    play("login() server.control('creditDelay', {seconds = 600})");
    order();
    play("tap('Pay') wait(4) equal(helpers.sent('Charge_getResult'), 1)");
    play("wait(20) equal(helpers.sent('Charge_getResult'), 2)");
    EXPECT_EQ(busyCount(), 0u);
}

TEST_F(Platform, AnalyticsStartWithTheLoginAndRegisterOnlyANewPlayer) {
    play("skipSplash() background() foreground() login() background() foreground()");
    // The trip to the background before the login leaves no line, or the log would start with
    // onPause. The same trip after the login is logged.
    EXPECT_THAT(analytics(), testing::StartsWith("setAccountWithID "));
    EXPECT_THAT(analytics(), HasSubstr("setLevel 60\nsetServer Ember Vale\nroleLoginWithAccount "));
    EXPECT_THAT(analytics(), testing::EndsWith("onPause\nonResume\n"));

    play("post('logout Succeed') login('Ash')");
    EXPECT_THAT(analytics(), HasSubstr("setLevel 1\nsetServer Ember Vale\nregisterUser "));
    AnalyticsManager* manager = AnalyticsManager::sharedAnalyticsManager();
    // These four calls carry values that are not reported, so the log must still end with the line
    // written before them.
    manager->tutorialStep(1000);
    manager->tutorialStep(999);
    manager->setAccountAge(0);
    manager->chargeFailed(nullptr);
    EXPECT_THAT(analytics(), testing::EndsWith("\nroleCreated Ash\n"));
}

TEST_F(Platform, AdsShowOnlyWhenEnabledAndForTheirTime) {
    play("login() ad = {containing = 'advertisement'} assert(not shows(ad))");
    AdsManager* ads = AdsManager::sharedAdsManager();
    ads->setEnableAd(true);
    // Shown for 2 seconds: there after 1 second, gone after 3.
    ads->showAds(2);
    play("wait(1) assert(shows(ad)) wait(2) assert(not shows(ad))");
    // A time of 0 shows the advertisement until hideAds, and the later call with 1 second doesn't
    // shorten that, as the wait of 5 seconds proves.
    ads->showAds(0);
    ads->showAds(1);
    play("wait(5) assert(shows(ad))");
    ads->hideAds();
    play("assert(not shows(ad))");
}

TEST_F(Platform, TheFirstThreeSharesEarnAGift) {
    play("login()");
    EXPECT_FALSE(models()->getShareModel()->getHideShare());
    unsigned before = player()->getPoints();
    auto share = [this](const std::string& taps) {
        ShareManager::sharedShareManager()->doShare("LocalShare", "The beacon is lit", "");
        play(taps);
    };
    share("tap('Cancel') waitFor('Nothing was shared.')");
    // Four shares are completed but only three are reported, at 10 points each, which makes the 30
    // below. The cancelled one before them uses up none of the three.
    for (int i = 0; i < 4; ++i) share("tap('Share')");
    play("equal(helpers.sent('Activity_share'), 3)");
    EXPECT_EQ(player()->getPoints(), before + 30);
}

struct PlatformWithAccounts : Platform {
    PlatformWithAccounts() : Platform({"user=LocalAccount"}) {}
};

TEST_F(PlatformWithAccounts, TheTokenIsEncodedAndKeptFromOtherUsers) {
    std::string logged;
    engine::LogSink earlier;
    // The sink passes each line on to the earlier one, which is assigned only after the lambda is
    // made and is therefore captured by reference.
    earlier = engine::setLogSink([&](engine::LogLevel level, const std::string& line) {
        logged += line + "\n";
        if (earlier) earlier(level, line);
    });
    play(R"(server.next("Platform_loginSetToken",
                {body = {code = "0000", data = {plat_id = "a&b", plat_auth = {expire = "9", sig = "x=+ y"}}}})
            skipSplash() helpers.signIn("A&t=1"))");
    // The earlier sink goes back before the local variables that the lambda refers to are gone.
    engine::setLogSink(earlier);
    EXPECT_THAT(logged, testing::Not(testing::AnyOf(testing::HasSubstr("x=+ y"), testing::HasSubstr("x%3D%2B%20y"))))
        << "the token is never logged";
    // The user name "A&t=1" holds separators of its own. Encoded as A%26t%3D1 it stays one value
    // and can't add a second t to the parameters.
    EXPECT_THAT(platformManager()->getLoginCBParam(), testing::StartsWith("u=A%26t%3D1&t="));
    EXPECT_THAT(platformManager()->getLoginParam(),
                testing::MatchesRegex("u=a%26b&c=\\w+&et=[^ &]+&e=9&s=x%3D%2B%20y"));
    using std::filesystem::perms;
    // The settings file may be read and written by its owner alone.
    EXPECT_EQ(std::filesystem::status(gameFile("settings")).permissions(), perms::owner_read | perms::owner_write);
}

TEST(ShareManager, DoesNotExistWithoutAPlugIn) { EXPECT_EQ(ShareManager::sharedShareManager(), nullptr); }

}  // namespace
