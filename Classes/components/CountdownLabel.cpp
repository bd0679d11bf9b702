/*
 * Polls a function for the seconds left and rewrites the label only when the number changes.
 */
#include "components/CountdownLabel.h"

#include <fmt/format.h>

CountdownLabel* CountdownLabel::attachTo(engine::Label* label, SecondsLeft left, Format format) {
    auto* countdown = engine::make<CountdownLabel>(label, std::move(left), std::move(format));
    if (countdown) label->addChild(countdown);
    return countdown;
}

bool CountdownLabel::init(engine::Label* label, SecondsLeft left, Format format) {
    if (!label || !left || !format || !Node::init()) return false;
    m_label = label;
    m_left = std::move(left);
    m_format = std::move(format);
    // m_shown starts at -1, so this first tick writes the text even for 0, without counting that
    // as an end.
    refresh();
    scheduleOnServer({this, &CountdownLabel::tick}, 0);
    return true;
}

void CountdownLabel::refresh() { tick(0); }

void CountdownLabel::tick(float) {
    const std::int64_t left = std::max<std::int64_t>(m_left(), 0);
    if (left == m_shown) return;
    const bool ended = left == 0 && m_shown > 0;
    // Stored before the end is reported, so a refresh from within m_onEnd does not report it
    // again.
    m_shown = left;
    if (m_label) m_label->setString(m_format(left));
    if (ended) m_onEnd();
}

std::string hoursMinutesSeconds(std::int64_t seconds) {
    const std::uint64_t left = seconds > 0 ? std::uint64_t(seconds) : 0;
    // 90061 seconds give "25:01:01", as the hours are not wrapped into days.
    return fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}
