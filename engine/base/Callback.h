#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/base/RefPtr.h"

namespace engine {

// Tells member functions apart, so that a timer or listener can be found again by its method. Empty for a lambda.
class MethodId {
public:
    MethodId() = default;
    template <class Method>
    requires std::is_member_function_pointer_v<Method> MethodId(Method method) {
        static_assert(sizeof method == sizeof m_bytes);
        std::memcpy(m_bytes.data(), &method, sizeof method);
    }

    explicit operator bool() const { return *this != MethodId(); }
    bool operator==(const MethodId&) const = default;

private:
    std::array<std::uintptr_t, 2> m_bytes{};
};

// A call that cannot outlive its target: it does nothing once the target has died, and keeps the target and itself
// alive while it runs. Written `{this, &Screen::onTap}` or `{this, [this] { ... }}`; the method or lambda takes either
// all of Args or nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class T, class Base, class Result, class... Params>
    Callback(T* target, Result (Base::*method)(Params...)) : m_method(method) {
        bind(target, [target, method]([[maybe_unused]] Args... args) {
            if constexpr (sizeof...(Params) == 0) {
                (target->*method)();
            } else {
                (target->*method)(args...);
            }
        });
    }

    template <class Function>
    requires(!std::is_member_function_pointer_v<Function>) Callback(Object* target, Function function) {
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            bind(target, std::move(function));
        } else {
            bind(target, [function = std::move(function)](Args...) mutable { function(); });
        }
    }

    void operator()(Args... args) const {
        RefPtr<Object> target = m_target.get();
        if (!target) return;
        auto function = m_function;
        (*function)(args...);
    }

    // False when empty or when the target has died.
    explicit operator bool() const { return target() != nullptr; }
    Object* target() const { return m_target.get(); }
    MethodId method() const { return m_method; }

private:
    using Function = std::function<void(Args...)>;

    void bind(Object* target, Function function) {
        m_target = target;
        m_function = std::make_shared<Function>(std::move(function));
    }

    WeakRef<Object> m_target;
    MethodId m_method;
    std::shared_ptr<Function> m_function;
};

}  // namespace engine
