#pragma once

#include "engine/action/Action.h"
#include "engine/base/Callback.h"

namespace engine {

// The callback takes the node that the action runs on, or nothing.
class CallFunc : public Action {
public:
    explicit CallFunc(Callback<Node*> callback) : m_callback(std::move(callback)) {}
    static CallFunc* create(Callback<Node*> callback) { return construct<CallFunc>(std::move(callback)); }

    void update(float) override { m_callback(m_target); }

private:
    Callback<Node*> m_callback;
};

class Show : public Action {
public:
    static Show* create() { return construct<Show>(); }
    void update(float) override;
};

class Hide : public Action {
public:
    static Hide* create() { return construct<Hide>(); }
    void update(float) override;
};

class RemoveSelf : public Action {
public:
    static RemoveSelf* create() { return construct<RemoveSelf>(); }
    void update(float) override;
};

// "Wait, then call", the commonest sequence.
Action* callAfter(float seconds, Callback<Node*> callback);

}  // namespace engine
