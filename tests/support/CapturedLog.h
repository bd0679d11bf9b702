#pragma once

#include <mutex>
#include <string>

#include "engine/base/Log.h"

namespace test {

// Takes the lines of one level that are logged during its life, from any thread, in place of the sink that it
// replaces; that sink still hears the other levels. So a test over a game session reads the errors that the session
// would fail on: `test::CapturedLog errors; scenario.play(...); EXPECT_THAT(errors.text(), HasSubstr(...));`.
class CapturedLog {
public:
    explicit CapturedLog(engine::LogLevel level = engine::LogLevel::kError);
    ~CapturedLog();
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    // One to a line.
    std::string text() const;
    // Ends the capture, and gives what it took.
    std::string stop();

private:
    engine::LogLevel m_level;
    engine::LogSink m_inner;
    bool m_capturing = true;
    mutable std::mutex m_mutex;
    std::string m_text;
};

}  // namespace test
