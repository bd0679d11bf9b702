/*
 * Passes jobs from m_waiting to the thread and on to m_finished, with m_mutex guarding both queues
 * and the stop flag. The main thread collects them in reportFinished, which is scheduled for each
 * frame only while m_unreported, a count that the thread never touches, is above 0. The thread
 * itself starts with the first job.
 */
#include "engine/base/Worker.h"

#include "engine/base/Scheduler.h"

namespace engine {

Worker::~Worker() {
    {
        std::lock_guard lock(m_mutex);
        // Set under the lock, or the thread could check the flag, miss the change and then sleep
        // through the notification.
        m_stopping = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable()) m_thread.join();
}

void Worker::submit(Step work, Step report) {
    {
        std::lock_guard lock(m_mutex);
        auto counted = m_counted ? std::make_unique<BackgroundWork>() : nullptr;
        m_waiting.push_back(std::make_unique<Job>(Job{std::move(work), std::move(report), std::move(counted)}));
    }
    m_wake.notify_one();
    if (!m_thread.joinable()) m_thread = std::thread(&Worker::run, this);
    if (m_unreported++ == 0) Scheduler::main()->schedule({this, &Worker::reportFinished}, 0);
}

void Worker::letGo(Step work) {
    {
        std::lock_guard lock(m_mutex);
        m_waiting.push_back(std::make_unique<Job>(Job{std::move(work), {}, nullptr}));
    }
    m_wake.notify_one();
    if (!m_thread.joinable()) m_thread = std::thread(&Worker::run, this);
}

void Worker::run() {
    BackgroundWork::giveWayToTheMainThread();
    std::unique_lock lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [this] { return m_stopping || !m_waiting.empty(); });
        if (m_stopping) return;
        std::unique_ptr<Job> job = std::move(m_waiting.front());
        m_waiting.pop_front();
        lock.unlock();
        job->work();
        if (!job->report) {
            // A letGo job is destroyed before the lock is taken again, so slow destructors do not
            // hold up submit.
            job.reset();
            lock.lock();
            continue;
        }
        lock.lock();
        job->counted.reset();
        m_finished.push_back(std::move(job));
    }
}

void Worker::reportFinished() {
    // A job submitted by a report waits for the next frame, however quickly it finishes.
    for (unsigned left = std::min(m_reportsPerFrame, m_unreported); left > 0; --left) {
        std::unique_ptr<Job> job;
        {
            std::lock_guard lock(m_mutex);
            if (m_finished.empty()) return;
            job = std::move(m_finished.front());
            m_finished.pop_front();
        }
        // Done before the report, so that one which submits again sees 0 and schedules
        // reportFinished anew.
        if (--m_unreported == 0) Scheduler::main()->unschedule(this, &Worker::reportFinished);
        job->report();
    }
}

}  // namespace engine
