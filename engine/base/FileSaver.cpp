/*
 * Runs a queue of write jobs on one thread. `save` appends a job and wakes the thread, which makes
 * the bytes, writes them and only then removes the job. One mutex guards the queue and the stop
 * flag, and one condition variable announces changes to both sides.
 */
#include "engine/base/FileSaver.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace engine {

FileSaver& FileSaver::shared() {
    static FileSaver saver;
    return saver;
}

FileSaver::~FileSaver() {
    {
        // Without the lock the thread could test the flag, miss the notification and then sleep
        // for good, hanging the join.
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

void FileSaver::save(std::string path, Make make) {
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back({std::move(path), std::move(make), std::make_unique<BackgroundWork>()});
        // Started by the first job, under the lock so that two callers cannot both start it.
        if (!m_thread.joinable()) m_thread = std::thread(&FileSaver::run, this);
    }
    m_changed.notify_all();
}

void FileSaver::finish() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_jobs.empty(); });
}

void FileSaver::run() {
    BackgroundWork::giveWayToTheMainThread();
    std::unique_lock lock(m_mutex);
    while (true) {
        m_changed.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        // Stopping ends the loop only once the queue is empty, so jobs still waiting are written
        // first.
        if (m_jobs.empty()) return;
        // It stays queued while it is written, so that `finish` waits for it; a deque keeps it in place meanwhile.
        Job& job = m_jobs.front();
        // Making and writing run unlocked, so that `save` does not wait for the disk.
        lock.unlock();
        if (std::optional<std::string> bytes = job.make(); bytes && !writeFileAtomically(job.path, *bytes))
            logWarning("could not write {}", job.path);
        lock.lock();
        m_jobs.pop_front();
        m_changed.notify_all();
    }
}

}  // namespace engine
