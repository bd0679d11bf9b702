/*
 * Checks the HTTP client against a fake server: the text of the requests it sends, and what
 * becomes of the replies. A test usually sets replies by request name, calls the client, lets the
 * replies in with test::passTime and then reads the logs. Requests show in the server's log as
 * soon as the call returns, while replies, callbacks and failure events need passTime. Reading a
 * log also empties it, so a check covers what came since the last reading. The fixture's diary
 * notes callbacks and the "request failed" event, and its keeper notes raw bytes handed to the
 * HTTP handler.
 */
#include <lua.hpp>

#include "app/GameManager.h"
#include "components/BusyLayer.h"
#include "engine/base/Files.h"
#include "engine/script/ScriptEngine.h"
#include "host/Device.h"
#include "model/user/UserModel.h"
#include "network/HttpHandler.h"
#include "network/json_serializer.h"
#include "tests/network/Watchers.h"
#include "utils/BuildSettings.h"
#include "utils/Crypto.h"
#include "utils/Lang.h"

namespace {

// Fixes the version that the expected addresses end with: all of it in fv=1.2.3, its first two
// parts in v=1.2.
struct VersionedDevice : host::Device {
    std::string versionName() override { return "1.2.3"; }
};

// Stands in for the client's handler where a reply holds bytes that are not JSON. It copies them,
// because a string_view owns nothing and the reply's buffer need not outlive the call. A sound is
// kept as path=bytes, so one comparison covers both.
struct BodyKeeper : HttpHandler {
    void onBattleData(std::string_view bytes) override { bodies.emplace_back(bytes); }
    bool onRecordData(std::string_view bytes, const std::string& path) override {
        bodies.push_back(path + '=' + std::string(bytes));
        return true;
    }
    Texts bodies;
};

class Client : public testing::Test {
protected:
    Client() {
        Lang::setLangFile("data/local");
        client->setHttpHandler(keeper.get());
        diary->watch(globalEvents(), {"request failed"});
    }

    // Gives the target of the one request sent since the last reading. With none or several it
    // gives a text such as "0 requests" instead, so a failed comparison shows the count rather
    // than reading past the end of the list.
    std::string sentTarget() {
        auto requests = server.takeRequests();
        return requests.size() == 1 ? requests[0].target : fmt::format("{} requests", requests.size());
    }

