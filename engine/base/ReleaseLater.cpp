#include "engine/base/ReleaseLater.h"

#include <chrono>
#include <deque>

namespace engine {
namespace {

std::deque<RefPtr<Object>>& held() {
    static auto& objects = *new std::deque<RefPtr<Object>>;
    return objects;
}

struct Retired {
    std::vector<RefPtr<Object>> objects;
    std::function<void()> then;
};

// Those of the frame under way, and those of the one before, due at its end.
std::vector<Retired>& retiredNow() {
    static auto& retired = *new std::vector<Retired>;
    return retired;
}
std::vector<Retired>& retiredDue() {
    static auto& retired = *new std::vector<Retired>;
    return retired;
}

// Weak references read null from now on, as they will once it dies.
void goDark(Object& object) {
    WeakAnchor* anchor = object.acquireAnchor();
    anchor->object = nullptr;
    --anchor->holders;  // the object's own hold stays
}

// What follows the freeing runs a frame after it, so that the two do not add up in one frame.
std::vector<std::function<void()>>& followingNow() {
    static auto& following = *new std::vector<std::function<void()>>;
    return following;
}

void freeRetired(std::vector<Retired> retired) {
    for (std::function<void()>& then : std::exchange(followingNow(), {})) then();
    for (Retired& each : retired) {
        each.objects.clear();
        if (each.then) followingNow().push_back(std::move(each.then));
    }
}

}  // namespace

void retire(std::vector<RefPtr<Object>> objects, std::function<void()> then) {
    for (const RefPtr<Object>& object : objects) {
        if (object && object->retainCount() == 1) goDark(*object);
    }
    retiredNow().push_back({std::move(objects), std::move(then)});
}

void releaseLater(RefPtr<Object> object) {
    if (object) held().push_back(std::move(object));
}

void releaseLaterWithin(double budgetMs) {
    freeRetired(std::exchange(retiredDue(), std::exchange(retiredNow(), {})));
    auto& objects = held();
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(budgetMs);
    for (bool first = true; !objects.empty() && (first || std::chrono::steady_clock::now() < end); first = false) {
        // Taken off first, so that what its death lets go of may come back here.
        RefPtr<Object> object = std::move(objects.front());
        objects.pop_front();
    }
}

void releaseLaterNow() {
    freeRetired(std::exchange(retiredDue(), {}));
    freeRetired(std::exchange(retiredNow(), {}));
    freeRetired({});
    auto& objects = held();
    while (!objects.empty()) {
        RefPtr<Object> object = std::move(objects.front());
        objects.pop_front();
    }
}

}  // namespace engine
