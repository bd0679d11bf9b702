#pragma once

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <thread>

namespace test {

// Ends the test program when the test that holds it runs longer, or its process grows larger, than it may: a test of
// a bound fails by its own limit, at once, rather than by ctest's timeout or by the kernel's.
class Watchdog {
public:
    Watchdog(std::chrono::seconds most, std::size_t mostBytes)
        : m_thread([this, most, mostBytes] {
              const auto end = std::chrono::steady_clock::now() + most;
              std::unique_lock lock(m_mutex);
              while (!m_done) {
                  if (std::chrono::steady_clock::now() > end) fail("ran longer than its own limit");
                  if (residentBytes() > mostBytes) fail("grew larger than its own limit");
                  m_wake.wait_for(lock, std::chrono::milliseconds(50));
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    static std::size_t residentBytes() {
        std::size_t pages = 0, resident = 0;
        std::ifstream("/proc/self/statm") >> pages >> resident;
        return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    }
    [[noreturn]] static void fail(const char* what) {
        std::fprintf(stderr, "FAILED: the test %s\n", what);
        std::fflush(stderr);
        _exit(1);
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::thread m_thread;
};

}  // namespace test
