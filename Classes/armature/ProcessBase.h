#pragma once

#include "engine/base/Object.h"

namespace sp {

inline constexpr double kDefaultTimeStep = 1.0 / 60;

// The clock of a movement, counted in the frames of its file.
class ProcessBase : public engine::Object {
public:
    // Any other state never ends.
    enum LoopState { kSingleFrame = -4, kPlayOnce = -3, kLoop = -2, kPlayOnceAlias = -1 };

    void update(float dt);
    virtual void pause() { m_paused = true; }
    virtual void resume() { m_paused = false; }
    virtual void stop();

    bool getIsPause() const { return m_paused; }
    void setIsPause(bool paused) { m_paused = paused; }
    // Also true before the first movement.
    bool getIsComplete() const { return m_complete; }
    void setIsComplete(bool complete) { m_complete = complete; }
    float getCurrentPercent() const { return m_percent; }
    void setCurrentPercent(float percent) { m_percent = percent; }
    int getLoop() const { return m_loop; }
    void setLoop(int state) { m_loop = state; }
    // Seconds for one frame.
    double getAnimationInternal() const { return m_timeStep; }
    void setAnimationInternal(double seconds) { m_timeStep = seconds; }
    // Multiplies the frames that pass.
    float getAnimationScale() const { return m_speed; }
    void setAnimationScale(float speed) { m_speed = speed; }

protected:
    enum class Ending { kNone, kWrapped, kCompleted };

    void play(int totalFrames, bool loops);
    // Wraps or completes the clock when it has reached the end of the movement.
    Ending checkEnding();
    // Follows every step of the clock.
    virtual void updateHandler() = 0;
    int totalFrames() const { return m_totalFrames; }

private:
    bool m_paused = true, m_complete = true;
    int m_loop = kLoop, m_totalFrames = 0;
    float m_frame = 0, m_percent = 0, m_speed = 1;
    double m_timeStep = kDefaultTimeStep;
};

}  // namespace sp
