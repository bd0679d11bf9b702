/*
 * Keeps observers in order of registration and calls those whose name matches a post. Native and
 * script observers share one list: a script function is wrapped in a handler that pushes its
 * arguments, and its id is kept beside it to tell whether it still exists. Both kinds are
 * registered through add, and a delayed post comes back from the scheduler into the immediate one.
 */
#include "utils/Notification.h"

#include <cfloat>
#include <cmath>

#include "engine/base/Scheduler.h"
#include "engine/script/ScriptEngine.h"
#include "utils/EventName.h"

namespace {

using engine::ScriptEngine;

// An observer is over when its target has died or, for a script function, when the engine is gone
// or no longer knows the id.
bool hasEnded(const Observer& observer) {
    if (!observer.getTarget()) return true;
    return observer.getHandler() &&
           !(ScriptEngine::current() && ScriptEngine::current()->hasHandler(observer.getHandler()));
}

void callScript(int handler, const std::string& name, engine::Object* object) {
    ScriptEngine* scripts = ScriptEngine::current();
    if (!scripts) return;
    // The object goes first and the name last, and the count passed on must match what was pushed:
    // 2 with an object, 1 without.
    if (object) scripts->pushObject(object);
    scripts->pushString(name);
    scripts->executeFunction(handler, object ? 2 : 1);
}

}  // namespace

bool Notification::add(Observer observer) {
    // Ended observers are cleared out here, at the next registration, and not at the moment their
    // target dies.
    std::erase_if(m_observers, hasEnded);
    if (hasEnded(observer) || observerExisted(observer.getTarget(), observer.getName())) return false;
    m_observers.push_back(std::move(observer));
    return true;
}

bool Notification::addObserver(Observer::Handler handler, std::string_view name) {
    checkEventName(name);
    return add({std::move(handler), name});
}

bool Notification::registerScriptObserver(engine::Object* target, int handler, std::string_view name) {
    checkEventName(name);
    // The name is copied into the lambda because the view may not outlive this call.
    auto call = [handler, event = std::string(name)](engine::Object*, engine::Object* object) {
        callScript(handler, event, object);
    };
    // With neither a target nor a script engine the target is null, so add refuses the observer
    // and the result is false.
    return add({{target ? target : ScriptEngine::current(), call}, name, handler});
}

void Notification::unregisterScriptObserver(engine::Object* target, std::string_view name) {
    removeObserver(target ? target : ScriptEngine::current(), name);
}

bool Notification::observerExisted(const engine::Object* target, std::string_view name) const {
    return std::any_of(m_observers.begin(), m_observers.end(),
                       [&](const Observer& each) { return each.getTarget() == target && each.getName() == name; });
}

void Notification::removeObserver(const engine::Object* target, std::string_view name) {
    std::erase_if(m_observers,
                  [&](const Observer& each) { return each.getTarget() == target && each.getName() == name; });
}

void Notification::removeAllObservers(const engine::Object* target) {
    std::erase_if(m_observers, [&](const Observer& each) { return each.getTarget() == target; });
}

void Notification::postNotification(std::string_view name, engine::Object* object) {
    checkEventName(name);
    // Handlers may add or remove observers, which would upset a loop over m_observers, so the
    // matches are copied first and their targets held. An observer removed by an earlier one in
    // the same post is therefore still called.
    std::vector<std::pair<Observer, RefPtr<engine::Object>>> matched;
    for (const Observer& observer : m_observers) {
        if (observer.getName() == name) matched.emplace_back(observer, observer.getTarget());
    }
    if (matched.empty()) return;

    // An observer may purge the poster or drop the object, as a logout does.
    RefPtr<engine::Object> owner = getOwner(), posted = object;
    engine::AutoreleasePool pool;
    for (const auto& [observer, target] : matched) observer.performSelector(owner, object);
}

void Notification::postNotification(std::string_view name, float delay) {
    if (name.empty()) return;
    checkEventName(name);
    // A delay of practically zero posts at once, before this call returns, without the scheduler.
    if (std::abs(delay) < FLT_EPSILON) return postNotification(name);
    RefPtr<engine::Object> owner = getOwner();
    engine::Scheduler::main()->scheduleOnce(
        {owner, [this, owner, event = std::string(name)] { postNotification(event); }}, delay);
}

NotificationCenter* NotificationCenter::sharedNotificationCenter() { return engine::singleton<NotificationCenter>(); }

void NotificationCenter::purgeNotificationCenter() { engine::singletonSlot<NotificationCenter>().reset(); }
