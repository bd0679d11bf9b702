/*
 * Keeps a list of observers and calls those of an event when it is posted. Callbacks and script
 * functions go through one add and are told apart by the handler id, and a target with an event
 * makes an entry unique. Entries of dead targets are cleared out on the next add, not when the
 * target dies.
 */
#include "armature/SPNotification.h"

#include "engine/script/ScriptEngine.h"

namespace sp {

using engine::Object;
using engine::RefPtr;
using engine::ScriptEngine;

// The observer owns the script function's id, so dropping the observer also gives the function up.
SPObserver::~SPObserver() {
    if (m_handler && ScriptEngine::current()) ScriptEngine::current()->removeHandler(m_handler);
}

void SPObserver::performSelector(Armature* armature, const std::string& movement) const {
    if (!m_handler) {
        m_callback(armature, m_name, movement);
    } else if (getTarget() && ScriptEngine::current()) {
        ScriptEngine::current()->executeEvent(m_handler, m_name);
    }
}

void SPNotification::addObserver(MovementCallback callback, const std::string& event) {
    add(std::move(callback), event, 0);
}

void SPNotification::registerScriptObserver(Object* target, int handler, const std::string& event) {
    // Without a target the script engine stands in, so that the entry does not count as dead. The
    // empty callback only carries the target, since a nonzero handler is called instead.
    add({target ? target : ScriptEngine::current(), [] {}}, event, handler);
}

void SPNotification::add(MovementCallback callback, const std::string& event, int handler) {
    removeAllObservers(nullptr);  // those whose target has died
    auto observer = RefPtr<SPObserver>::adopt(new SPObserver(std::move(callback), event));
    observer->setHandler(handler);
    // A duplicate is dropped here, and its destructor removes the handler that came with it.
    if (!ObserverExisted(observer->getTarget(), event)) m_observers.add(observer);
}

bool SPNotification::ObserverExisted(const Object* target, const std::string& event) const {
    return m_observers.find([&](SPObserver* each) { return each->getTarget() == target && each->getName() == event; });
}

void SPNotification::removeObserver(const Object* target, const std::string& event) {
    m_observers.removeIf([&](SPObserver* each) { return each->getTarget() == target && each->getName() == event; });
}

void SPNotification::removeAllObservers(const Object* target) {
    m_observers.removeIf([&](SPObserver* each) { return each->getTarget() == target; });
}

void SPNotification::postNotification(Armature* armature, const std::string& event, const std::string& movement) {
    if (m_observers.empty()) return;
    // A callback may start another movement, or free this animation and the targets that follow it.
    const std::string postedMovement = movement;
    // Filtered into a list of its own, because callbacks may add or remove observers while it is
    // walked.
    const auto listeners = m_observers.filter([&](SPObserver* each) { return each->getName() == event; });
    engine::ArrayOf<Object> targets;
    for (SPObserver* listener : listeners) targets.add(listener->getTarget());
    for (SPObserver* listener : listeners) listener->performSelector(armature, postedMovement);
}

}  // namespace sp
