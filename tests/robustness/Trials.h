#pragma once

// What the trials in a logged-in game share: the note of where the game died, and the way home after a trial.
#include <unistd.h>
#include <csignal>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace test {

// Names what a trial was doing when the game dies: a crash, a sanitizer's finding or an overflow of the main stack.
namespace crashes {
inline const char* head = "";
inline const char* at = "";

inline void sayWhere() {
    (void)!write(2, head, std::strlen(head));
    (void)!write(2, at, std::strlen(at));
    (void)!write(2, "\n", 1);
}

inline void onFatalSignal(int signal) {
    sayWhere();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
}  // namespace crashes

// Writes `head` and then the text at `at`, as it is then, when the game dies.
inline void watchCrashes(const char* head, const char* at) {
    crashes::head = head;
    crashes::at = at;
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(crashes::sayWhere);
#else
    // On a stack of its own, so that an overflow of the main one is named too.
    static char stack[1 << 16];
    stack_t alternate{};
    alternate.ss_sp = stack;
    alternate.ss_size = sizeof stack;
    sigaltstack(&alternate, nullptr);
    struct sigaction action {};
    action.sa_handler = crashes::onFatalSignal;
    action.sa_flags = SA_ONSTACK;
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigaction(signal, &action, nullptr);
#endif
}

// Goes to a screen and back home by the back key, which must still lead there; a popup that a trial opened may close
// first.
inline constexpr const char* kWayHome = R"(
    navigate(15)
    wait(0.5)
    for _ = 1, 5 do
        if screen() == "HomeView" then break end
        back()
        wait(0.5)
    end
    equal(screen(), "HomeView")
)";

}  // namespace test
