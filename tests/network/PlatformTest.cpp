/*
 * Checks the platform model: what it reads from its tables, how it fetches and remembers servers,
 * and how it orders a purchase. The server tests share receiveServers(), which must come before
 * anything that looks up a server by id. Choices are kept in the settings and so outlive a purge
 * of the models.
 */
#include "engine/base/Settings.h"
#include "model/DataManager.h"
#include "model/platform/PlatformModel.h"
#include "tests/network/Watchers.h"
#include "utils/BuildSettings.h"
#include "utils/Lang.h"

namespace {

using namespace platform;

class Platform : public testing::Test {
protected:
    static PlatformModel* model() { return models()->getPlatformModel(); }

    // Loads two servers, 4 and 7; the second has no status at all.
    void receiveServers() {
        server.replyRaw("server.php", R"([{"id":4,"name":"Four","s":2},{"id":7,"name":"Seven"}])");
        model()->syncServerList();
        test::passTime(0);
    }

    test::FakeServer server;
};

TEST_F(Platform, ReadsItsTables) {
    // The %u is filled with 0 for the maintenance page, while the %s of platformPath comes through
    // untouched. As 32 bits, -2147483646 has bits 31 and 1 set; index 40 lies beyond them and
    // counts as not visible.
    test::provideTable("platform/config",
                       "k\tv\nserverUrl\thttps://s%u.x\nplatformPath\t%s\nsetting_config\t-2147483646\n");
    test::provideTable("platform/parameter", "k\tv\na\t1\na\t2\ncookie\tx\n");
    test::provideFile("test", "1");
    Lang::setLangFile("data/local");

    EXPECT_EQ(model()->getMaintainURL(),
              (*build::kTestServerUrl ? build::kTestServerUrl : "https://s0.x") + std::string("/%s/maint.html"));
    EXPECT_TRUE(model()->getSettingVisibleByIndex(0));
    EXPECT_FALSE(model()->getSettingVisibleByIndex(1));
    EXPECT_FALSE(model()->getSettingVisibleByIndex(40));
    // Of two rows with one key the later wins, and the value given for "cookie" gives way to the
    // path of the client's cookie file.
    EXPECT_EQ(model()->getParameter().at("a"), "2");
    EXPECT_EQ(model()->getParameter().at("cookie"), HttpClient::cookieFile());

    ArrayOf<RechargeInfo> items = model()->getRechargeList();
    EXPECT_EQ(items.at(0)->getRechargeName(), "Month card: 250 gems, then 100 a day, for $25");
    EXPECT_EQ(items.at(1)->getRechargeName(), "60 gems for $6");
    EXPECT_EQ(items.at(2)->getRechargeName(), "300 gems and 10% more for $30");
}

TEST_F(Platform, AsksForTheServerListUntilOneIsUsable) {
    auto diary = Diary::create();
    diary->watch(model(), {"on get server list"});
    server.replyRaw("server.php", "<html>Bad gateway</html>");
    model()->syncServerList();
    test::passTime(0);
    // A page that is not JSON leaves the list empty but is still announced, and the next call asks
    // again.
    EXPECT_EQ(model()->getServerList()->count(), 0u);
    receiveServers();
    model()->syncServerList();
    // Three calls, two requests: once a list is there, the third sends nothing.
    EXPECT_EQ(server.sent().size(), 2u);
    EXPECT_EQ(diary->take().size(), 2u);
    EXPECT_EQ(model()->getServerInfoById(4)->getStatus(), kServerStatusNew);
}

TEST_F(Platform, RemembersTheChosenServerWhileItIsListed) {
    receiveServers();
    EXPECT_EQ(model()->getCurrentServer()->getName(), "Four");
    model()->setCurrentServer(model()->getServerInfoById(7));
    // Drops the models, so the choice of server 7 can only come back from the settings.
    DataManager::purgeSharedDataManager();
    receiveServers();
    EXPECT_EQ(model()->getServerURL(), "http://127.0.0.1:8642/s7");
    // No server 5 is listed, so the first one, 4, is current again.
    engine::Settings::shared().setIntegerForKey("KEY_SERVERID", 5);
    EXPECT_EQ(model()->getCurrentServer()->getID(), 4u);
}

TEST_F(Platform, RecordsAServerAsMineOnlyOnSuccess) {
    receiveServers();
    // Server 99 is not in the full list and is left out. With the registration of the current
    // server 4 refused, only 7 remains.
    server.reply("servers.php", "{'servers':[7,99]}");
    server.replyError("User_registerToPlat", "0042");
    model()->syncMyServerList();
    model()->saveMyCurrentServer();
    test::passTime(0);
    EXPECT_EQ(model()->getMyServerList()->count(), 1u);

    server.reply("User_registerToPlat");
    model()->saveMyCurrentServer();
    test::passTime(0);
    EXPECT_EQ(model()->getMyServerList()->count(), 2u);
    server.sent();
    // Both lists are known by now, so neither call has anything to ask.
    model()->saveMyCurrentServer();
    model()->syncMyServerList();
    EXPECT_EQ(server.sent(), Texts{});
}

TEST_F(Platform, OrdersTheSelectedItem) {
    // Nothing is selected yet, so this call sends nothing; the single order in the log comes from
    // the second.
    model()->getChargeOrder();
    model()->setRechargeInfo(ArrayOf<RechargeInfo>(model()->getRechargeList()).front());
    model()->getChargeOrder();
    EXPECT_EQ(server.sent(), Texts{"Charge_getOrder {'amount':'25','desc':'','pid':1}"});
}

}  // namespace
