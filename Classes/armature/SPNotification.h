#pragma once

#include <string>

#include "engine/base/Array.h"
#include "engine/base/Callback.h"

namespace sp {

class Armature;

inline constexpr const char* START = "start";
inline constexpr const char* COMPLETE = "complete";
inline constexpr const char* LOOP_COMPLETE = "loopComplete";

// Takes the armature, the event and the movement's name.
using MovementCallback = engine::Callback<Armature*, const std::string&, const std::string&>;

// One target listening to one movement event.
class SPObserver : public engine::Object {
public:
    SPObserver(MovementCallback callback, std::string event)
        : m_callback(std::move(callback)), m_name(std::move(event)) {}
    SPObserver(const SPObserver&) = delete;
    ~SPObserver() override;

    // Null once it has died.
    Object* getTarget() const { return m_callback.target(); }
    const MovementCallback& getSelector() const { return m_callback; }
    const std::string& getName() const { return m_name; }
    // The id of a script's function, which is called instead; 0 for none.
    int getHandler() const { return m_handler; }
    void setHandler(int handler) { m_handler = handler; }

    void performSelector(Armature* armature, const std::string& movement) const;

private:
    MovementCallback m_callback;
    std::string m_name;
    int m_handler = 0;
};

// The movement events of an animation. A target observes an event once, and only for as long as it lives.
class SPNotification {
public:
    SPNotification() = default;
    SPNotification(const SPNotification&) {}  // observers are never copied
    virtual ~SPNotification() = default;

    void addObserver(MovementCallback callback, const std::string& event);
    bool ObserverExisted(const engine::Object* target, const std::string& event) const;
    void removeObserver(const engine::Object* target, const std::string& event);
    void removeAllObservers(const engine::Object* target);

    // The function gets the event's name.
    void registerScriptObserver(engine::Object* target, int handler, const std::string& event);
    void unregisterScriptObserver(engine::Object* target, const std::string& event) { removeObserver(target, event); }
    void unregisterScriptObserver(engine::Object* target) { removeAllObservers(target); }

    // Calls, in order, those who observed the event when the post began.
    void postNotification(Armature* armature, const std::string& event, const std::string& movement);

private:
    void add(MovementCallback callback, const std::string& event, int handler);

    engine::ArrayOf<SPObserver> m_observers;
};

}  // namespace sp
