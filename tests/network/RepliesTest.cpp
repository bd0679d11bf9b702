/*
 * Checks how a reply is applied: each known key of its data goes to a handler, then the request's
 * own handler runs, or an error code's handler if it failed. The handlers are registered as rows
 * in shared tables, and a set of rows is withdrawn when the object holding it is destroyed. The
 * tests feed replies straight in, without a client call, and watch handlers, events, tips and
 * follow-up requests. The last test runs the registered handlers on badly shaped data.
 */
#include <json/value.h>

#include "engine/base/Log.h"
#include "model/config/ConfigModel.h"
#include "model/config/ErrorTipModel.h"
#include "model/user/UserModel.h"
#include "network/HttpHandler.h"
#include "network/Replies.h"
#include "network/requests/PveRequests.h"
#include "tests/network/Watchers.h"
#include "tests/support/Models.h"
#include "utils/Lang.h"
#include "utils/TimeUtil.h"

namespace {

// Global because noteValue is a plain function and has nowhere else to write.
Texts calls;

// Notes a text value as it is. Anything else, such as the whole data object that the request's
// handler gets, is noted as "handler".
void noteValue(JsonView, JsonView value) { calls.push_back(value.isString() ? value.asString() : "handler"); }

TEST(Replies, AppliesDataKeysInDescendingOrderThenTheRequestsHandler) {
    // Both sets of rows live until the end of the test. The keys share a beginning on purpose of
    // the order: descending gives ks, k_change, k, which is neither the order here nor that in the
    // data, and the unknown x is passed over.
    const replies::DataKeyRows keys{{"k", noteValue}, {"k_change", noteValue}, {"ks", noteValue}};
    const replies::RequestRows requests{{Request{"A", "b"}, noteValue}};
    const std::string data = "{'k':'1','ks':'3','unknown':'x','k_change':'2'}";

    test::feedReply("A_b", data);
    EXPECT_EQ(std::exchange(calls, {}), (Texts{"3", "2", "1", "handler"}));
    // With false as the last argument the data keys are left alone, but the request's handler
    // still runs. It also runs for data that is a list, where there are no keys to apply; the
    // error reaches neither. That makes two calls.
    test::feedReply("A_b", data, "{}", false);
    test::feedReply("A_b", "[{'k':'1'}]");
    test::feedError("A_b", "0001");
    EXPECT_EQ(calls, (Texts{"handler", "handler"}));
}

TEST(Replies, ASecondHandlerForOneKeyIsAnError) {
    // The game's own tables, filled at start-up, would end it there.
    struct Case {
        std::function<void()> add;
        const char* error;
    };
    // The first two cases clash with rows the game has registered already. The third names one
    // code twice in its own list, so its first row may be in the table when the second throws.
    // Each set of rows is a temporary, gone at the end of its statement.
    for (const Case& row : {
             Case{[] {
                      replies::DataKeyRows{{"user", noteValue}};
                  },
                  "the data key \"user\""},
             Case{[] {
                      replies::RequestRows{{requests::Explore_exec, noteValue}};
                  },
                  "the request \"Explore_exec\""},
             Case{[] {
                      replies::ErrorRows{{"9999", noteValue}, {"9999", noteValue}};
                  },
                  "the error code \"9999\""},
         }) {
        // The sum over all three tables shows a row left behind in any of them.
        std::size_t rows =
            replies::DataKeyRows::all().size() + replies::RequestRows::all().size() + replies::ErrorRows::all().size();
        try {
            row.add();
            ADD_FAILURE() << row.error;
        } catch (const std::logic_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(row.error));
        }
        // What was added before the second handler goes away with its rows.
        EXPECT_EQ(
            replies::DataKeyRows::all().size() + replies::RequestRows::all().size() + replies::ErrorRows::all().size(),
            rows);
    }
    // The refused row must not take the game's own row with it when it is withdrawn.
    EXPECT_EQ(replies::RequestRows::all().count("Explore_exec"), 1u);
    EXPECT_EQ((Request{"Explore", "exec"}.key()), requests::Explore_exec.key());
}

