/*
 * Runs the game's client and models against a real server process: logins, compression, saved
 * state, recovery after damaged or leftover files, and agreement on the player's values. The
 * fixture's server sends game requests, changes state or clock through control() and advance(),
 * and can be restarted on the same files. Its requests also update the models, so a test can
 * compare player() with the server's own view. Most game requests need login() first.
 */
#include <httplib.h>

#include <filesystem>
#include <set>

#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/net/Transfer.h"
#include "model/drop/AwardModels.h"
#include "model/drop/DropModel.h"
#include "model/platform/PlatformModel.h"
#include "tests/network/Watchers.h"
#include "tests/support/RealServer.h"

namespace {

class Server : public testing::Test {
protected:
    // Sends a request and keeps only the code of its answer, which is empty when no JSON came
    // back.
    std::string code(const std::string& service, const std::string& method, const std::string& args = "{}") {
        return server.request(service, method, args)["code"].asString();
    }
    // Uses an item. The name goes into the JSON text as it is, so a caller must escape backslashes
    // itself.
    std::string use(unsigned item, const std::string& name = "") {
        return code("Item", "useItem", fmt::format("{{'id':{},'newName':'{}'}}", item, name));
    }
    // Fetches a page by its address with a transfer of its own, past the game's HTTP client.
    static JsonDocument page(const std::string& path) {
        engine::TransferOptions options;
        options.url = "http://127.0.0.1:8642" + path;
        return JsonDocument::parse(engine::Transfer().perform(options).body);
    }

    test::RealServer server;
};

TEST_F(Server, TakesThePlatformModelFromTheServerListToItsOwnServers) {
    PlatformModel* platform = models()->getPlatformModel();
    platform->syncServerList();
    test::passTime(0);
    EXPECT_EQ(platform->getServerURL(), httpClient()->getURL());
    server.login("Ash");
    platform->saveMyCurrentServer();
    test::passTime(0);
    // The server was saved under the name that logged in, so Ash has server 1 and Bram none.
    EXPECT_EQ(page("/s1/servers.php?u=Ash")["data"]["servers"].asUInts(), std::vector{1u});
    EXPECT_TRUE(page("/s1/servers.php?u=Bram")["data"]["servers"].empty());
}

TEST_F(Server, ChecksLoginsAndTokens) {
    EXPECT_EQ(code("User", "get"), "9000");
    EXPECT_EQ(server.request("Nobody", "attack")["code"].asString(), "9999");
    server.control("faults");

    JsonDocument callback = page("/s1/local/login_cb.php?u=Ash&t=1");
    JsonView token = callback["data"]["plat_auth"];
    // The signature belongs to one name: it lets Ash in, but with u=Bram the same query is refused
    // with 8999. A name that is only a space gets 1001.
    std::string query = "&e=" + token["expire"].asString() + "&s=" + token["sig"].asString();
    EXPECT_TRUE(succeeded(page("/s1/local/login.php?u=Ash" + query)));
    EXPECT_EQ(page("/s1/local/login.php?u=Bram" + query)["code"].asString(), "8999");
    EXPECT_EQ(page("/s1/local/login.php?u=%20")["code"].asString(), "1001");

    server.login();
    server.control("maintenance", "{'on':true}");
    EXPECT_EQ(code("User", "get"), "9005");
    server.control("maintenance", "{'on':false}");
    // Ends the login while the server keeps running; the next request gets the same 9000 as one
    // made before any login.
    server.control("expire");
    EXPECT_EQ(code("User", "get"), "9000");
}

// Texts and JSON go out compressed as the client allows, brotli first, and the game's client reads them.
TEST_F(Server, CompressesItsRepliesAsTheClientAllows) {
    const std::string path = "/s1/servers.php?u=Ash";
    httplib::Client raw(server.url());
    // Keeps the body as it came over the wire, so that it can be compared with the uncompressed
    // one.
    raw.set_decompress(false);
    httplib::Result plain = raw.Get(path, {{"Accept-Encoding", "identity"}});
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->has_header("Content-Encoding"));
    engine::TransferOptions options;
    options.url = "http://127.0.0.1:8642" + path;
    EXPECT_EQ(engine::Transfer().perform(options).body, plain->body);
    ASSERT_TRUE(page(path)["data"].isObject());

