/*
 * Turns Unix seconds into calendar fields of the local zone and back, and writes times and
 * durations as text. The zone is process-wide state in TZ, so init must run before the calendar
 * functions for them to use the intended one.
 */
#include "utils/TimeUtil.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <map>

#include "app/GameManager.h"
#include "engine/base/Text.h"
#include "utils/Format.h"

namespace {

bool inited = false;

std::tm localFields(unsigned time) {
    std::time_t seconds = time;
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return fields;
}

unsigned timeOnDay(unsigned time, int daysLater, int hour, int minute, int second) {
    std::tm fields = localFields(time);
    // mktime brings fields that are out of range back into order, so 31 January plus one day, the
    // 32nd, becomes 1 February.
    fields.tm_mday += daysLater;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    fields.tm_isdst = -1;  // daylight saving may begin or end in between
    return static_cast<unsigned>(std::mktime(&fields));
}

}  // namespace

unsigned serverTime() { return GameManager::sharedGameManager()->getServerTime(); }

void TimeUtil::init(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
    inited = true;
}

bool TimeUtil::isInited() { return inited; }

unsigned TimeUtil::getTimeToday(unsigned time, int hour, int minute, int second) {
    return timeOnDay(time, 0, hour, minute, second);
}

unsigned TimeUtil::getStartTimeOfTomorrow(unsigned time) { return timeOnDay(time, 1, 0, 0, 0); }

int TimeUtil::getWeekday(unsigned time) { return localFields(time).tm_wday; }

std::string TimeUtil::formatTime(unsigned time, const char* format) {
    std::tm fields = localFields(time);
    char text[255];
    // strftime returns the length written, or 0 when the result does not fit into the buffer,
    // which then gives an empty text.
    return {text, std::strftime(text, sizeof text, format, &fields)};
}

std::string TimeUtil::getSeconds2String(std::int64_t duration, const char* pattern, const char* separator,
                                        const char* numberFormat) {
    // A negative duration counts as 0, and one too long for int is cut to the highest int.
    int seconds = static_cast<int>(std::clamp<std::int64_t>(duration, 0, std::numeric_limits<int>::max()));
    static constexpr std::pair<const char*, int> kUnits[] = {{"%D", kDay}, {"%H", kHour}, {"%M", kMinute}, {"%S", 1}};
    std::map<std::string, int> amounts;
    // Goes from the largest unit to the smallest, each taking its share and leaving the rest. A
    // unit missing from the pattern is skipped, so its time falls to the next one: 3725 seconds as
    // "%M:%S" give 62 and 5.
    for (auto [unit, length] : kUnits) {
        if (std::string_view(pattern).find(unit) == std::string_view::npos) continue;
        amounts[unit] = seconds / length;
        seconds %= length;
    }
    std::string text;
    for (const std::string& unit : engine::split(pattern, ':')) {
        // Parts appear in the pattern's order, and a part that is not exactly one unit adds
        // nothing. The separator goes in only once there is text before it.
        if (amounts.contains(unit)) text += (text.empty() ? "" : separator) + formatText(numberFormat, amounts[unit]);
    }
    return text;
}
