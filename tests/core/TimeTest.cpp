/*
 * Moves a test clock by hand to check server timers, then checks day boundaries and durations.
 * setServerTime synchronises the clock, passTime lets time go by, and the counters show how often
 * each timer fired.
 */
#include "engine/base/Clock.h"
#include "tests/support/Support.h"
#include "utils/Core.h"
#include "utils/TimeUtil.h"
#include "utils/TimerUtil.h"

TEST(ServerTimers, FollowTheServersClockOnceItIsSynchronised) {
    RefPtr<engine::Object> target = engine::construct<engine::Object>();
    int ticks = 0, alarms = 0;
    serverTimers()->schedule({target, [&] { ++ticks; }}, 1);
    serverTimers()->scheduleOnce({target, [&] { ++alarms; }}, 10);
    // Longer than the alarm's 10 seconds, yet nothing fires before the first synchronisation.
    test::passTime(20);
    EXPECT_EQ(ticks, 0);

    test::setServerTime(1000);
    test::passTime(3.1);
    EXPECT_EQ(serverTime(), 1003u);
    EXPECT_EQ(ticks, 3);

    test::setServerTime(1060);  // back from the background
    test::passTime(0);
    // The jump of 57 seconds costs one tick, not 57, and the alarm is now past due.
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(alarms, 1);

    test::setServerTime(500);  // a clock set back costs one tick
    test::passTime(1.1);
    EXPECT_EQ(ticks, 5);

    TimerUtil::purgeTimerUtil();
    test::passTime(5);
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(alarms, 1);
}

TEST(TimeUtil, DayBoundaries) {
    struct Case {
        const char* zone;
        unsigned time, today, tomorrow;
    };
    // A day cannot be taken as 86400 seconds: from start to start the Berlin days span 86400,
    // 82800 and 90000. The UTC time is the last second of its day, the Shanghai time the first.
    const Case cases[] = {
        {"UTC", 1772495999, 1772409600, 1772496000},           {"Asia/Shanghai", 1772467200, 1772467200, 1772553600},
        {"Europe/Berlin", 1774737000, 1774652400, 1774738800},  // 23:30 before a day of 23 hours
        {"Europe/Berlin", 1774778400, 1774738800, 1774821600},  // noon of that day
        {"Europe/Berlin", 1792881000, 1792879200, 1792969200},  // 00:30 on a day of 25 hours
    };
    for (const Case& each : cases) {
        TimeUtil::init(each.zone);
        EXPECT_EQ(TimeUtil::getStartTimeOfToday(each.time), each.today) << each.time;
        EXPECT_EQ(TimeUtil::getStartTimeOfTomorrow(each.time), each.tomorrow) << each.time;
    }
    EXPECT_EQ(TimeUtil::formatTime(1774778400, "%d %H:%M"), "29 12:00");
    EXPECT_EQ(TimeUtil::getWeekday(1774778400), 0);
}

TEST(TimeUtil, Durations) {
    EXPECT_EQ(TimeUtil::getSeconds2String(3725), "01:02:05");
    // Without %H the hours go into the minutes: 60 + 2.
    EXPECT_EQ(TimeUtil::getSeconds2String(3725, "%M:%S"), "62:05");
    // 90061 seconds are one day, hour, minute and second. The given separator replaces the colons,
    // and the x, which is no field, is dropped.
    EXPECT_EQ(TimeUtil::getSeconds2String(90061, "%D:%H:x:%M:%S", "-", "%d"), "1-1-1-1");
    // Never below zero, never wrapped: the difference of two times of the clock, however far apart.
    EXPECT_EQ(TimeUtil::getSeconds2String(-5), "00:00:00");
    // The difference, 2522514495, is held to 2147483647, the largest int, which is 596523 hours,
    // 14 minutes and 7 seconds.
    EXPECT_EQ(TimeUtil::getSeconds2String(4294967295u - 1772452800u), "596523:14:07");
    EXPECT_EQ(TimeUtil::getSeconds2String(4294967295u, "%H:%M"), "596523:14");
}
