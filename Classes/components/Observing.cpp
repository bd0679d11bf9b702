#include "components/Observing.h"

#include "engine/scene/Node.h"
#include "utils/TimerUtil.h"

void Observing::add(const void* slot, Notification* source, std::string_view name, Observer::Handler handler,
                    Refresh refresh, bool catchesUp) {
    if (!source) return;
    // Entries whose source has died are swept out here, so the list does not grow with records
    // long gone.
    std::erase_if(m_entries, [](const Entry& entry) { return !entry.source; });
    auto same = std::find_if(m_entries.begin(), m_entries.end(),
                             [&](const Entry& each) { return each.source.get() == source && each.name == name; });
    if (same == m_entries.end()) {
        same = m_entries.insert(m_entries.end(), {slot, source, std::string(name), {}, false, false, false});
    } else {
        // Live, or listening for what it misses off stage.
        source->removeObserver(owner(), name);
        same->live = false;
    }
    same->slot = slot;
    same->handler = std::move(handler);
    same->refresh = refresh == Refresh::now;
    same->catchesUp = catchesUp;
    // An entry made off stage counts as stale from the start, since its handler is not attached
    // yet.
    same->stale = m_away;
    same->missed = false;
    // Copied, since the handler may observe again.
    Observer::Handler call = same->handler;
    if (m_away) {
        listenAway(*same);
    } else {
        attach(*same);
    }
    if (refresh == Refresh::now) {
        // Cleared before the call: the handler may add entries, after which `same` may no longer
        // be valid.
        same->stale = false;
        call(source->getOwner(), nullptr);
    }
}

void Observing::drop(const void* slot) {
    std::erase_if(m_entries, [&](const Entry& entry) {
        if (entry.slot != slot) return false;
        if (entry.source) entry.source->removeObserver(owner(), entry.name);
        return true;
    });
}

void Observing::endObserving(Notification* source) {
    std::erase_if(m_entries, [&](const Entry& entry) {
        if (entry.source.get() != source) return false;
        source->removeObserver(owner(), entry.name);
        return true;
    });
}

void Observing::attach(Entry& entry) {
    // `live` stays false when the source is gone or does not accept the observer.
    entry.live = entry.source && entry.source->addObserver(entry.handler, entry.name);
}

// Off stage a watched record's event only notes that the node will have to catch up.
void Observing::listenAway(Entry& entry) {
    // Other entries hear nothing off stage; for them `stale` together with `refresh` decides
    // whether to call on return.
    if (!entry.catchesUp || !entry.source) return;
    // The listener finds its entry by source and name instead of holding a reference, because
    // entries move when the vector grows or shrinks.
    entry.source->addObserver({owner(),
                               [this, source = entry.source.get(), name = entry.name] {
                                   for (Entry& each : m_entries) {
                                       if (each.source.get() == source && each.name == name) each.missed = true;
                                   }
                               }},
                              entry.name);
}

void Observing::startPoll() {
    if (m_poll) m_poll(0);
}

void Observing::enterStage() {
    // On the very first entry nothing was paused or detached, so there is nothing to restore.
    if (!m_away) return;
    m_away = false;
    if (m_usesServerTime) serverTimers()->resumeTarget(owner());
    for (Entry& entry : m_entries) {
        if (entry.live || !entry.source) continue;
        // Removes the off-stage listener, which is registered under the same owner and name,
        // before the real handler takes its place.
        entry.source->removeObserver(owner(), entry.name);
        attach(entry);
    }
}

