#pragma once

#include <string>
#include <string_view>

// A button that looks ready promises that its tap acts. The game's refusals (too few gems, coins or items, too low a
// VIP level, a screen still closed) call this, which logs, in the checked builds, a refused tap of a button that did
// not look disabled: its screen should have marked it with `setReady(false)`.
void checkRefusedTap(std::string_view why);

// The names of the ready-looking button whose tap is being handled, or "" when there is none (or the build checks
// nothing). A request sent from that tap keeps them, as the server's refusal in its reply refuses that tap.
std::string readyTapName();

// While one lives, refusals are held against the ready-looking button named, the tap that a reply answers.
class AnsweringTap {
public:
    explicit AnsweringTap(std::string name);
    ~AnsweringTap();
    AnsweringTap(const AnsweringTap&) = delete;
    AnsweringTap& operator=(const AnsweringTap&) = delete;

private:
    std::string m_outer;
};