    // Members are built in the order written, so the device and the server are in place before
    // httpClient() is called for the fixture.
    VersionedDevice device;
    test::FakeServer server;
    // Not owned. A test that purges the GameManager asks httpClient() again instead of going on
    // with this pointer.
    HttpClient* client = httpClient();
    RefPtr<BodyKeeper> keeper = engine::construct<BodyKeeper>();
    RefPtr<Diary> diary = Diary::create();
};

TEST_F(Client, WritesEachKindOfArgument) {
    // Only the integers of this list are sent: the row for wish expects [4,-9], without the text
    // between them.
    ArrayOf<engine::Object> wishes;
    wishes.add(engine::Integer::create(4));
    wishes.add(engine::String::create("skipped"));
    wishes.add(engine::Integer::create(-9));

    // Decoded, the second row's argument is {"id":5} and a newline, while a call without arguments
    // sends a bare {}. Names come in alphabetical order. Some values change on the way: -1 goes
    // out as the unsigned 4294967295, the true of drawCard as cost 1, and a zero wid of
    // finishRookie is left out. In the name, & becomes %26 and the quote is first escaped for
    // JSON, giving %5C%22. Script arguments that are not JSON become {}, and an & in a service
    // name is encoded, so it cannot start another parameter.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { client->guildGet(); }, "s=Guild&m=get&a=%7B%7D"},
        {[&] { client->getItem(5); }, "s=Item&m=getItem&a=%7B%22id%22%3A5%7D%0A"},
        {[&] { client->guildCreate("a &é~/\""); },
         "s=Guild&m=create&a=%7B%22name%22%3A%22a%20%26%C3%A9~/%5C%22%22%7D%0A"},
        {[&] { client->useItem(3); }, "s=Item&m=useItem&a=%7B%22id%22%3A3%2C%22newName%22%3A%22%22%7D%0A"},
        {[&] { client->drawCard(4, true); }, "s=Card&m=draw&a=%7B%22cost%22%3A1%2C%22type%22%3A4%7D%0A"},
        {[&] { client->guildExploreRescue(-1); }, "s=GuildExplore&m=rescue&a=%7B%22woundedId%22%3A4294967295%7D%0A"},
        {[&] { client->collectChapterBox(2, 7); }, "s=Explore&m=cAward&a=%7B%22cid%22%3A2%2C%22vip%22%3A7%7D%0A"},
        {[&] {
             // The ids must arrive as a JSON array inside the arguments, not as a quoted text.
             client->starDecompose(jsonArray(std::vector{1, 2}));
         },
         "s=Star&m=decompose&a=%7B%22ids%22%3A%5B1%2C2%5D%7D%0A"},
        {[&] { client->deleteFriend({}); }, "s=Friend&m=deleteFriends&a=%7B%22friends%22%3A%5B%5D%7D%0A"},
        {[&] { client->wish(wishes, false); },
         "s=Wish&m=wish&a=%7B%22isTen%22%3A0%2C%22wishes%22%3A%5B4%2C-9%5D%7D%0A"},
        {[&] { client->finishRookie(5, 0); }, "s=Rookie&m=finish&a=%7B%22id%22%3A5%7D%0A"},
        {[&] { client->finishRookie(5, 7); }, "s=Rookie&m=finish&a=%7B%22id%22%3A5%2C%22wid%22%3A7%7D%0A"},
        {[&] { client->unDress(12); }, "s=Warrior&m=setDress&a=%7B%22dressId%22%3A0%2C%22wid%22%3A12%7D%0A"},
        {[&] { client->requestFromLua(0, "A&x=1", "b#", "not JSON"); }, "s=A%26x%3D1&m=b%23&a=%7B%7D"},
    };
    for (const auto& [send, query] : cases) {
        // No time passes between rows; sentTarget() takes the request out of the log, so the next
        // row sees only its own.
        send();
        EXPECT_EQ(sentTarget(), fmt::format("/s1/interface.php?{}&v=1.2&fv=1.2.3", query));
    }
}

TEST_F(Client, AddressesThePlatformPages) {
    // The first three pages lie at the root, outside any server's folder. Each expected page ends
    // in ? or &, because the versions are appended to it. In the sound's path the slash stays but
    // the question mark becomes %3F; unencoded, it would cut the path short and begin the query.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { client->getServerList({}); }, "/server.php?p=local&s=android&"},
        {[&] { client->getVersion({}); }, "/version.php?p=local&s=android&"},
        {[&] { client->getFileUrl({}); }, "/download.php?p=local&s=android&"},
        {[&] { client->getMyServerList("u=a", {}); }, "/s1/servers.php?u=a&"},
        {[&] { client->checkMaint(); }, "/s1/checkMaint.php?"},
        {[&] { client->login("u=a"); }, "/s0/local/login.php?u=a&"},
        {[&] { client->loginSetTokken("u=a", {}); }, "/s0/local/login_cb.php?u=a&"},
        {[&] { client->chatGetSoundFile("7/a b?.amr"); }, "/s1/soundsdir/7/a%20b%3F.amr?"},
    };
    for (const auto& [send, page] : cases) {
        send();
        EXPECT_EQ(sentTarget(), fmt::format("{}v=1.2&fv=1.2.3", page));
    }
}

