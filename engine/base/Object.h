#pragma once

#include <cstddef>
#include <utility>

namespace engine {

class Object;

// Outlives its object for as long as weak references need to learn of the death.
struct WeakAnchor {
    Object* object;
    unsigned holders;
};

// Base of everything reference-counted. Counts are not atomic: an object belongs to one thread at a time.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}  // a copy has its own count and identity
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    void retain() { ++m_references; }
    void release() {
        if (--m_references == 0) destroy();
    }
    // Hands one reference to the innermost AutoreleasePool.
    void autorelease();
    unsigned retainCount() const { return m_references; }

    // Made on demand; the caller becomes one of its holders.
    WeakAnchor* acquireAnchor();

    // Non-zero while a script has a value for this object.
    int scriptId() const { return m_scriptId; }
    void setScriptId(int id) { m_scriptId = id; }
    // Told of the death of every object that has a script id.
    static void setScriptDeathHook(void (*hook)(Object*));

    static std::size_t liveCount();

private:
    void destroy();

    unsigned m_references = 1;
    int m_scriptId = 0;
    WeakAnchor* m_anchor = nullptr;
};

// Releases, when it goes out of scope, what was autoreleased during its life. Main thread only.
class AutoreleasePool {
public:
    AutoreleasePool();
    ~AutoreleasePool() { drain(); }
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;

    void drain();
    // Also releases what was autoreleased outside any pool; for the end of a frame.
    static void drainAll();

private:
    std::size_t m_start;
};

// A new autoreleased object, built by its constructor alone.
template <class T, class... Args>
T* construct(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

// The body of every `create`: a new autoreleased object after `init(args...)`, or null when that fails.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = construct<T>();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

}  // namespace engine
