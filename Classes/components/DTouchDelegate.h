#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "utils/Core.h"

namespace engine {
class ScrollView;
}

// The game's own touch dispatch: finds who wants a touch in a tree of nodes, topmost first, and hands them the rest of
// it. Once a scroll view or dragging view sees a move, the buttons under the finger are cancelled.
class DTouchDelegate {
public:
    virtual ~DTouchDelegate() = default;

    // `stop`, when given, is set once something has claimed the touch.
    virtual bool dTouchBegan(engine::Touch* touch, bool* stop = nullptr);
    virtual void dTouchMoved(engine::Touch* touch);
    virtual void dTouchEnded(engine::Touch* touch);
    virtual void dTouchCancelled(engine::Touch* touch);

    // True when the touch is claimed somewhere below `node`.
    bool passEvent(engine::Node* node, engine::Touch* touch, bool* stop);
    // Scrolls what a drag at `location` would scroll, by `distance`, and touches nothing else. True when the wheel went
    // to a scroll view, or something in front of one would have taken the touch.
    virtual bool dWheel(engine::Point location, engine::Point distance);

protected:
    // Takes touches from the engine itself, so an enclosing dispatch passes it over.
    virtual bool isTouchSource() const { return false; }
    void dropClaims();

    engine::Node* m_pRootNode = nullptr;

private:
    using Claims = std::vector<RefPtr<engine::Layer>>;

    bool offer(engine::Node* child, engine::Touch* touch, bool* stop);
    engine::ScrollView* wheelTarget(engine::Node* node, engine::Point location, bool& stopped);
    void recordClaim(engine::Node* child);

    Claims m_pClaimedLayers, m_pClaimedScrollViews, m_pClaimedDraggingViews;
};