    // A weight of q=0 rules brotli out, so gzip is next. For zstd alone the server has nothing to
    // offer and sends the text plain, without the header.
    for (auto [accepted, encoding] : std::vector<std::pair<std::string, std::string>>{
             {"deflate, gzip, br, zstd", "br"}, {"gzip", "gzip"}, {"br;q=0, gzip", "gzip"}, {"zstd", ""}}) {
        SCOPED_TRACE(accepted);
        httplib::Result sent = raw.Get(path, {{"Accept-Encoding", accepted}});
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->get_header_value("Content-Encoding"), encoding);
        // The body equals the plain one exactly when no encoding was named.
        EXPECT_EQ(sent->body == plain->body, encoding.empty());
    }
    // This client decompresses by itself, which shows that the compressed bodies unpack to the
    // same text.
    httplib::Client decoding(server.url());
    for (const char* accepted : {"br", "gzip"}) {
        httplib::Result read = decoding.Get(path, {{"Accept-Encoding", accepted}});
        ASSERT_TRUE(read);
        EXPECT_EQ(read->body, plain->body) << accepted;
    }
}

TEST_F(Server, KeepsPlayersApartAndAcrossARestart) {
    server.login();
    EXPECT_EQ(player()->getUserLv(), 60);
    // The four backslashes are two in the string, and JSON reads those as one. The ]] would end a
    // Lua long string, so the name also tests how the world file is written.
    EXPECT_EQ(use(2003, "Þorn ]]\\\\"), "0000");
    server.advance(100);
    server.restart();
    JsonDocument reply = server.request("User", "get");
    EXPECT_EQ(reply["data"]["user"]["name"].asString(), "Þorn ]]\\");
    // The advanced clock survives the restart along with the name.
    EXPECT_EQ(reply["ts"].asUInt(), test::kStartTime + 100);

    // Empties the models, so that the values checked next can only come from Ash's login.
    DataManager::purgeSharedDataManager();
    server.login("Ash");
    EXPECT_EQ(player()->getUserLv(), 1);
    EXPECT_EQ(player()->getUserName(), "Ash");
}

// The naming page keeps eight characters of a name, so a proposed one fits there whole; and they vary.
TEST_F(Server, ProposesNamesThatFitTheNamingPage) {
    server.login("Ash");
    std::set<std::string> names;
    for (int draw = 0; draw < 200; ++draw) {
        const std::string name = server.request("User", "randName")["data"]["name"].asString();
        EXPECT_FALSE(name.empty());
        // Counts characters, not bytes, since a letter outside ASCII takes several bytes.
        EXPECT_LE(engine::utf8Length(name), 8u) << name;
        names.insert(name);
    }
    EXPECT_GT(names.size(), 10u);
}

TEST_F(Server, UndoesARefusedRequest) {
    // Ash logs in first so that the name is taken when the second player asks for it.
    server.login("Ash");
    server.login();
    std::string before = server.control("player").view().toString();
    EXPECT_EQ(use(2003, "Ash"), "1012");  // after the scroll was taken
    EXPECT_EQ(use(4012), "1005");
    EXPECT_EQ(use(77), "1011");
    // Compares the whole player as text, so a lost item or any other trace of the three refused
    // requests would show.
    EXPECT_EQ(server.control("player").view().toString(), before);
}

TEST_F(Server, RefusesToStartOnADamagedFileAndLeavesIt) {
    const std::string file = test::scratchFolder() + "server/world.lua";
    // A Lua table cut off in the middle, which cannot be loaded.
    ASSERT_TRUE(engine::writeFileAtomically(file, "{[1]="));
    EXPECT_THROW(server.restart(), std::runtime_error);
    EXPECT_EQ(engine::readFile(file), "{[1]=");
    // The server does not replace the file, so it has to go before a start can succeed.
    std::filesystem::remove(file);
    server.restart();
}

