#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "utils/Core.h"
#include "utils/EventName.h"

// One target listening to one event name.
class Observer {
public:
    // Takes the poster and the posted object, which may be null.
    using Handler = Callback<engine::Object*, engine::Object*>;

    // The method takes nothing, the posted object (the poster, when there is none), or poster and object; the last
    // kind hears only posts that carry an object. A parameter of a more special type gets null for any other object.
    template <class T, class Base, class Result, class... Params>
    static Handler handlerFor(T* target, Result (Base::*method)(Params*...)) {
        static_assert(sizeof...(Params) <= 2);
        return {target,
                [target, method]([[maybe_unused]] engine::Object* sender, [[maybe_unused]] engine::Object* object) {
                    if constexpr (sizeof...(Params) == 0) {
                        (target->*method)();
                    } else if constexpr (sizeof...(Params) == 1) {
                        (target->*method)(dynamic_cast<Params*>(object ? object : sender)...);
                    } else if (object) {
                        callWithBoth(target, method, sender, object);
                    }
                }};
    }

    // A lambda takes nothing, or poster and object.
    template <class Function>
    requires(!std::is_member_function_pointer_v<Function>) static Handler
        handlerFor(engine::Object* target, Function function) {
        return {target, std::move(function)};
    }

    Observer(Handler handler, std::string_view name, int scriptHandler = 0)
        : m_handler(std::move(handler)), m_name(name), m_scriptHandler(scriptHandler) {}

    // Null once it has died.
    engine::Object* getTarget() const { return m_handler.target(); }
    const std::string& getName() const { return m_name; }
    // The id of the script's function; 0 for a native observer.
    int getHandler() const { return m_scriptHandler; }
    void performSelector(engine::Object* sender, engine::Object* object) const { m_handler(sender, object); }

private:
    template <class T, class Base, class Result, class Sender, class Posted>
    static void callWithBoth(T* target, Result (Base::*method)(Sender*, Posted*), engine::Object* sender,
                             engine::Object* object) {
        (target->*method)(dynamic_cast<Sender*>(sender), dynamic_cast<Posted*>(object));
    }

    Handler m_handler;
    std::string m_name;
    int m_scriptHandler;
};

// Named events on an object; mixed into every model and record. An observer ends with its target.
class Notification {
public:
    Notification() = default;
    Notification(const Notification&) {}  // observers are never copied
    Notification& operator=(const Notification&) { return *this; }
    virtual ~Notification() = default;

    // False unless this is part of an engine object.
    virtual bool init() { return getOwner() != nullptr; }
    engine::Object* getOwner() { return dynamic_cast<engine::Object*>(this); }

    // False, and nothing changes, when the target already observes that name.
    template <class T, class Method>
    bool addObserver(T* target, Method method, std::string_view name) {
        return addObserver(Observer::handlerFor(target, std::move(method)), name);
    }
    bool addObserver(Observer::Handler handler, std::string_view name);
    bool observerExisted(const engine::Object* target, std::string_view name) const;
    void removeObserver(const engine::Object* target, std::string_view name);
    void removeAllObservers(const engine::Object* target);

    // The function gets (object, name), or the name alone when there is no object. It ends with the script engine,
    // which also stands in for a null target.
    bool registerScriptObserver(engine::Object* target, int handler, std::string_view name);
    void unregisterScriptObserver(engine::Object* target, std::string_view name);

    // Calls, in order of registration, those who observed the name when the post began.
    void postNotification(std::string_view name, engine::Object* object = nullptr);
    // Posts without object after that many real seconds, keeping the owner alive until then.
    void postNotification(std::string_view name, float delay);

private:
    bool add(Observer observer);

    std::vector<Observer> m_observers;
};

// Carries the events that cross features.
class NotificationCenter : public engine::Object, public Notification {
public:
    static NotificationCenter* sharedNotificationCenter();
    static void purgeNotificationCenter();
};

inline NotificationCenter* globalEvents() { return NotificationCenter::sharedNotificationCenter(); }
