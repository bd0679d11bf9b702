#pragma once

#include "tests/support/Support.h"

namespace test {

// Midnight before kStartTime.
inline constexpr unsigned kDayStart = kStartTime - 12 * 3600;

// Moves the server's clock to that time of the first day, or of a later one.
inline void setClockTo(int hour, int minute = 0, int second = 0, int day = 0) {
    setServerTime(kDayStart + day * 86400 + hour * 3600 + minute * 60 + second);
}

}  // namespace test
