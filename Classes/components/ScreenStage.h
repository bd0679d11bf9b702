#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

// Shows one screen at a time in its layer. A screen that replaces another is built and entered hidden while the one on
// show stays drawn, stopped, for one frame more, and the next frame shows it: so the frame of a navigation holds the
// new screen's building, and the threads decode its pictures and paint its glyphs before the frame that draws it.
class ScreenStage : public engine::Object {
public:
    // `left` runs once the screens that were on show have gone, as the caches may then let their pictures go.
    ScreenStage(engine::Node* layer, engine::Callback<> left) : m_layer(layer), m_left(std::move(left)) {}
    ~ScreenStage() override;

    // Stops the screens on show, which stay drawn until a frame has drawn them once more. False when they must go at
    // once instead: none is on show, the layer is off stage, or a screen is entering still.
    bool leave();
    // Adds the screen: hidden until the next frame when the ones on show are leaving.
    void enter(engine::Node* screen);
    // Takes the leaving screens off and shows the entering one, now.
    void finish();
    // Takes every screen off, now.
    void clear();
    bool isEntering() const { return !m_leaving.empty(); }

private:
    void awaitFrame(float);

    engine::Node* m_layer;
    engine::Callback<> m_left;
    std::vector<engine::RefPtr<engine::Node>> m_leaving;
    engine::WeakRef<engine::Node> m_entering;
    unsigned m_leavingDrawnAt = 0;
};