TEST(Replies, KeepsTheLastTimeThatAReplyTold) {
    HttpHandler* handler = httpClient()->getHttpHandler();
    // The time is taken from a failed reply too. The next body cannot be parsed and has no time,
    // so 70 stays.
    handler->parseResult({}, JsonDocument::parse(R"({"code":"0001","ts":70})"), true);
    handler->parseResult({}, JsonDocument::parse("<html>"), true);
    EXPECT_EQ(handler->getLastResponseTime(), 70);
}

TEST(Replies, HandlesTheSpecialErrorCodes) {
    // What one code leads to: the event it raises, if any, whether its text is shown as a tip, and
    // the requests it sends to refresh the models. Code 4404, for example, shows its tip and asks
    // for both friend lists.
    struct Case {
        std::string code, event;
        bool tip;
        Texts requests;
    };
    const Texts friendRequests{"Friend_getNewRequest", "Friend_getRequests"};
    const Case cases[] = {
        {"1002", "", true, {}},
        {"0042", "", false, {}},
        {"9000", "user not login", false, {}},
        {"9005", "system maintain", false, {}},
        {"1707", "the round ended", false, {}},
        {"1306", "", true, {"Soul_get"}},
        {"3501", "", true, {"Guild_get"}},
        {"3510", "", true, {"Guild_get"}},
        {"3531", "", true, {}},
        {"3527", "", false, {}},
        {"3536", "", false, {}},
        {"4404", "", true, friendRequests},
        {"4407", "", true, friendRequests},
    };

    test::FakeServer server;
    ShownTips shown;
    auto diary = Diary::create();
    // Only these three events are noted, each with the text of its error.
    diary->watch(globalEvents(), {"user not login", "system maintain", "the round ended"});
    for (const auto& [code, event, tip, requests] : cases) {
        SCOPED_TRACE(code);
        std::string text = models()->getErrorTipModel()->getErrorTip(code);
        test::feedError("A_b", code);
        EXPECT_EQ(diary->take(), event.empty() ? Texts{} : Texts{event + ": " + text});
        // Reading the events, tips and requests also empties them, so a code is not charged with
        // what the one before it did.
        EXPECT_EQ(shown.take(), tip ? Texts{text} : Texts{});
        EXPECT_EQ(server.sent(), requests);
    }
}

TEST(Replies, TakesSettingsFromTheInitialData) {
    test::feedReply("System_init", "{'timezone':'XYZ-8','SETTING_CONFIG':'5','DISABLE_ACTIVENESS':1}");
    // In POSIX notation XYZ-8 is eight hours ahead of UTC, so a start time at 12:00 UTC reads as
    // 20.
    EXPECT_EQ(TimeUtil::getHour(test::kStartTime), 20);
    EXPECT_EQ(configText("SETTING_CONFIG"), "5");
    // The reply does not name this setting, and it reads as "0".
    EXPECT_EQ(configText("IN_APPROVAL"), "0");
    EXPECT_TRUE(configBool("DISABLE_ACTIVENESS"));
}

TEST(Replies, AnnouncesOnlyACreditedCharge) {
    auto diary = Diary::create();
    diary->watch(globalEvents(), {"user charge suc", "show drops"});
    // An amount of 0 must raise neither event; the two noted below both come from the second
    // reply, the charge first.
    test::feedReply("Charge_getResult", "{'cAmount':0}");
    unsigned uuid = test::feedReply("Charge_getResult", "{'cAmount':30}");
    EXPECT_EQ(diary->take(), (Texts{"user charge suc: 30", fmt::format("show drops: {}", uuid)}));
}

