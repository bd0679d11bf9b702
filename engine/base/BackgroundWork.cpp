#include "engine/base/BackgroundWork.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace engine {
namespace {

// A nice value between the main thread's 0 and the idle 19: the thread still gets its share of a free core.
constexpr int kWorkerNiceness = 10;

// Jobs may still end on their threads while the process exits, so the count is never destroyed.
struct Count {
    std::mutex mutex;
    std::condition_variable idle;
    int jobs = 0;
};
Count& count() {
    static Count* shared = new Count;
    return *shared;
}

}  // namespace

BackgroundWork::BackgroundWork() {
    std::lock_guard lock(count().mutex);
    ++count().jobs;
}

BackgroundWork::~BackgroundWork() {
    Count& shared = count();
    std::lock_guard lock(shared.mutex);
    if (--shared.jobs == 0) shared.idle.notify_all();
}

bool BackgroundWork::waitUntilIdle(double seconds) {
    Count& shared = count();
    std::unique_lock lock(shared.mutex);
    return shared.idle.wait_for(lock, std::chrono::duration<double>(seconds), [&shared] { return shared.jobs == 0; });
}

void BackgroundWork::giveWayToTheMainThread() { setpriority(PRIO_PROCESS, gettid(), kWorkerNiceness); }

}  // namespace engine
