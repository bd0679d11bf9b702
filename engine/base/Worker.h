#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/base/BackgroundWork.h"
#include "engine/base/Object.h"

namespace engine {

// One thread that runs jobs in order and reports each on the main thread, from the main scheduler.
class Worker : public Object {
public:
    using Step = std::function<void()>;

    // At most that many jobs are reported in a frame. Jobs whose outcome the game does not wait on, such as work done
    // ahead that the main thread would otherwise do itself, need not count as background work.
    explicit Worker(unsigned reportsPerFrame = ~0u, bool counted = true)
        : m_reportsPerFrame(reportsPerFrame), m_counted(counted) {}
    // Waits for the running job; the others are dropped and none is reported.
    ~Worker() override;

    // `work` runs on the thread and must touch no Object's count; `report` follows on the main thread. Both are
    // destroyed on the main thread, so they may hold references. They share results through a captured shared_ptr.
    void submit(Step work, Step report);
    // `work` runs on the thread after the jobs before it and is destroyed there, unreported and uncounted: for letting
    // go on the thread of what it made, such as a reply it parsed. It must hold no Object.
    void letGo(Step work);

private:
    struct Job {
        Step work, report;
        std::unique_ptr<BackgroundWork> counted;
    };

    void run();
    void reportFinished();

    const unsigned m_reportsPerFrame;
    const bool m_counted;
    unsigned m_unreported = 0;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::unique_ptr<Job>> m_waiting, m_finished;
    bool m_stopping = false;
    std::thread m_thread;
};

}  // namespace engine
