#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/base/BackgroundWork.h"

namespace engine {

// Writes files on a thread of its own, one after another in the order asked, so that the main thread does not wait on
// the disk. The bytes are made there too, from what the caller copied for them.
class FileSaver {
public:
    // Runs on the saver's thread: the file's new bytes, or nothing to leave it as it is.
    using Make = std::function<std::optional<std::string>()>;

    static FileSaver& shared();
    // Writes whatever was asked before it returns.
    ~FileSaver();

    void save(std::string path, Make make);
    // Returns once everything asked so far is written, for reading a file back.
    void finish();

private:
    struct Job {
        std::string path;
        Make make;
        std::unique_ptr<BackgroundWork> counted;
    };

    void run();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Job> m_jobs;  // the first is being written
    bool m_stopping = false;
    std::thread m_thread;
};

}  // namespace engine
