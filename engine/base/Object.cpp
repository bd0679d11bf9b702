#include "engine/base/Object.h"

#include <atomic>
#include <vector>

namespace engine {
namespace {

std::atomic<std::size_t> liveObjects{0};
void (*scriptDeathHook)(Object*) = nullptr;

// All pools share one stack; each owns what lies above its start.
std::vector<Object*>& autoreleased() {
    static auto& objects = *new std::vector<Object*>;
    return objects;
}

void releaseDownTo(std::size_t size) {
    auto& objects = autoreleased();
    while (objects.size() > size) {
        Object* object = objects.back();
        objects.pop_back();
        object->release();
    }
}

}  // namespace

Object::Object() { liveObjects.fetch_add(1, std::memory_order_relaxed); }

Object::~Object() {
    if (m_scriptId && scriptDeathHook) scriptDeathHook(this);
    if (m_anchor) {
        m_anchor->object = nullptr;
        if (--m_anchor->holders == 0) delete m_anchor;
    }
    liveObjects.fetch_sub(1, std::memory_order_relaxed);
}

void Object::destroy() {
    // Weak references go dark before the destructors run, and a reference taken by one of them cannot destroy again.
    if (m_anchor) m_anchor->object = nullptr;
    m_references = 1u << 30;
    delete this;
}

void Object::autorelease() { autoreleased().push_back(this); }

WeakAnchor* Object::acquireAnchor() {
    if (!m_anchor) m_anchor = new WeakAnchor{this, 1};
    ++m_anchor->holders;
    return m_anchor;
}

void Object::setScriptDeathHook(void (*hook)(Object*)) { scriptDeathHook = hook; }

std::size_t Object::liveCount() { return liveObjects.load(std::memory_order_relaxed); }

AutoreleasePool::AutoreleasePool() : m_start(autoreleased().size()) {}

void AutoreleasePool::drain() { releaseDownTo(m_start); }

void AutoreleasePool::drainAll() { releaseDownTo(0); }

}  // namespace engine
