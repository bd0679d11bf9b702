#pragma once

#include <cstdint>
#include <string>

// The server's clock in Unix seconds; see GameManager.
unsigned serverTime();

// Days, hours and display texts in the server's time zone. Times are Unix seconds.
class TimeUtil {
public:
    static constexpr unsigned kMinute = 60, kHour = 3600, kDay = 86400;

    static void init(const char* zone);
    static bool isInited();

    // That time of day on the calendar day of `time`.
    static unsigned getTimeToday(unsigned time, int hour, int minute, int second);
    static unsigned getStartTimeOfToday(unsigned time) { return getTimeToday(time, 0, 0, 0); }
    static unsigned getStartTimeOfTomorrow(unsigned time);
    static int getTimeDiffToTomorrow(unsigned time) { return getDiff(time, getStartTimeOfTomorrow(time)); }
    static bool isSameDay(unsigned a, unsigned b) { return getStartTimeOfToday(a) == getStartTimeOfToday(b); }
    static int getDiff(unsigned from, unsigned to) { return static_cast<int>(to - from); }
    // Whole hours since the day began.
    static int getHour(unsigned time) { return static_cast<int>((time - getStartTimeOfToday(time)) / kHour); }
    // 0 is Sunday.
    static int getWeekday(unsigned time);

    // With a strftime format.
    static std::string formatTime(unsigned time, const char* format);
    // A duration. The pattern lists some of %D, %H, %M and %S between colons; the largest takes all that is above it.
    // Every countdown is written by it: a duration below zero reads as none, and one too long for the clock's
    // arithmetic as the longest it holds, so that neither reads below zero or wrapped round.
    static std::string getSeconds2String(std::int64_t seconds, const char* pattern = "%H:%M:%S",
                                         const char* separator = ":", const char* numberFormat = "%02d");
};