TEST_F(Client, SignsAShareAndPostsAVoiceMessage) {
    // The signature covers the user's id and the time, so both are fixed before the call: 42 and
    // 1000 are joined to "421000", and the salt follows.
    test::syncClock(1000);
    test::feedReply("User_get", "{'user':{'uid':42}}");
    client->activityShare();
    EXPECT_EQ(server.sent(), Texts{fmt::format("Activity_share {{'sign':'{}','ts':1000}}",
                                               md5(std::string("421000") + build::kShareSalt))});

    // The length is given because the bytes start with a zero; without it the string would end
    // there and be empty. The upload has to carry all three bytes unchanged, with only the id and
    // length in the arguments.
    const std::string sound("\0\1\xff", 3);
    client->chatSendPrivateSound(9, sound, 4);
    test::SentRequest upload = server.takeRequests().at(0);
    EXPECT_EQ(upload.args, "{'id':9,'length':4}");
    EXPECT_EQ(upload.body, sound);
}

TEST_F(Client, UpdatesModelsThenTheCallerThenScripts) {
    engine::ScriptEngine* scripts = engine::ScriptEngine::defaultEngine();
    // Defines the Lua function f with the name written into its text, and registers it from the
    // top of the stack. A later call replaces the global f, but a handler registered earlier keeps
    // its own function, so "all" and "own" can both be heard.
    auto listener = [&](const std::string& name) {
        scripts->executeString("function f(record, body, save) heard = (heard or '') .. '" + name +
                               " ' .. record .. body .. tostring(save) .. ';' end");
        lua_getglobal(scripts->state(), "f");
        return engine::ScriptEngine::addHandler(scripts->state(), lua_gettop(scripts->state()));
    };
    // Until a script handler has run, the global is nil and this gives an empty text.
    auto heard = [&]() -> std::string {
        lua_getglobal(scripts->state(), "heard");
        return lua_isstring(scripts->state(), -1) ? lua_tostring(scripts->state(), -1) : "";
    };

    client->setHttpHandler(listener("all"));
    server.reply("User_get", "{'point':7}");
    // The callback notes what it finds at the moment it runs: 7 points show that the model was
    // already updated, and the empty text that no script had been called yet.
    client->getUserInfo({diary.get(), [&] { diary->entries = {std::to_string(player()->getPoints()), heard()}; }});
    test::passTime(0);
    EXPECT_EQ(diary->take(), (Texts{"7", ""}));

    // The "all" handler has by now noted the first reply, which must not mix with the next.
    scripts->executeString("heard = nil");
    server.replyBattle("A_b", "record");
    int own = listener("own");
    {
        // The pool ends before the reply arrives, so a request held by nothing but the pool would
        // be gone by then.
        engine::AutoreleasePool pool;
        client->requestFromLua(own, "A", "b", R"({"x":[1]})", true, false);
    }
    test::passTime(0);
    // The first argument a script gets is the record of the request, with uuid 2 because
    // getUserInfo was the first; the second is the reply. The text stops before the time, so the
    // checks look for a beginning and a part, not for the whole.
    const std::string call = R"({"a":{"uuid":2,"x":[1]},"sm":"A_b"})"
                             "\n"
                             R"({"code":"0000","data":{},"ts":)";
    EXPECT_THAT(heard(), testing::StartsWith("all " + call));
    EXPECT_THAT(heard(), testing::HasSubstr("false;own " + call));
    // A handler given with one request is removed once it has been called.
    EXPECT_FALSE(scripts->hasHandler(own));
}

TEST_F(Client, WrapsRawBodies) {
    // A body that is JSON becomes the data as it stands. Anything else is put under "data" in
    // base64: the bytes 37 01 78 (hex) give NwF4, and an empty body gives an empty text.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"id":1}])", R"([{"id":1}])"},
        {"7\x01x", R"({"data":"NwF4"})"},
        {"", R"({"data":""})"},
    };
    for (const auto& [body, data] : cases) {
        server.replyRaw("version.php", body);
        client->getVersion(diary->callback());
        test::passTime(0);
        EXPECT_EQ(diary->take(), Texts{"reply 0000"});
        // The newline belongs to toString(), which ends its text with one.
        EXPECT_EQ(diary->reply["data"].toString(), std::string(data) + '\n');
    }
}

