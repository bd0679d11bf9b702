#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Callback.h"

namespace engine {

// Runs per-frame updates, then timers. An entry ends with its target, which is held while it is called; anything may be
// scheduled or unscheduled from inside a callback, and what is added there first counts in the next update.
class Scheduler : public Object {
public:
    using Tick = Callback<float>;
    static constexpr unsigned kForever = ~0u;

    // The one that the director drives with real time.
    static Scheduler* main();

    // Calls `tick` with the time since its last call, every `interval` seconds (0: each frame) and at most once a
    // frame, `repeat` + 1 times. A `delay` above 0 replaces the first interval. Scheduling the same method of the same
    // target again only changes the interval.
    void schedule(Tick tick, float interval, unsigned repeat = kForever, float delay = 0, bool paused = false);
    // Scheduling the same method of the same target again starts the delay anew.
    void scheduleOnce(Tick tick, float delay, bool paused = false);
    void unschedule(Object* target, MethodId method);
    bool isScheduled(Object* target, MethodId method) const;

    // At most one for each target; lower priorities run first.
    void scheduleUpdate(Tick tick, int priority = 0, bool paused = false);
    void unscheduleUpdate(Object* target);

    void unscheduleAllForTarget(Object* target);
    void unscheduleAll();
    void pauseTarget(Object* target) { setPaused(target, true); }
    void resumeTarget(Object* target) { setPaused(target, false); }

    float getTimeScale() const { return m_timeScale; }
    void setTimeScale(float scale) { m_timeScale = scale; }

    virtual void update(float dt);
    // How many updates have begun.
    std::uint64_t updateCount() const { return m_updates; }

private:
    struct Entry {
        Tick tick;
        Object* target = nullptr;  // its key in m_byTarget; may be dead
        bool perFrame = false;
        int priority = 0;
        float interval = 0, due = 0;
        unsigned repeat = kForever;
        double elapsed = 0, sinceCall = 0;
        bool paused = false, ended = false;
    };

    void add(Entry entry);
    template <class Visit>
    void forEachOf(Object* target, Visit visit) const;
    Entry* findTimer(Object* target, MethodId method) const;
    void setPaused(Object* target, bool paused);
    void advance(Entry& entry, float dt);
    void dropEnded();

    std::vector<std::unique_ptr<Entry>> m_entries;
    std::unordered_multimap<Object*, Entry*> m_byTarget;
    float m_timeScale = 1;
    bool m_unsorted = false;
    std::uint64_t m_updates = 0;
};

}  // namespace engine
