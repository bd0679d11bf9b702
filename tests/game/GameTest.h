#pragma once

#include "tests/support/Support.h"
#include "tools/drive/Scenario.h"

namespace test {

// The real game on its home screen, for tests that need both C++ calls and taps.
class GameTest : public testing::Test {
protected:
    GameTest() { play("login()"); }
    void play(const std::string& code) { scenario.play(code); }

    drive::Session session;
    drive::Scenario scenario{session};
};

}  // namespace test
