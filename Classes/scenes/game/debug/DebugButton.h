#pragma once

#include "engine/scene/Node.h"

class DebugLayer;

// Opens and closes the debug panel. Nothing in the game creates one: add it to a screen while you need it.
class DebugButton : public engine::Node {
public:
    static DebugButton* create() { return engine::make<DebugButton>(); }
    bool init();

    void toggleDebugLayer();

private:
    engine::RefPtr<DebugLayer> m_panel;
};
