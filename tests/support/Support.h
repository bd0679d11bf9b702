#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every test runs on simulated time with a fixed seed, the packed sample content and a fresh writable folder, and fails
// when it logs an error that no LoggedErrors expects.
namespace test {

// Monday 2 March 2026, 12:00 UTC.
inline constexpr std::int64_t kStartTime = 1772452800;

// Collects the errors logged during its life. The test fails if there are none, unless they are not required.
class LoggedErrors {
public:
    explicit LoggedErrors(bool required = true);
    ~LoggedErrors();

    // One to a line.
    std::string text() const;
    bool mention(const std::string& words) const { return text().find(words) != std::string::npos; }

private:
    bool m_required;
};

// The warnings that this test has logged so far, one to a line.
std::string loggedWarnings();

// Runs the main scheduler at 60 frames a second, without drawing, waiting for background work before each frame.
void passTime(double seconds);

// Puts a file in front of the sample content, for this test only.
void provideFile(const std::string& name, const std::string& bytes);

// The same for a table such as "data/skill", given as tab-separated lines with a header.
void provideTable(const std::string& name, const std::string& lines);

// Synchronises the game's clock, as a login does.
void setServerTime(unsigned time);

// A folder of this test's own; it ends in "/".
std::string scratchFolder();

}  // namespace test
