#include "utils/TimerUtil.h"

#include "app/GameManager.h"

TimerUtil* TimerUtil::sharedTimerUtil() { return engine::singleton<TimerUtil>(); }

void TimerUtil::purgeTimerUtil() {
    auto& slot = engine::singletonSlot<TimerUtil>();
    if (slot) slot->unscheduleAll();  // a timer may be the caller, with others due in the same tick
    slot.reset();
}

bool TimerUtil::init() {
    main()->scheduleUpdate({this, &TimerUtil::update});
    return true;
}

void TimerUtil::update(float dt) {
    GameManager* clock = GameManager::sharedGameManager();
    if (!clock->isTimeSynced()) return;
    if (!std::exchange(m_started, true)) m_previousTick = clock->getServerTimeMilliSecond() - dt * 1000;
    Scheduler::update(calculateDeltaTime());
}

float TimerUtil::calculateDeltaTime() {
    double now = GameManager::sharedGameManager()->getServerTimeMilliSecond();
    return std::max(0.0f, static_cast<float>((now - std::exchange(m_previousTick, now)) / 1000));
}
