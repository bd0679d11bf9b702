#pragma once

namespace engine {
class Node;
}

// Puts a screen built in this frame on stage as a navigation does. The frame is not drawn, so the display keeps the
// screen that was on show while the threads decode the new one's pictures and paint its texts' glyphs, which its
// labels ask for here; the next frame draws it whole.
void enterScreen(engine::Node* layer, engine::Node* screen);