TEST_F(Server, ClearsWhatAWriteCutShortLeftAtItsStart) {
    server.login("Ash");
    const std::string folder = test::scratchFolder() + "server/";
    const std::optional<std::string> world = engine::readFile(folder + "world.lua");
    ASSERT_TRUE(world);
    // Leftovers end in a number and .tmp. A file such as notes.tmp, without the number, is none
    // and must stay.
    const std::vector<std::string> leftovers{"world.lua.4242.tmp", "voice-1.mp3.77.tmp"};
    for (const std::string& name : leftovers) ASSERT_TRUE(engine::writeFileAtomically(folder + name, "{[1]="));
    ASSERT_TRUE(engine::writeFileAtomically(folder + "notes.tmp", "kept"));
    server.restart();
    for (const std::string& name : leftovers) EXPECT_FALSE(std::filesystem::exists(folder + name)) << name;
    EXPECT_TRUE(std::filesystem::exists(folder + "notes.tmp"));
    // The clearing must not touch the world file itself, and the login after it shows that the
    // file still loads.
    EXPECT_EQ(engine::readFile(folder + "world.lua"), world);
    server.login("Ash");
    EXPECT_EQ(code("User", "get"), "0000");
}

TEST_F(Server, GivesPowerBackAsTheClientExpects) {
    server.login();
    server.control("player", "{'user':{'pow':10}}");
    // In seconds. The client's power only changes with a reply, hence the request before each
    // check.
    server.advance(700);
    code("User", "get");
    EXPECT_EQ(player()->getPower(), 11);
    EXPECT_EQ(player()->getPowerRecTime(), 20);
    server.advance(86400);
    // A whole day has passed, and the power stops at the maximum.
    code("User", "get");
    EXPECT_EQ(player()->getPower(), player()->getMaxPower());
}

TEST_F(Server, ReplacesTheNextRepliesAndLogsRequests) {
    server.login();
    server.control("next", "{'name':'User_get','drop':true}");
    server.control("next", "{'name':'User_get','status':500}");
    server.control("next", "{'name':'User_get','body':{'code':'1002'}}");
    // The replacements are used up in the order they were set. A dropped connection and a bare
    // status 500 both read as an empty code, and the fourth request gets the real answer.
    for (const char* expected : {"", "", "1002", "0000"}) EXPECT_EQ(code("User", "get", "{'x':1}"), expected);
    EXPECT_EQ(server.control("requests").view().elements().back().toString(), R"({"args":{"x":1},"name":"User_get"})"
                                                                              "\n");
}

TEST_F(Server, AgreesWithTheClientAfterEveryUsableItem) {
    server.login();
    // One player goes through all the items, so a difference left by one of them would also show
    // in the later rounds.
    for (const TableRow& item : readTable("data/items")) {
        if (!item.asBool(4)) continue;
        server.control("player", fmt::format("{{'awards':[[1,{},1]]}}", item.asUInt(0)));
        // Tells the client about the item just granted, so that both sides start from the same
        // bag.
        code("Item", "getItems");
        SCOPED_TRACE(item.text(2));
        ASSERT_EQ(use(item.asUInt(0), "Flint"), "0000");
        JsonDocument state = server.control("player");
        EXPECT_EQ(player()->getCoins(), state["user"]["coin"].asUInt64());
        EXPECT_EQ(player()->getPoints(), state["user"]["point"].asUInt());
        EXPECT_EQ(player()->getPower(), state["user"]["pow"].asInt());
        // Checks every item, not just the one used, because using one may put others into the bag.
        for (const TableRow& other : readTable("data/items")) {
            EXPECT_EQ(models()->getItemModel()->getItemNum(other.asUInt(0)), state["bag"][other.text(0)].asUInt())
                << other.text(2);
        }
    }
}

}  // namespace
