#pragma once

#include <cstdint>
#include <functional>

#include "components/Observing.h"
#include "engine/widget/Label.h"

// Shows on a label the seconds left until some moment of the server's clock. It is an invisible child of the label,
// so it ticks, on server time, only while the label is on stage; the seconds are read anew at each tick, and the text
// changes only when they do.
//
//     CountdownLabel::attachTo(m_pLabelPowerFull, [] { return player()->getPowerFullTime(); }, hoursMinutesSeconds);
class CountdownLabel : public OnStage<engine::Node> {
public:
    // Wide enough for the difference of any two times of the clock, so that none wraps round.
    using SecondsLeft = std::function<std::int64_t()>;
    // Gets the seconds left, never below 0.
    using Format = std::function<std::string(std::int64_t seconds)>;

    static CountdownLabel* attachTo(engine::Label* label, SecondsLeft left, Format format);
    bool init(engine::Label* label, SecondsLeft left, Format format);

    // Called each time the count reaches 0 from above.
    void setOnEnd(Callback<> onEnd) { m_onEnd = std::move(onEnd); }
    // Shows the time left now, as after the model changed it.
    void refresh();

private:
    void tick(float);

    WeakRef<engine::Label> m_label;
    SecondsLeft m_left;
    Format m_format;
    Callback<> m_onEnd;
    std::int64_t m_shown = -1;
};

// "01:02:03"; the hours go past 24.
std::string hoursMinutesSeconds(std::int64_t seconds);
