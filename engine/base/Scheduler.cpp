/*
 * Keeps timers and per-frame callbacks in one list, with a multimap from target to entry for
 * lookups. Unscheduling only marks an entry as ended; update calls what is due and then removes
 * the ended ones, so callbacks can change the schedule while the list is being walked. Entries
 * live behind unique_ptr, so the map's pointers and a reference held during a call survive growth
 * of the list.
 */
#include "engine/base/Scheduler.h"

#include <algorithm>

namespace engine {
namespace {

// Sixty frames of 1/60 s must add up to a second.
constexpr double kTolerance = 1e-5;

}  // namespace

Scheduler* Scheduler::main() { return singleton<Scheduler>(); }

template <class Visit>
void Scheduler::forEachOf(Object* target, Visit visit) const {
    // An entry of a dead object can share its address with a new one.
    for (auto [it, end] = m_byTarget.equal_range(target); it != end; ++it) {
        if (!it->second->ended && it->second->tick) visit(*it->second);
    }
}

void Scheduler::add(Entry entry) {
    if (!entry.tick) return;
    entry.target = entry.tick.target();
    // Timers are appended behind the per-frame entries and need no sort; only a new per-frame
    // entry does.
    m_unsorted |= entry.perFrame;
    m_entries.push_back(std::make_unique<Entry>(std::move(entry)));
    m_byTarget.emplace(m_entries.back()->target, m_entries.back().get());
}

Scheduler::Entry* Scheduler::findTimer(Object* target, MethodId method) const {
    Entry* found = nullptr;
    forEachOf(target, [&](Entry& entry) {
        // A null method matches nothing, so each tick without one gets its own timer.
        if (method && !entry.perFrame && entry.tick.method() == method) found = &entry;
    });
    return found;
}

void Scheduler::schedule(Tick tick, float interval, unsigned repeat, float delay, bool paused) {
    if (Entry* entry = findTimer(tick.target(), tick.method())) {
        // The delay, repeat count and paused flag passed in are ignored here, and the time already
        // elapsed still counts.
        entry->interval = entry->due = interval;
        return;
    }
    float due = delay > 0 ? delay : interval;
    add({.tick = std::move(tick), .interval = interval, .due = due, .repeat = repeat, .paused = paused});
}

void Scheduler::scheduleOnce(Tick tick, float delay, bool paused) {
    // Without this, schedule would find the old timer and merely set its interval to 0.
    unschedule(tick.target(), tick.method());
    schedule(std::move(tick), 0, 0, delay, paused);
}

void Scheduler::unschedule(Object* target, MethodId method) {
    if (Entry* entry = findTimer(target, method)) entry->ended = true;
}

bool Scheduler::isScheduled(Object* target, MethodId method) const { return findTimer(target, method); }

void Scheduler::scheduleUpdate(Tick tick, int priority, bool paused) {
    unscheduleUpdate(tick.target());
    add({.tick = std::move(tick), .perFrame = true, .priority = priority, .paused = paused});
}

void Scheduler::unscheduleUpdate(Object* target) {
    // Visited entries are not ended yet, so a timer keeps false here and only the per-frame entry
    // ends.
    forEachOf(target, [](Entry& entry) { entry.ended = entry.perFrame; });
}

void Scheduler::unscheduleAllForTarget(Object* target) {
    forEachOf(target, [](Entry& entry) { entry.ended = true; });
}

void Scheduler::unscheduleAll() {
    for (auto& entry : m_entries) entry->ended = true;
}

void Scheduler::setPaused(Object* target, bool paused) {
    forEachOf(target, [=](Entry& entry) { entry.paused = paused; });
}

void Scheduler::update(float dt) {
    // A callback may drop the last outside reference to this scheduler.
    RefPtr<Scheduler> alive = this;
    ++m_updates;
    dt *= m_timeScale;
    if (std::exchange(m_unsorted, false)) {
        std::stable_sort(m_entries.begin(), m_entries.end(), [](const auto& a, const auto& b) {
            return a->perFrame != b->perFrame ? a->perFrame : a->priority < b->priority;
        });
    }
    for (std::size_t i = 0, count = m_entries.size(); i < count; ++i) {
        Entry& entry = *m_entries[i];
        if (!entry.ended && !entry.paused) advance(entry, dt);
    }
    dropEnded();
}

void Scheduler::advance(Entry& entry, float dt) {
    entry.elapsed += dt;
    entry.sinceCall += dt;
    if (entry.elapsed + kTolerance < entry.due) return;

    // The overshoot counts towards the next call so that a timer does not drift, but missed calls are not made up.
    double overshoot = entry.elapsed - entry.due;
    // With an interval of 0.5, a call at 0.6 carries 0.1 over, while one at 1.2 is 0.7 late and
    // starts again from 0.
    entry.elapsed = overshoot < entry.interval ? overshoot : 0;
    entry.due = entry.interval;
    // A repeat of 2 gives three calls. The mark is set before the last one, so that the callback
    // can schedule the same method anew.
    if (entry.repeat != kForever && entry.repeat-- == 0) entry.ended = true;
    entry.tick(static_cast<float>(std::exchange(entry.sinceCall, 0)));
}

void Scheduler::dropEnded() {
    // Destroyed last, since what a callback captured may schedule or unschedule as it dies.
    std::vector<std::unique_ptr<Entry>> dropped;
    for (auto& entry : m_entries) {
        if (!entry->ended && entry->tick) continue;
        auto [first, last] = m_byTarget.equal_range(entry->target);
        m_byTarget.erase(std::find_if(first, last, [&](const auto& item) { return item.second == entry.get(); }));
        dropped.push_back(std::move(entry));
    }
    if (!dropped.empty()) std::erase(m_entries, nullptr);
}

}  // namespace engine
