#include "engine/base/ReleaseLater.h"

#include <chrono>
#include <deque>

namespace engine {
namespace {

std::deque<RefPtr<Object>>& held() {
    static auto& objects = *new std::deque<RefPtr<Object>>;
    return objects;
}

}  // namespace

void releaseLater(RefPtr<Object> object) {
    if (object) held().push_back(std::move(object));
}

void releaseLaterWithin(double budgetMs) {
    auto& objects = held();
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(budgetMs);
    for (bool first = true; !objects.empty() && (first || std::chrono::steady_clock::now() < end); first = false) {
        // Taken off first, so that what its death lets go of may come back here.
        RefPtr<Object> object = std::move(objects.front());
        objects.pop_front();
    }
}

void releaseLaterNow() {
    auto& objects = held();
    while (!objects.empty()) {
        RefPtr<Object> object = std::move(objects.front());
        objects.pop_front();
    }
}

}  // namespace engine
