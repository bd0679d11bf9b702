#pragma once

namespace engine {
class GlWindow;
}

namespace host {

// Gives the window the game's own icon, from the content; without it the window keeps the desktop's.
void setWindowIcon(engine::GlWindow& window);

}  // namespace host
