#pragma once

#include "tools/drive/Session.h"
#include "tools/drive/Target.h"

namespace drive {

// Touches the game through the device, in design points. Each gesture ends by letting the game settle.
class Finger {
public:
    explicit Finger(Session& session) : m_session(session) {}

    // Waits briefly for the target to be there, at rest and free. Fails, saying why, unless the touch reaches it.
    void press(const Target& target, double seconds = 0);
    void press(engine::Point point, double seconds = 0);
    // Comes to rest before it lifts, so that nothing is flung.
    void drag(engine::Point from, engine::Point to);

    // Fails when the target does not appear in time.
    Node* waitFor(const Target& target, double seconds);

private:
    Node* waitUntilReady(const Target& target);
    void send(host::native::TouchPhase phase, engine::Point point);
    void lift(engine::Point point, double afterSeconds);

    Session& m_session;
};

}  // namespace drive
