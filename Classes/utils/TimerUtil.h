#pragma once

#include "engine/base/Scheduler.h"

// A scheduler that follows the server's clock, and stands still while that is not synchronised.
class TimerUtil : public engine::Scheduler {
public:
    static TimerUtil* sharedTimerUtil();
    // Ends all its timers.
    static void purgeTimerUtil();

    bool init();
    void update(float dt) override;

private:
    float calculateDeltaTime();

    double m_previousTick = 0;  // server milliseconds
    bool m_started = false;
};

inline TimerUtil* serverTimers() { return TimerUtil::sharedTimerUtil(); }