// Runs once the node's whole `onEnter` is done, so that a view which takes up another record on entry catches up
// with that one only; each handler is looked up again, as the one before may have changed what the node shows.
void Observing::catchUp() {
    std::vector<std::pair<Notification*, std::string>> due;
    for (const Entry& entry : m_entries) {
        // Three posts missed by a watched record give one call, not three. An entry with
        // `Refresh::now` is due after every absence, even if nothing was posted.
        if (entry.live && ((entry.refresh && entry.stale) || entry.missed))
            due.emplace_back(entry.source.get(), entry.name);
    }
    for (const auto& [source, name] : due) {
        // A handler may have taken the node off stage; the remaining entries keep their marks for
        // the next return.
        if (m_away) return;
        auto entry = std::find_if(m_entries.begin(), m_entries.end(),
                                  [&](const Entry& each) { return each.source.get() == source && each.name == name; });
        if (entry == m_entries.end() || !entry->live || !((entry->refresh && entry->stale) || entry->missed)) continue;
        entry->stale = entry->missed = false;
        Observer::Handler call = entry->handler;
        // Keeps the poster alive through the call, in case the handler lets go of the last other
        // reference.
        RefPtr<engine::Object> poster = source->getOwner();
        call(poster, nullptr);
    }
}

void Observing::leaveStage() {
    // A second call without an `enterStage` between them does nothing, so undos are not run twice.
    if (std::exchange(m_away, true)) return;
    // With a poll the timers are ended, not paused, because the poll schedules them anew on entry
    // and resumed ones would run beside them.
    if (m_usesServerTime && m_poll) {
        serverTimers()->unscheduleAllForTarget(owner());
    } else if (m_usesServerTime) {
        serverTimers()->pauseTarget(owner());
    }
    for (Entry& entry : m_entries) {
        // Must precede `listenAway`: removal goes by owner and name, so done afterwards it would
        // take the new listener off too.
        if (entry.live && entry.source) entry.source->removeObserver(owner(), entry.name);
        entry.live = false;
        entry.stale = true;
        listenAway(entry);
    }
    // The list is moved out first, so an undo that registers another leaves it for the next time
    // the node leaves.
    for (auto undos = std::exchange(m_undos, {}); !undos.empty(); undos.pop_back()) undos.back()();
}

void Observing::whenLeaving(std::function<void()> undo) { m_undos.push_back(std::move(undo)); }

void Observing::openInside(engine::Node* view, int zOrder) {
    auto* self = dynamic_cast<engine::Node*>(this);
    if (!self || !view || view->getParent() == self) return;
    view->removeFromParent(false);
    self->addChild(view, zOrder);
    std::erase_if(m_inside, [self](const WeakRef<engine::Node>& each) { return !each || each->getParent() != self; });
    m_inside.emplace_back(view);
    // Holds the view weakly and checks its parent, so a view that has died or moved elsewhere
    // meanwhile is left alone.
    whenLeaving([view = WeakRef<engine::Node>(view), self] {
        if (view && view->getParent() == self) view->removeFromParent(false);
    });
}

void Observing::scheduleOnServer(engine::Scheduler::Tick tick, float interval, unsigned repeat, float delay) {
    m_usesServerTime = true;
    // Passing `m_away` lets a timer set off stage begin paused, to be resumed by `enterStage`.
    serverTimers()->schedule(std::move(tick), interval, repeat, delay, m_away);
}

void Observing::scheduleOnceOnServer(engine::Scheduler::Tick tick, float delay) {
    m_usesServerTime = true;
    serverTimers()->scheduleOnce(std::move(tick), delay, m_away);
}

void Observing::scheduleUpdateOnServer(engine::Scheduler::Tick tick) {
    m_usesServerTime = true;
    serverTimers()->scheduleUpdate(std::move(tick), 0, m_away);
}

void Observing::unscheduleOnServer(engine::MethodId method) {
    if (m_usesServerTime) serverTimers()->unschedule(owner(), method);
}

void Observing::unscheduleUpdateOnServer() {
    if (m_usesServerTime) serverTimers()->unscheduleUpdate(owner());
}

void Observing::dueOnServer(engine::Scheduler::Tick tick, float delay) {
    // A delay of 0 still schedules; -1 instead cancels what was pending for the same method.
    if (delay >= 0) return scheduleOnceOnServer(std::move(tick), delay);
    if (m_usesServerTime) serverTimers()->unschedule(owner(), tick.method());
}

void Observing::pollOnEntry(engine::Scheduler::Tick poll) {
    // Needed even if the poll schedules nothing, as `leaveStage` ends timers only when this flag
    // is set.
    m_usesServerTime = true;
    m_poll = std::move(poll);
}