TEST(Replies, NameWhatTheyCannotFind) {
    // Gives the table a single row, which does not fit the hero recruited in the last case.
    test::provideRows("warrior_grade_info", {"9 3 30 0.65"});
    // Puts product 501 in the mall, so that buying it gets past the mall check and fails on the
    // next thing missing, the dress itself.
    test::receive("'products':[{'id':501}]");
    test::LoggedErrors gradeless(false);
    const struct {
        // The handlers take ids from the request's arguments as well as from the data; only the
        // last case needs data.
        const char *name, *args, *warning, *data = "{}";
    } cases[] = {
        {"Explore_rush", "{'mid':999999}", "the swept stage 999999 is unknown"},
        {"Mall_buy", "{'id':999999,'num':1}", "the bought product 999999 is not in the mall"},
        {"Mall_buy", "{'id':501,'num':1}", "the bought dress 501 is not owned"},
        {"Soul_recruit", "{'wid':301}", "the grade of the recruited hero 301 has no growth row", "{'wid':301}"},
    };
    for (const auto& c : cases) {
        test::feedReply(c.name, c.data, c.args);
        EXPECT_THAT(test::loggedWarnings(), testing::HasSubstr(c.warning));
    }
}

// Every registered row gets values of every wrong shape, before and after a login has filled the models.
class Robustness : public testing::TestWithParam<bool> {};

TEST_P(Robustness, NoRowTrustsItsData) {
    Lang::setLangFile("data/local");
    test::FakeServer server;
    test::syncClock();
    // Wrong values are expected to log, so a silent sink takes over; the former one is kept and
    // put back at the end.
    engine::LogSink strict = engine::setLogSink([](engine::LogLevel, const std::string&) {});
    // With true, the models hold a logged-in user when the handlers run; with false they are as
    // they start.
    if (GetParam()) test::feedReply("System_init", "{'user':{'uid':1,'lv':60,'vip':3,'pow':5}}");

    std::vector<JsonDocument> values;
    for (const char* text : {"null", "true", "-1", "0", "1e30", R"("text")", "[]", "{}", "[null]", "[[],{},1,\"a\"]"}) {
        values.push_back(JsonDocument::parse(text));
    }
    // The same again under every name that a handler might look for.
    Texts names{"id", "type", "wid", "mid", "cid", "ids", "num", "uuid", "itemId", "gundamId", "hero", "pve", "guild"};
    for (const auto& row : replies::DataKeyRows::all()) names.push_back(row.first);
    // Loops over a copy, because inserting into values while walking it would invalidate the
    // iterators. Each of the ten plain values yields an object holding it under every name, and a
    // list with that object, which makes thirty in all.
    for (const JsonDocument& value : std::vector(values)) {
        Json::Value object, list;
        for (const std::string& name : names) object[name] = value.view().value();
        list.append(object);
        values.insert(values.end(), {JsonDocument(object), JsonDocument(list)});
    }

    // The braces hold copies of the tables.
    for (const replies::Table& table :
         {replies::DataKeyRows::all(), replies::RequestRows::all(), replies::ErrorRows::all()}) {
        ASSERT_FALSE(table.empty());
        for (const auto& [key, handler] : table) {
            // Names the row if it crashes.
            fmt::print(stderr, "{} ", key);
            for (const JsonDocument& value : values) {
                // Frees what a handler leaves to the pool after each value, not at the end of the
                // whole run.
                engine::AutoreleasePool pool;
                // The value is tried both as the request's arguments and as the data, then as data
                // with empty arguments.
                EXPECT_NO_THROW(handler(value, value)) << key << value.view().toString();
                EXPECT_NO_THROW(handler({}, value)) << key << value.view().toString();
            }
            // Lets in the replies to requests a handler may have sent, so that trouble they cause
            // falls under the key just printed.
            test::passTime(0);
        }
    }
    // Whatever is still pending runs while the silent sink is in place.
    test::passTime(6);
    engine::setLogSink(strict);
}

INSTANTIATE_TEST_SUITE_P(Replies, Robustness, testing::Bool());

}  // namespace
