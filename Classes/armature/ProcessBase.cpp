/*
 * Turns elapsed seconds into a position within a movement: play sets the clock up, update advances
 * it and calls updateHandler, and checkEnding, which update does not call itself, applies the loop
 * state.
 */
#include "armature/ProcessBase.h"

#include <cmath>

namespace sp {

void ProcessBase::play(int totalFrames, bool loops) {
    m_complete = m_paused = false;
    m_frame = m_percent = 0;
    m_totalFrames = totalFrames;
    m_loop = totalFrames == 1 ? kSingleFrame : (loops ? kLoop : kPlayOnce);
}

void ProcessBase::stop() {
    m_complete = true;
    m_frame = m_percent = 0;
}

void ProcessBase::update(float dt) {
    if (m_complete || m_paused) return;
    if (m_totalFrames < 1) {
        m_totalFrames = 1;
        m_frame = 1;
    }
    m_frame += m_speed * (dt / m_timeStep);
    // Taken before the frame wraps, so that checkEnding can see the end: frame 10.5 of 10 gives
    // 1.05, while the frame becomes 0.5.
    m_percent = m_frame / m_totalFrames;
    if (m_frame >= m_totalFrames) m_frame = std::fmod(m_frame, m_totalFrames);
    updateHandler();
}

ProcessBase::Ending ProcessBase::checkEnding() {
    if (m_percent < 1 || m_loop < kSingleFrame || m_loop > kPlayOnceAlias) return Ending::kNone;
    if (m_loop == kLoop) {
        m_percent = std::fmod(m_percent, 1.f);
        return Ending::kWrapped;
    }
    m_percent = 1;
    m_frame = m_totalFrames;
    m_complete = true;
    return Ending::kCompleted;
}

}  // namespace sp
