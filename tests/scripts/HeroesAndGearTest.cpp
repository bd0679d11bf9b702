// What crosses in particular ways between scripts and the hero, gear and battle records.
#include "engine/script/ScriptObjects.h"
#include "model/alchemy/AlchemyModel.h"
#include "model/destiny/DestinyEvents.h"
#include "model/destiny/DestinyInfo.h"
#include "model/destiny/DestinyModel.h"
#include "model/skill/Skill.h"
#include "model/stars/StarsModel.h"
#include "model/warrior/WarriorModel.h"
#include "scenes/game/equip/EquipInfoView.h"
#include "tests/core/Scripts.h"
#include "tests/support/Models.h"

// Declared outside the unnamed namespace on purpose: inside it, this would name a different
// function with internal linkage, and the tests would not link.
int luaopen_TARV(lua_State* state);

namespace {

using testing::HasSubstr;

// The tests feed rows and replies to the game's models, share a model or record as a Lua global,
// and then compare what the scripts get with the numbers in those rows.
class HeroesAndGear : public testing::Test {
protected:
    void SetUp() override { luaopen_TARV(test::scriptState()); }
    // Makes `object` the global `name` under its class's type name.
    static void share(const char* name, engine::Object* object, const char* type) {
        // The value is pushed under the given class name, and setting the global pops it, so the
        // stack is left as it was.
        engine::pushScriptObject(test::scriptState(), object, type);
        lua_setglobal(test::scriptState(), name);
    }
    // Returns the message of a statement that raises; the leading false of pcall is skipped.
    static std::string failure(const std::string& statement) {
        return test::evaluate("select(2, pcall(function() " + statement + " end))");
    }
    // All results of a call, as "a b c".
    static std::string results(const std::string& call) { return test::evaluate("table.concat({" + call + "}, ' ')"); }
};

TEST_F(HeroesAndGear, ReferenceArgumentsComeBackAfterTheResult) {
    // Per level: the step to the next level and the total, for each of the five grades.
    test::provideRows("warrior_lv_exp", {"1 10 0 20 0 30 0 40 0 50 0", "2 15 10 25 20 35 30 45 40 55 50"});
    // Hero 7 is the base record that the potential calls below look up by id.
    test::provideRows("warrior_base_info", {"7 Hero - 3 2 900 45.5 140 7.25 50 2.4 520 2 1"});
    share("heroes", models()->getWarriorModel(), "WarriorModel");
    // Level 1, grade 2 is the second pair of the first row, 20 and 0, so the step is 20. The level
    // and the grade follow it, as they are passed by reference.
    EXPECT_EQ(results("heroes:getWarriorUpExp(1, 2)"), "20 1 2");
    // Level 2, grade 3 is the pair 35 and 30, and the total of 30 is the result.
    EXPECT_EQ(results("heroes:getWarriorAddExp(2, 3)"), "30 2 3");
    // Grade 4 needs a total of 40 for level 2, so 45 leaves 5 within the level. All three
    // arguments come back after it.
    EXPECT_EQ(results("heroes:getWarriorCurExpByGetExp(45, 2, 4)"), "5 45 2 4");
    // Two values: the potential and the level. The hero record is passed as an object and is not
    // handed back.
    EXPECT_EQ(test::evaluate("select('#', heroes:getWarriorPotentialByLevel(10, heroes:getWarriorBaseByWID(7)))"), "2");
    EXPECT_EQ(test::evaluate("select(2, heroes:getWarriorPotentialByLevel(10, heroes:getWarriorBaseByWID(7)))"), "10");
    // Both forms of the level take numbers; the one with a starting level is tried first.
    EXPECT_EQ(results("heroes:getWarriorLevelByExp(25, 2)"), "2");
    // With two arguments, 25 covers grade 2's total of 20 for level 2, hence 2 above. The third
    // argument selects the form with a starting level, and from level 5, for which there is no
    // row, the result stays 5. Only one value is returned in both cases.
    EXPECT_EQ(results("heroes:getWarriorLevelByExp(25, 2, 5)"), "5");

    test::provideRows("alchemys", {"1 1 2 Red - 50 100 0 0 0 3 0 2"});
    test::provideRows("alchemy_grow", {"1 3", "2 6"});
    // The reply gives the player the pill with id 1, which the calls below fetch by that id.
    test::receive("'alchemyPills':[{'id':1,'aid':1,'pid':11,'pos':4}]");
    share("pills", models()->getAlchemyModel(), "AlchemyModel");
    // No result of its own: the two properties and their values.
    EXPECT_EQ(results("pills:getAlchemyProp(pills:getAlchemyCurInfoByID(1), 9, 9, 9, 9)"),
              fmt::format("{} 102 {} 52", int(alchemy::kAlchemyPropAttack), int(alchemy::kAlchemyPropHp)));
    // The two nines only fill the places of reference arguments. Exactly two values come back, so
    // the function has no result of its own before them.
    EXPECT_EQ(test::evaluate("select('#', pills:getAlchemyNextLevelProp(pills:getAlchemyCurInfoByID(1), 9, 9))"), "2");
}

TEST_F(HeroesAndGear, OverloadsAreTriedFromTheLastDeclared) {
    test::provideRows("star_Info", {"4 Front 1 1 1 1 1 120 0 0 0.03 0 0 0 0 0 0 0.6"});
    share("stars", models()->getStarsModel(), "StarsModel");
    // A record, a number, nothing: each reaches its own form.
    EXPECT_EQ(test::evaluate("StarCurInfo:create(stars:getStarBaseInfoByID(4)):getBaseInfo():getStarId()"), "4");
    // A bare number is taken as the star's id, and 4 is the row provided above.
    EXPECT_EQ(test::evaluate("StarCurInfo:create(4):getSid()"), "4");
    // Lua's numeric text counts as a number when overloads are chosen, so '4' reaches the number
    // form.
    EXPECT_EQ(test::evaluate("StarCurInfo:create('4'):getBaseInfo() ~= nil"), "true");
    // Without an argument the record has no base info, and the script sees nil.
    EXPECT_EQ(test::evaluate("StarCurInfo:create():getBaseInfo()"), "nil");
    // An explicit nil is not the form without arguments, and a surplus argument is not ignored:
    // each of the three calls must fail.
    for (const char* call : {"StarCurInfo:create(nil)", "StarCurInfo:create({})", "StarCurInfo:create(4, 5)"})
        EXPECT_THAT(failure(call), HasSubstr("error in function 'create'")) << call;

    // Two forms without arguments: the whole amount, declared second, answers.
    RefPtr<destiny::DestinyInfo> destiny = destiny::DestinyInfo::create();
    auto* level = destiny::DestinyAnyUpgradeInfo::create();
    // The fraction tells the two forms apart: the whole amount cuts 3.7 to 3, while the other form
    // would show decimals.
    level->setRewardItemNum(3.7f);
    destiny->addDestinyUpgradeInfo(level);
    share("level", level, "DestinyAnyUpgradeInfo");
    EXPECT_EQ(test::evaluate("level:getRewardItemNum()"), "3");
    // The function is taken from the other class's table and given the object as self, and it
    // yields the same whole amount.
    EXPECT_EQ(test::evaluate("DestinyUpgradeInfo.getRewardItemNum(level)"), "3");

    test::provideRows("equips", {"11 1 3 Sword - 0 48 0 0 0 0 0 0 0 1.68"});
    EXPECT_EQ(test::evaluate("EquipCurInfo:create(11):getEquipId()"), "11");
    // The inner call makes a record from the id, and its base info then goes to the overload that
    // takes a record. Both paths lead to equipment 11.
    EXPECT_EQ(test::evaluate("EquipCurInfo:create(EquipCurInfo:create(11):getBaseInfo()):getEquipId()"), "11");
    test::provideRows("alchemys", {"1 1 2 Red - 50 100 0 0 0 3 0 2"});
    // Without a second argument the amount is 1; the next check passes 4 and gets 4.
    EXPECT_EQ(test::evaluate("AlchemyCurInfo:create(1):getNum()"), "1");
    EXPECT_EQ(test::evaluate("AlchemyCurInfo:create(1, 4):getNum()"), "4");
    // The single number is not the amount, which stays at 1.
    EXPECT_EQ(test::evaluate("GundamFragInfo:create(5):getNum()"), "1");
}

TEST_F(HeroesAndGear, ViewKindsLiveInTheirClassTables) {
    // The same name stands for 0 in one class and 1 in the other, so as a global one would
    // overwrite the other. Joining the two gives 01.
    EXPECT_EQ(test::evaluate("WarriorInfoView.kTypeOperate .. GundamInfoView.kTypeOperate"), "01");
    EXPECT_EQ(test::evaluate("EquipInfoView.kTypeEnhanceAndChange .. GundamInfoView.kTypeChange"), "12");
    // rawget looks at the global table itself and bypasses any metatable that could answer for it.
    EXPECT_EQ(test::evaluate("rawget(_G, 'kTypeOperate') == nil and rawget(_G, 'kTypeEnhanceOnly') == nil"), "true");
}

TEST_F(HeroesAndGear, FieldsAreReadAndWrittenInPlace) {
    RefPtr<skill::Skill> record = skill::Skill::create();
    share("skill", record, "Skill");
    // The inner parentheses make a comma expression: the script runs first, its result is dropped,
    // and the name is read afterwards. They also keep the macro from taking the comma as a further
    // argument.
    EXPECT_EQ((test::evaluate("(function() skill.name = 'Slash'; skill.wid2 = 3; skill.attackRatio = 1.5 end)()"),
               record->getSkillName()),
              "Slash");
    EXPECT_TRUE(record->isSpecial());
    // 1.5 has an exact float value, so the comparison needs no tolerance.
    EXPECT_EQ(record->attackRatio, 1.5f);
    EXPECT_THAT(failure("skill.sid = 'many'"), HasSubstr("invalid type in variable assignment."));
    EXPECT_EQ(record->getSid(), 0u);

    // A colour field comes back as a copy, as results do; an assignment writes the field.
    RefPtr<destiny::DestinyColorConfig> colors = destiny::DestinyColorConfig::create();
    share("colors", colors, "DestinyColorConfig");
    // The changed copy has to be assigned back; only that last step writes the record's field.
    test::evaluate("(function() local color = colors.color color.g = 200 colors.color = color end)()");
    EXPECT_EQ(colors->color.g, 200);
    // Here the change goes to a temporary copy that is then dropped, so green stays 200.
    test::evaluate("(function() colors.color.g = 100 end)()");
    EXPECT_EQ(colors->color.g, 200);
}

TEST_F(HeroesAndGear, ADestinyMarkedDirtyIsShownAnew) {
    RefPtr<destiny::DestinyInfo> destiny = destiny::DestinyInfo::create();
    int posted = 0;
    RefPtr<engine::Object> view = engine::construct<engine::Object>();
    // The view serves only as the observer's identity. The function refers to the local counter,
    // so both must live until the post below.
    destiny->addObserver(
        view.get(), [&] { ++posted; }, kDestinyUpdated);
    share("destiny", destiny, "DestinyInfo");
    test::evaluate("destiny:setCanCollectDirty()");
    // Exactly one post, and it has happened by the time the script's call returns.
    EXPECT_EQ(posted, 1);
}

TEST_F(HeroesAndGear, AnEquipmentViewAnswersForItsFateTable) {
    // Constructed without create, so nothing has been set up. Asked as a table's data source, the
    // view must still answer with no cells and no cell object.
    RefPtr<EquipInfoView> unready = engine::construct<EquipInfoView>();
    EXPECT_EQ(unready->numberOfCellsInTableView(nullptr), 0u);
    EXPECT_EQ(unready->tableCellAtIndex(nullptr, 0), nullptr);

    // Two heroes whose fates name the spear.
    test::provideRows("warrior_base_info",
                      {"101 Guard - 1 1 1 1 1 1 1 1 1 1 1 0 1", "102 Scout - 1 1 1 1 1 1 1 1 1 1 1 0 1"});
    // Both rows carry equipment id 5, one for hero 101 and one for hero 102, so the spear has two
    // fates.
    test::provideRows("warrior_fate", {"1 2 Spear 101 0 0 0 0 5 12 0 0", "2 2 Spear 102 0 0 0 0 5 12 0 0"});
    test::provideRows("equips", {"5 1 1 Spear - 0 24 0 0 0 0 0 0 0 0.84 0 0 0 0 0 5"});
    RefPtr<EquipInfoView> view = EquipInfoView::create();
    ASSERT_TRUE(view);
    view->setEquip(equip::EquipCurInfo::create(5));
    ArrayOf<warrior::FateInfo> fates;
    models()->getWarriorModel()->getWarriorFatesByEquipId(5, fates);
    // A fatal check, because row 0 is read below and equal counts of zero would prove nothing.
    ASSERT_EQ(fates.size(), 2u);
    // A table of the script's own, fed by the view, shows the same fates.
    RefPtr<engine::TableView> table = engine::TableView::create(view, {400, 200});
    EXPECT_EQ(view->numberOfCellsInTableView(table), fates.size());
    EXPECT_EQ(table->getRowCount(), fates.size());
    // The cast tells the view's own kind of cell from a plain table cell, and also fails if there
    // is no cell.
    EXPECT_NE(dynamic_cast<EquipFateCell*>(table->cellAtIndex(0)), nullptr);
}

}  // namespace