TEST_F(Client, SplitsBattleRepliesAndFailsShortOnes) {
    // More than 255 bytes, so the record's length does not fit in one byte, and all zeros, so
    // nothing may treat it as a C string.
    const std::string record(300, '\0');
    server.replyBattle("Hunt_attack", record, "{'point':3}");
    client->huntAttack(1, 2, 0, diary->callback());
    test::passTime(0);
    EXPECT_EQ(std::exchange(keeper->bodies, {}), Texts{record});
    EXPECT_EQ(diary->take(), Texts{"reply 0000"});
    EXPECT_EQ(player()->getPoints(), 3u);

    // The first two bodies end before the two-byte length is complete. The third announces 5 bytes
    // of record and has only 4.
    for (const std::string& body : Texts{"", "\1", std::string("\5\0abcd", 6)}) {
        // Forgets the request that failed in the round before, so that each body's failure is
        // announced for itself.
        client->reset();
        server.replyRaw("Hunt_attack", body);
        client->huntAttack(1, 2, 0, diary->callback());
        test::passTime(0);
        EXPECT_EQ(diary->take(), Texts{"request failed"});
    }
    // Not even the part of a record that did arrive is handed on.
    EXPECT_EQ(keeper->bodies, Texts{});
}

// So that the main thread does not parse it as it answers; a battle's envelope follows its record.
TEST_F(Client, SendsAReaderThatParsesTheEnvelopeOnTheAgentsThread) {
    // The battle body starts with the record's length in two bytes, low byte first: \3\0 stands
    // for the three bytes abc, and the JSON begins right after them.
    const std::pair<HttpClient::ResponseType, std::string> cases[] = {
        {HttpClient::kResponseJson, R"({"code":"0000","data":{"point":4}})"},
        {HttpClient::kResponseBattle, std::string("\3\0abc", 5) + R"({"code":"0000","data":{"point":4}})"},
    };
    for (const auto& [type, body] : cases) {
        server.replyRaw("A_b", body);
        // This overload only makes the request; the one below sends it. The reader is looked at
        // after sending.
        HttpClient::HttpRequest* request =
            client->doRequset(diary->callback(), true, Request{"A", "b"}, false, type, false);
        client->doRequset(request);
        ASSERT_TRUE(request->getBodyReader());
        // Runs the reader by hand on the same body. The cast throws unless the reader returned a
        // parsed JsonDocument, and the record must have been skipped for the point to be found.
        const std::any read = request->getBodyReader()(body);
        EXPECT_EQ(std::any_cast<JsonDocument>(read)["data"]["point"].asInt(), 4);
        test::passTime(0);
        EXPECT_EQ(diary->take(), Texts{"reply 0000"});
    }
    EXPECT_EQ(player()->getPoints(), 4u);
}

TEST_F(Client, FetchesVoiceMessagesOnlyFromTheirFolder) {
    ShownTips shown;
    // A sound carries no server time, so this value has to be unchanged after the fetch.
    keeper->setLastResponseTime(50);
    server.replyRaw("a.amr", "sound");
    client->chatGetSoundFile("1/a.amr", diary->callback());
    test::passTime(0);
    EXPECT_EQ(keeper->bodies, Texts{"1/a.amr=sound"});
    EXPECT_EQ(diary->take(), Texts{"reply 0000"});
    EXPECT_EQ(keeper->getLastResponseTime(), 50);

    server.replyRaw("a.amr", "", 404);
    client->chatGetSoundFile("1/a.amr", diary->callback());
    client->chatGetSoundFile("../interface.php", diary->callback());
    test::passTime(0);
    // Only the good fetch and the 404 reached the server. The path that climbs out of the sound
    // folder is refused before anything is sent, yet shows the same tip as a failed fetch.
    EXPECT_EQ(server.sent(), (Texts{"a.amr", "a.amr"}));
    EXPECT_EQ(shown.take(), Texts{localText("ChatAudioError")}) << "the same tip twice is one line";
    // Neither the callback nor the "request failed" event follows a failed sound; the tip is all.
    EXPECT_EQ(diary->take(), Texts{});
}

