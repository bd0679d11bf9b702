/*
 * Checks the guild, activity and reward records from the script side: how numbers and text cross,
 * where constants live, who owns returned copies and which arguments are refused. Each test opens
 * the game module, then makes its records in Lua or shares a C++ object as a global, and reads
 * results back as text. Refusals are tested by catching the Lua error and looking for the
 * function's name or the assignment message in it. Objects shared from C++ are also read directly,
 * which shows that a script's write reached the record itself.
 */
#include "engine/script/ScriptLimits.h"
#include "engine/script/ScriptObjects.h"
#include "model/activity/ActivityModel.h"
#include "model/guild/GuildRecords.h"
#include "scripting/Bindings.h"
#include "tests/core/Scripts.h"

namespace {

using testing::HasSubstr;

// A script state with the game module.
class GuildShop : public testing::Test {
protected:
    void SetUp() override { luaopen_TARV(test::scriptState()); }

    // A failing chunk is reported here with Lua's message, but only this helper returns early; the
    // test itself continues.
    static void run(const std::string& code) {
        ASSERT_EQ(luaL_dostring(test::scriptState(), code.c_str()), 0) << lua_tostring(test::scriptState(), -1);
    }
    // Yields the error message of a statement that must fail, by dropping pcall's leading false.
    static std::string failure(const std::string& statement) {
        return test::evaluate("select(2, pcall(function() " + statement + " end))");
    }
    // The type name decides which bound class the script sees. Setting the global takes the pushed
    // value off the stack again.
    static void share(engine::Object* object, const char* type, const char* name) {
        engine::pushScriptObject(test::scriptState(), object, type);
        lua_setglobal(test::scriptState(), name);
    }
};

TEST_F(GuildShop, GuildLevelsKeepTheWholeExperienceAndRefuseText) {
    auto* level = guild::GuildKnighthoodLevel::create();
    share(level, "GuildKnighthoodLevel", "level");
    // The values are chosen to exceed 32 bits: 2^40 + 3 cut to 32 bits would be 3, and -2^33 would
    // be 0. Both fit a Lua number exactly, as they lie well under 2^53.
    run("level.level = 12 level.nextExp = 2^40 + 3 level.totalExp = -2^33 level.name = 'Baron'");
    EXPECT_EQ(level->level, 12u);
    EXPECT_EQ(level->nextExp, (std::int64_t(1) << 40) + 3);
    EXPECT_EQ(level->totalExp, -(std::int64_t(1) << 33));
    EXPECT_EQ(level->name, "Baron");
    // Compared inside Lua as numbers, so the result does not depend on how large numbers are
    // printed.
    EXPECT_EQ(test::evaluate("level.nextExp == 2^40 + 3 and level.totalExp == -2^33"), "true");
    EXPECT_EQ(test::evaluate("type(level.level)"), "number");

    EXPECT_THAT(failure("level.level = 'many'"), HasSubstr("invalid type in variable assignment."));
    EXPECT_THAT(failure("level.nextExp = {}"), HasSubstr("invalid type in variable assignment."));
    // Both refused assignments must leave the earlier values in place, with no partial write or
    // reset to zero.
    EXPECT_EQ(level->level, 12u);
    EXPECT_EQ(level->nextExp, (std::int64_t(1) << 40) + 3);
}

TEST_F(GuildShop, ConstantsStandWhereTheyBelong) {
    // The constant is reached through its class table and is absent from the globals, as the next
    // check shows.
    EXPECT_EQ(test::evaluate("AwardItemInfo.kAwardTypeItem"), "3");
    EXPECT_EQ(test::evaluate("kAwardTypeItem"), "nil");
    // Two names share the value 0, so a script cannot tell them apart by comparing.
    EXPECT_EQ(test::evaluate("GuildPositionNone == GuildPositionRemoved and GuildPositionNone == 0"), "true");
    // Screens that the navigation knows beyond the listed ones have no constant.
    EXPECT_EQ(test::evaluate("(function() local n = {} for k, v in pairs(_G) do "
                             "if k:match('^kNav') and (v > 32 and v < 40 or v > 41) then n[#n + 1] = k end end "
                             "return table.concat(n, ' ') end)()"),
              "");
    // A class that scripts may not make has no constructor.
    EXPECT_EQ(test::evaluate("GuildLevel.new == nil and GuildUserBasics.new == nil and GuildUserBasics.delete ~= nil"),
              "true");
}

TEST_F(GuildShop, ListsOfNumbersAndSizesComeBackAsTheScriptsOwnCopies) {
    run("soul = SoulPointInfo:create() ids = soul:getWarriorID()");
    EXPECT_EQ(test::evaluate("tolua.type(ids)"), "std::vector<unsigned int>");
    // Two calls give two different values, as each result is a new copy. A new record's list is
    // empty, so its first entry is nil.
    EXPECT_EQ(test::evaluate("ids ~= soul:getWarriorID() and ids[1] == nil"), "true");
    // The list of numbers does not pass for this function's argument, although it came from the
    // same object.
    EXPECT_THAT(failure("soul:getSoulPointFromCardAtIndex(ids)"),
                HasSubstr("error in function 'getSoulPointFromCardAtIndex'"));
    // Writing width = 1 changes only the script's copy. The record answers the second call with
    // 512 again.
    EXPECT_EQ(test::evaluate("(function() local info = AnnounceInfo:create() local size = info:getPicSize() "
                             "size.width = 1 return info:getPicSize().width end)()"),
              "512");
    // Every copy is collected once the script lets it go.
    run("ids = nil for i = 1, 20 do soul:getWarriorID() end");
    // tolua keeps the values that Lua owns in this registry table, so an empty table means that
    // the twenty copies from the loop are gone. The global ids had to be cleared first, since a
    // copy still referenced would be counted.
    engine::ScriptLimits::collect(test::scriptState());
    EXPECT_EQ(test::evaluate("(function() local n = 0 for _ in pairs(debug.getregistry().tolua_gc) do n = n + 1 end "
                             "return n end)()"),
              "0");
}

TEST_F(GuildShop, ServerDataAndTableRowsCannotBeFakedByScripts) {
    auto* model = ActivityModel::create();
    share(model, "ActivityModel", "activity");
    // The expected text stops after parse, without the closing quote, so that one pattern matches
    // both parseInfo and parseSoulExchange. Nil, a table, JSON as text and an object of another
    // class are all refused.
    for (const char* statement : {"activity:parseInfo(nil)", "activity:parseInfo({})", "activity:parseInfo('[]')",
                                  "activity:parseSoulExchange(activity)"}) {
        EXPECT_THAT(failure(statement), HasSubstr("error in function 'parse")) << statement;
    }
    // A Lua table of strings looks like a row but is not the row type that the function takes.
    EXPECT_THAT(failure("ActivenessInfo:create():loadLine({'1', '2'})"), HasSubstr("error in function 'loadLine'"));
    EXPECT_THAT(failure("AwardInfo:create():loadLine(nil)"), HasSubstr("error in function 'loadLine'"));
}

TEST_F(GuildShop, GuildModelOverloadsFallBackToTheFormThatFits) {
    // An object made with new_local belongs to Lua's collector, so the global guild is what keeps
    // the model alive during the test.
    run("guild = GuildModel:new_local() notice = GuildNotice:create()");
    // The notice is added once without a kind and once with one, reaching both forms. Any error
    // would make run report a failure.
    run("guild:addGuildNotice(notice) guild:addGuildNotice(notice, GuildNoticeTypeSign) guild:refreshContribution()");
    // Made with its tables: the next level's experience is the content's.
    EXPECT_EQ(test::evaluate("guild:getSelfInfo():getNextExp()"), "200");
    for (const char* statement :
         {"guild:addGuildNotice(5)", "guild:addGuildNotice(notice, 'sign')", "guild:addGuildNotice(nil)"}) {
        EXPECT_THAT(failure(statement), HasSubstr("error in function 'addGuildNotice'")) << statement;
    }
    // An explicit nil counts as an argument here, so it is not the same as calling with none.
    EXPECT_THAT(failure("guild:refreshContribution(nil)"), HasSubstr("error in function 'refreshContribution'"));
}

TEST_F(GuildShop, ATaskFoundByTheModelAnswersItsOwnFunctions) {
    // The first line names the columns and tabs separate them. The first task has an empty
    // description, and the second is the one looked up below.
    test::provideTable("data/activeness",
                       "id\tnav\ttag\tname\tdesc\ttarget\tpoints\n"
                       "1\t3\t0\tFight\t\t1\t5\n2\t20\t4\tDraw\tDraw a card\t3\t10\n");
    run("tasks = ActivenessModel:create() task = tasks:getActivenessInfo(2)");
    EXPECT_EQ(test::evaluate("tolua.type(task)"), "ActivenessInfo");
    // For row 2 the parts are the name, description, target 3, points 10 and tag 4, and its nav of
    // 20 equals kNavActiveness. The comparison is turned into a word because table.concat refuses
    // booleans.
    EXPECT_EQ(test::evaluate("table.concat({task:getName(), task:getDesc(), task:getTarget(), task:getPoint(), "
                             "task:getNavTag(), task:getNavType() == kNavActiveness and 'here' or 'elsewhere'}, '|')"),
              "Draw|Draw a card|3|10|4|here");
    // An id without a row gives plain nil, which a script can test for, and not an object around
    // nothing.
    EXPECT_EQ(test::evaluate("tasks:getActivenessInfo(99)"), "nil");
}

TEST_F(GuildShop, RecordsMadeByScriptsStartEmpty) {
    EXPECT_EQ(test::evaluate("(function() local t = WonderTributeInfo:create() "
                             "return t:getId() + t:getItemId() + t:getHonor3() + t:getWarriorId() end)()"),
              "0");
    // Joining with .. raises an error on nil, so this also proves that the three texts are empty
    // strings and not missing.
    EXPECT_EQ(test::evaluate("WonderTributeDialogInfo:create():getDialog() .. WonderShilayInfo:create():getDialog() "
                             ".. WonderQuestionInfo:create():getAnswer2()"),
              "");
    EXPECT_EQ(test::evaluate("WeeklyTypeInfo:create():isActive()"), "false");
    // The model is made with new_local and initialised by a separate call before it is asked for
    // an unknown id.
    EXPECT_EQ(test::evaluate("(function() local wonder = WonderModel:new_local() wonder:init() "
                             "return wonder:getWonderQuestionInfoId(424242) end)()"),
              "nil");
    EXPECT_EQ(test::evaluate("WeeklyModel:create():isWeekly(kNavHome)"), "false");
}

}  // namespace
