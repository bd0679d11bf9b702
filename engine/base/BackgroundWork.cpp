#include "engine/base/BackgroundWork.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace engine {
namespace {

std::mutex mutex;
std::condition_variable idle;
int jobs = 0;

}  // namespace

BackgroundWork::BackgroundWork() {
    std::lock_guard lock(mutex);
    ++jobs;
}

BackgroundWork::~BackgroundWork() {
    std::lock_guard lock(mutex);
    if (--jobs == 0) idle.notify_all();
}

bool BackgroundWork::waitUntilIdle(double seconds) {
    std::unique_lock lock(mutex);
    return idle.wait_for(lock, std::chrono::duration<double>(seconds), [] { return jobs == 0; });
}

}  // namespace engine