TEST_F(Client, KeepsTheCookieAcrossARestartUntilTheLoginExpires) {
    server.replyRaw("login.php", "{}", 200, "session=abc");
    client->login("u=a");
    test::passTime(0);
    // The client made after the purge has to be given the address again; the cookie, in contrast,
    // it must find by itself in its file.
    std::string url = client->getURL();
    const std::string leftover = HttpClient::cookieFile() + ".4242.tmp";
    ASSERT_TRUE(engine::writeFileAtomically(leftover, "cut short"));
    GameManager::purgeGameManager();
    httpClient()->setURL(url);
    EXPECT_FALSE(engine::readFile(leftover)) << "what a write cut short left goes at the start";

    server.replyError("User_get", "9000");
    httpClient()->getUserInfo();
    test::passTime(0);
    // The 9000 has been handled by now, so this request must go without the cookie, though the one
    // before it still carried it.
    httpClient()->getUserInfo();
    auto requests = server.takeRequests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1].cookie, "session=abc");
    EXPECT_EQ(requests[2].cookie, "");
}

TEST_F(Client, AnnouncesFailuresOnceAndRetriesThemInOrder) {
    // These replies stay in force until replaced, so Tower_get fails on the retry too.
    for (const char* name : {"Tower_get", "Card_get", "Chat_getWorld"}) server.replyRaw(name, "", 503);
    client->towerGet(diary->callback());
    client->getCardInfo(diary->callback());
    // Repeats the first call; the retry sends Tower_get once for both.
    client->towerGet(diary->callback());
    client->chatGetWorld(1, diary->callback());  // in the background, so it is dropped
    test::passTime(0);
    // Three calls wait to be retried or repeated, but the failure is announced a single time.
    EXPECT_EQ(diary->take(), Texts{"request failed"});
    server.sent();

    server.reply("Card_get");
    client->retryFailedRequest();
    test::passTime(0);
    // The retry keeps the order of the first calls and leaves out the chat request.
    EXPECT_EQ(server.sent(), (Texts{"Tower_get", "Card_get"}));
    EXPECT_EQ(diary->take(), (Texts{"request failed", "reply 0000"}));
    // The card request was the second one made, and its retry still carries that number.
    EXPECT_EQ(diary->args["uuid"].asUInt(), 2u);

    // The tower request has failed again and would be sent by the next retry; the reset forgets
    // it.
    client->reset();
    client->retryFailedRequest();
    EXPECT_EQ(server.sent(), Texts{});
}

TEST_F(Client, DiscardsWhatIsInFlightAtLogout) {
    server.reply("User_get", "{'point':7}");
    server.replyRaw("Card_get", "", 503);
    client->getUserInfo(diary->callback());
    client->getCardInfo(diary->callback());
    EXPECT_TRUE(client->getBusyLayer()->isVisible());
    // Neither reply is in yet. The busy layer must go at once, and the late replies must neither
    // fill the model, call back, nor announce the 503.
    client->reset();
    EXPECT_FALSE(client->getBusyLayer()->isVisible());
    client->towerGet(diary->callback());
    test::passTime(0);
    EXPECT_FALSE(client->getBusyLayer()->isVisible());
    EXPECT_EQ(player()->getPoints(), 0u);
    EXPECT_EQ(diary->take(), Texts{"reply "});
    // A reset does not restart the numbering: 1 and 2 went to the discarded requests, so the one
    // answer belongs to the call made after it.
    EXPECT_EQ(diary->args["uuid"].asUInt(), 3u);
}

}  // namespace
