/*
 * Checks what Lua scripts get when they use the bound game classes, from HTTP requests and the
 * player record to drops, notifications and plain record fields. Each test opens the game module
 * into the script state, builds its objects in Lua or hands over a C++ one as a global, and then
 * compares the text that an evaluated expression yields. Values that later expressions need are
 * kept in Lua globals, because each piece of code runs as a chunk of its own. Some tests also
 * change the state from C++, through the models, the server time or the passing of time, and then
 * ask the scripts again.
 */
#include "app/GameManager.h"
#include "engine/script/ScriptObjects.h"
#include "model/DataManager.h"
#include "model/drop/Drop.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"
#include "scripting/Bindings.h"
#include "tests/core/Scripts.h"
#include "tests/support/Network.h"
#include "utils/Lang.h"

namespace {

using testing::HasSubstr;

// A state with the game module, as the scripts see it.
class CoreBindings : public testing::Test {
protected:
    void SetUp() override { luaopen_TARV(test::scriptState()); }

    // Returns void because ASSERT_EQ needs that. A failed chunk therefore ends only this helper,
    // and the calling test goes on to its own checks. On failure Lua leaves the error text on top
    // of the stack, where the message is read.
    static void run(const std::string& code) {
        ASSERT_EQ(luaL_dostring(test::scriptState(), code.c_str()), 0) << lua_tostring(test::scriptState(), -1);
    }
    // pcall gives false and the message, and select(2, ...) keeps the message. The statement
    // stands in a function body, so an assignment works as well as a call. One that succeeds
    // yields no message, so the expected text is not found.
    static std::string failure(const std::string& statement) {
        return test::evaluate("select(2, pcall(function() " + statement + " end))");
    }
    static void setGlobal(const char* name, engine::Object* object, const char* type) {
        engine::pushScriptObject(test::scriptState(), object, type);
        lua_setglobal(test::scriptState(), name);
    }
};

TEST_F(CoreBindings, TheRequestClassIsReachedThroughTheClient) {
    EXPECT_EQ(test::evaluate("HttpRequest"), "nil");
    EXPECT_EQ(test::evaluate("kHttpPost"), "nil");
    EXPECT_EQ(test::evaluate("HttpClient.HttpRequest.kHttpGet"), "0");
    EXPECT_EQ(test::evaluate("HttpClient.HttpRequest.kHttpPost"), "1");
    EXPECT_EQ(test::evaluate("HttpClient.HttpRequest.kHttpUnkown"), "4");
    // The class table is itself called as the constructor. A request just made holds no data, so
    // its size is 0.
    EXPECT_EQ(test::evaluate("HttpClient.HttpRequest(3):getRequestDataSize()"), "0");
}

TEST_F(CoreBindings, ARequestFromAScriptIsSentAtOnceAndAnswersItsFunction) {
    test::FakeServer server;
    // The reply has to be in place before the script runs, since the request goes out within the
    // call.
    server.reply("Shop_list", "{'n':2}");
    {
        // The pool ends with this block, so the checks below see the request only if something
        // other than the pool keeps it.
        engine::AutoreleasePool pool;
        // The answer and the request are globals because later chunks read them; the client is
        // local to this one.
        run("answer = nil "
            "local client = GameManager:sharedGameManager():getHttpClient() "
            "request = client:requestFromLua(function(args, reply) answer = reply end, 'Shop', 'list', "
            "'{\"page\":1}')");
    }
    // The four flags left out: no battle, saved, the busy indicator, sent now.
    lua_getglobal(test::scriptState(), "request");
    auto* request = dynamic_cast<HttpClient::HttpRequest*>(engine::toScriptObject(test::scriptState(), -1));
    lua_pop(test::scriptState(), 1);
    // The cast gives null for a value of another class, and the assertion stops the test before
    // the pointer is used.
    ASSERT_TRUE(request);
    EXPECT_EQ(request->getResponseType(), HttpClient::kResponseJson);
    EXPECT_TRUE(request->getAutoSaveData());
    EXPECT_TRUE(request->getShowBusy());
    // Read before time moves on, which proves the immediate sending. The two names arrive joined
    // as Shop_list, and the list must hold exactly this one request.
    EXPECT_EQ(server.sent(), std::vector<std::string>{"Shop_list {'page':1}"});
    test::passTime(0);
    EXPECT_THAT(test::evaluate("answer"), HasSubstr(R"("n":2)"));
    // The request has ended and is gone: the script's value is void, not a dangling pointer.
    EXPECT_THAT(failure("request:getRequestDataSize()"), HasSubstr("invalid 'self'"));
    // A nil in place of the function is refused with an error that names the method.
    EXPECT_THAT(failure("GameManager:sharedGameManager():getHttpClient():requestFromLua(nil, 'A', 'b', '{}')"),
                HasSubstr("'requestFromLua'"));
}

TEST_F(CoreBindings, ReferenceArgumentsComeBackAfterTheResult) {
    // The count is 2: the text found and the key, which is passed by reference and so is handed
    // back as a second result.
    EXPECT_EQ(test::evaluate("select('#', Lang:sharedLang():getLocalString('NowIsPaying'))"), "2");
    EXPECT_EQ(test::evaluate("select(2, Lang:sharedLang():getLocalString('NowIsPaying'))"), "NowIsPaying");
    EXPECT_EQ(test::evaluate("Lang:sharedLang():getLocalString('NowIsPaying')"), localText("NowIsPaying"));
}

// The player record's predicates that the scripts have, read from a record that a reply filled.
TEST_F(CoreBindings, ThePlayerRecordAnswersItsPredicates) {
    UserModel* users = models()->getUserModel();
    // The doubled braces are fmt's escape for single ones. The registration time lies 60 seconds
    // before the start time, so the player is one minute old at first.
    users->parseUser(test::parseJson(fmt::format("{{'uid':8,'pow':0,'charged':true,'vip_bag':5,'reg_ts':{}}}",
                                                 test::kStartTime - 60)),
                     users->getUserInfo());
    test::setServerTime(test::kStartTime);
    run("user = DataManager:sharedDataManager():getUserModel():getUserInfo()");
    EXPECT_EQ(test::evaluate("user:hasPower()"), "false");
    EXPECT_EQ(test::evaluate("user:isPayed()"), "true");
    // The field is a set of bits: 5 is binary 101, so bags 1 and 3 are bought and bag 2 is not.
    EXPECT_EQ(test::evaluate("user:hasBoughtVipBag(1) and user:hasBoughtVipBag(3) and not user:hasBoughtVipBag(2)"),
              "true");
    EXPECT_EQ(test::evaluate("user:isNewUser()"), "true");
    // The player's age grows from 60 to 86,460 seconds, just over a day, and the record no longer
    // counts as new.
    test::setServerTime(test::kStartTime + 24 * 3600);
    EXPECT_EQ(test::evaluate("user:isNewUser()"), "false");
    users->setLogin(true);
    EXPECT_EQ(test::evaluate("DataManager:sharedDataManager():getUserModel():checkCurrentUser()"), "true");
    users->setLogin(false);
    EXPECT_EQ(test::evaluate("DataManager:sharedDataManager():getUserModel():checkCurrentUser()"), "false");
}

TEST_F(CoreBindings, OverloadsFindTheirRecordAndRefuseOthers) {
    RefPtr<drop::Drop> made = drop::Drop::create(drop::kDropTypeItem, 1001, 5);
    // The item is needed too, because the script fetches it next and passes it to the overloads.
    ASSERT_TRUE(made && made->getItem());
    setGlobal("made", made, "Drop");
    run("item = made:getItem()");
    EXPECT_EQ(test::evaluate("Drop:create(item):getType()"), "1");
    // The drop hands back the very item it was made from, and the two script values compare equal.
    EXPECT_EQ(test::evaluate("Drop:create(item):getItem() == item"), "true");
    EXPECT_EQ(test::evaluate("Drop:createCoin(5):getCoin()"), "5");
    // A plain table, a lone number and a record of another class fit no form of create, so each
    // must raise an error rather than make a drop.
    for (const char* statement : {"Drop:create({})", "Drop:create(3)", "Drop:create(Drop:createCoin(5))"}) {
        EXPECT_THAT(failure(statement), HasSubstr("error in function 'create'")) << statement;
    }
}

TEST_F(CoreBindings, ANumberAfterTheEventNameDelaysThePost) {
    // The counter is a global so that the observer and the later checks share it. The model is
    // both the owner of the notification centre and the observer, and the same pair of model and
    // name is used to unregister.
    run("heard = 0 "
        "model = DataManager:sharedDataManager():getUserModel() "
        "model.__Notification__:registerScriptObserver(model, function() heard = heard + 1 end, 'init model')");
    run("model.__Notification__:postNotification('init model')");
    EXPECT_EQ(test::evaluate("heard"), "1");
    // With a delay of 0.5 the count stays at 1 right after the call. Passing 0.6 seconds goes
    // beyond the delay and brings it to 2.
    run("model.__Notification__:postNotification('init model', 0.5)");
    EXPECT_EQ(test::evaluate("heard"), "1");
    test::passTime(0.6);
    EXPECT_EQ(test::evaluate("heard"), "2");
    run("model.__Notification__:unregisterScriptObserver(model, 'init model')");
    // Posting after the observer has been removed must leave the count at 2.
    run("model.__Notification__:postNotification('init model')");
    EXPECT_EQ(test::evaluate("heard"), "2");
}

// A popup is a plain layer and an effect a modal layer; scripts find their functions along those bases.
TEST_F(CoreBindings, PopupsAndEffectsHaveTheirTrueBases) {
    // A class table has its base's table as metatable, so this comparison shows where a missing
    // function is looked up next.
    EXPECT_EQ(test::evaluate("getmetatable(DPopup) == Layer"), "true");
    EXPECT_EQ(test::evaluate("getmetatable(DEffectNode) == DLayerModal"), "true");
    EXPECT_EQ(test::evaluate("tolua.type(DPopup:create())"), "DPopup");
    // Neither the effect nor its bases offer this function, so the lookup ends in nil instead of
    // finding it in a wrong base.
    EXPECT_EQ(test::evaluate("DEffectNode:create().setDTouchEnabled"), "nil");
}

TEST_F(CoreBindings, RecordFieldsReadAndWrite) {
    run("node = NavigationNode:create() node.m_nId = 7 node.m_kNavigationType = 23 "
        "child = NavigationNode:create() node:addChild(child)");
    EXPECT_EQ(test::evaluate("node.m_nId .. ' ' .. node.m_kNavigationType"), "7 23");
    EXPECT_EQ(test::evaluate("node:getChildren():count()"), "1");
    // The refused assignment raises an error and leaves the field as it was, so the next check
    // still reads 7.
    EXPECT_THAT(failure("node.m_nId = 'seven'"), HasSubstr("invalid type in variable assignment"));
    EXPECT_EQ(test::evaluate("node.m_nId"), "7");
}

}  // namespace
