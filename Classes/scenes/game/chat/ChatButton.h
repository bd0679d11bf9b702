#pragma once

#include "components/DDraggingView.h"
#include "utils/Core.h"

namespace engine {
class BitmapLabel;
class Sprite;
}  // namespace engine

// The chat icon that floats over the game. It can be dragged anywhere and then glides to the nearest edge of the
// design area; it counts new private messages, or shows a dot for other news, and a tap opens the chat on that tab.
class ChatButton : public DDraggingView {
public:
    static ChatButton* create() { return engine::make<ChatButton>(); }
    bool init();

    void setHaveNew(bool news);
    void chatCallback();
    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    void ccTouchCancelled(engine::Touch* touch) override;
    void adjustPosition();
    // Where the player left it, or where the game put it first; it may step aside from there.
    engine::Point getRest() const { return m_rest; }
    void setRest(engine::Point rest);
    // Hidden for want of a place that hides nothing, rather than for a view under it.
    bool isPlaceless() const { return m_placeless; }
    void setPlaceless(bool placeless) { m_placeless = placeless; }
    // Under the finger, or gliding to an edge.
    bool isMoving() { return m_held || numberOfRunningActions() > 0; }
    // Where a button of that size, let go at that place, glides to in a window of that size.
    static engine::Point glideTarget(engine::Point position, engine::Size size, engine::Size window);

private:
    RefPtr<engine::Sprite> m_dot;
    RefPtr<engine::Node> m_badge;
    RefPtr<engine::BitmapLabel> m_number;
    engine::Point m_rest;
    bool m_held = false, m_placeless = false;
};
