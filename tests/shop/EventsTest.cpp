/*
 * Feeds small tables and server replies to the weekly and wonder models and checks the answers
 * they give.
 */
#include "model/DataManager.h"
#include "model/weekly/WeeklyModel.h"
#include "model/wonder/WonderModel.h"
#include "tests/support/Support.h"

using namespace navigation;

TEST(Weekly, RunningTypesAndTheirWeather) {
    test::provideTable("data/weekly_type_info", "row\tid\tscreen\ton\n5\t1\t40\t0\n6\t2\t41\t1\n");
    test::provideTable("data/weather_effect", "row\tid\teffect\n1\t3\t30\n2\t4\t40\n");
    WeeklyModel* weekly = models()->getWeeklyModel();
    int updates = 0;
    globalEvents()->addObserver(
        weekly, [&] { ++updates; }, "weekly update");
    EXPECT_FALSE(weekly->isWeekly(kNavHome));
    EXPECT_FALSE(weekly->isWeeklyActive(kNavWeeklyAward));

    weekly->parseWeekly(JsonDocument::parse(R"([{"type":1,"weather":3},{"type":9}])"));
    EXPECT_EQ(weekly->getWeatherEffect(1), 30);
    // Type 1 goes from weather 3 to 4, so its effect moves from 30 to 40 and outlasts the reset.
    // The two parses and the reset bring one update in all.
    weekly->parseOneWeekly(JsonDocument::parse(R"({"type":1,"weather":4})"));
    models()->resetData();
    EXPECT_TRUE(weekly->isWeeklyActive(kNavWeeklyAward));
    EXPECT_EQ(weekly->getWeatherEffect(1), 40);
    EXPECT_EQ(updates, 1);

    weekly->parseWeekly(JsonDocument::parse("[]"));
    EXPECT_FALSE(weekly->isWeeklyActive(kNavWeeklyAward));
    // Type 2 has `on` set to 1 in the table, so it is active without an entry in the list.
    EXPECT_TRUE(weekly->isWeeklyActive(kNavMirage));

    test::setServerTime(1000);
    // 90000 seconds remain, which is one day of 86400 and an hour more; the started day counts in
    // full, giving 2.
    weekly->setOpenTs(91000);
    EXPECT_EQ(weekly->getDaysToUnlock(), 2);
    EXPECT_FALSE(weekly->isOpen());
}

TEST(Wonder, DialoguesAreFoundByIdAndLevel) {
    test::provideTable("data/wonder_tribute_dialog",
                       "id\tlevel\tdialog\twarrior\n1\t1\tThanks\t7\n1\t2\tSo much!\t7\n");
    EXPECT_EQ(models()->getWonderModel()->getWonderTributeDialogInfoById(1, 2)->getDialog(), "So much!");
    EXPECT_EQ(models()->getWonderModel()->getWonderTributeDialogInfoById(1, 3), nullptr);
}
