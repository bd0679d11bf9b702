#include "components/Observing.h"

#include "utils/TimerUtil.h"

void Observing::add(const void* slot, Notification* source, std::string_view name, Observer::Handler handler,
                    Refresh refresh) {
    if (!source) return;
    std::erase_if(m_entries, [](const Entry& entry) { return !entry.source; });
    auto same = std::find_if(m_entries.begin(), m_entries.end(),
                             [&](const Entry& each) { return each.source.get() == source && each.name == name; });
    if (same == m_entries.end()) {
        same = m_entries.insert(m_entries.end(), {slot, source, std::string(name), {}, false, false, false});
    } else if (same->live) {
        source->removeObserver(same->handler.target(), name);
        same->live = false;
    }
    same->slot = slot;
    same->handler = std::move(handler);
    same->refresh = refresh == Refresh::now;
    same->stale = m_away;
    // Copied, since the handler may observe again.
    Observer::Handler call = same->handler;
    if (!m_away) attach(*same);
    if (refresh == Refresh::now) {
        same->stale = false;
        call(source->getOwner(), nullptr);
    }
}

void Observing::drop(const void* slot) {
    std::erase_if(m_entries, [&](const Entry& entry) {
        if (entry.slot != slot) return false;
        if (entry.live && entry.source) entry.source->removeObserver(entry.handler.target(), entry.name);
        return true;
    });
}

void Observing::endObserving(Notification* source) {
    std::erase_if(m_entries, [&](const Entry& entry) {
        if (entry.source.get() != source) return false;
        if (entry.live) source->removeObserver(entry.handler.target(), entry.name);
        return true;
    });
}

void Observing::attach(Entry& entry) {
    entry.live = entry.source && entry.source->addObserver(entry.handler, entry.name);
}

void Observing::enterStage() {
    if (!std::exchange(m_away, false)) return;
    if (m_usesServerTime) serverTimers()->resumeTarget(owner());
    std::vector<std::pair<Observer::Handler, RefPtr<engine::Object>>> missed;
    for (Entry& entry : m_entries) {
        if (!entry.live) attach(entry);
        if (entry.live && entry.refresh && std::exchange(entry.stale, false))
            missed.emplace_back(entry.handler, entry.source->getOwner());
    }
    for (const auto& [handler, source] : missed) handler(source, nullptr);
}

void Observing::leaveStage() {
    if (std::exchange(m_away, true)) return;
    if (m_usesServerTime) serverTimers()->pauseTarget(owner());
    for (Entry& entry : m_entries) {
        if (entry.live && entry.source) entry.source->removeObserver(entry.handler.target(), entry.name);
        entry.live = false;
        entry.stale = true;
    }
}

void Observing::scheduleOnServer(engine::Scheduler::Tick tick, float interval, unsigned repeat, float delay) {
    m_usesServerTime = true;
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
