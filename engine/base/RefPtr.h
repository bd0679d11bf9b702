#pragma once

#include <utility>

#include "engine/base/Object.h"

namespace engine {

// Holds a reference. It keeps the Object base beside the pointer, so a member needs only a forward declaration of T.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : m_pointer(object), m_object(object) { hold(); }
    RefPtr(const RefPtr& other) : m_pointer(other.m_pointer), m_object(other.m_object) { hold(); }
    RefPtr(RefPtr&& other) noexcept { swap(other); }
    template <class U>
    requires std::is_convertible_v<U*, T*> RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (m_object) m_object->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        swap(other);
        return *this;
    }

    // Takes over the reference that `new` gave, without the autorelease pool.
    static RefPtr adopt(T* object) {
        RefPtr result;
        result.m_pointer = object;
        result.m_object = object;
        return result;
    }

    T* get() const { return m_pointer; }
    T* operator->() const { return m_pointer; }
    T& operator*() const { return *m_pointer; }
    operator T*() const { return m_pointer; }

    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& other) noexcept {
        std::swap(m_pointer, other.m_pointer);
        std::swap(m_object, other.m_object);
    }

private:
    void hold() {
        if (m_object) m_object->retain();
    }

    T* m_pointer = nullptr;
    Object* m_object = nullptr;
};

// Reads null once its object has died.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    // T may also be an interface that an Object implements, such as a delegate.
    WeakRef(T* object) : m_pointer(object) {
        if (auto* owner = dynamic_cast<Object*>(object)) m_anchor = owner->acquireAnchor();
    }
    WeakRef(const WeakRef& other) : m_pointer(other.m_pointer), m_anchor(other.m_anchor) {
        if (m_anchor) ++m_anchor->holders;
    }
    WeakRef(WeakRef&& other) noexcept { swap(other); }
    ~WeakRef() {
        if (m_anchor && --m_anchor->holders == 0) delete m_anchor;
    }

    WeakRef& operator=(WeakRef other) noexcept {
        swap(other);
        return *this;
    }

    // An implementer that is no Object cannot be watched, and always reads as alive.
    T* get() const { return !m_anchor || m_anchor->object ? m_pointer : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

    // Keeps the object alive for the length of a call into it.
    RefPtr<Object> hold() const { return m_anchor ? m_anchor->object : nullptr; }

    void reset() { WeakRef().swap(*this); }
    void swap(WeakRef& other) noexcept {
        std::swap(m_pointer, other.m_pointer);
        std::swap(m_anchor, other.m_anchor);
    }

private:
    T* m_pointer = nullptr;
    WeakAnchor* m_anchor = nullptr;
};

// The slot of a process-wide singleton. It is never destroyed, so exit does not depend on the order of statics.
template <class T>
RefPtr<T>& singletonSlot() {
    static auto& slot = *new RefPtr<T>;
    return slot;
}

// The singleton, made and initialised on first use. It is already reachable while its `init` runs.
template <class T>
T* singleton() {
    RefPtr<T>& slot = singletonSlot<T>();
    if (!slot) {
        slot = RefPtr<T>::adopt(new T);
        if constexpr (requires { slot->init(); }) slot->init();
    }
    return slot;
}

}  // namespace engine
