#pragma once

#include <chrono>
#include <string>

#include "engine/base/Geometry.h"

// What the device calls in the game, on the thread that has the GL context.
namespace host::native {

// Launches the game on a surface of that many pixels; does nothing when it already runs.
void init(int width, int height);
void frame(float seconds);
// Takes the game down before the process ends: the scene, then the script state, whose memory nothing else frees.
void shutdown();

enum class TouchPhase { kBegan, kMoved, kEnded, kCancelled };
// In pixels from the surface's top left.
void touch(TouchPhase phase, int finger, engine::Point pixel);
// A turn of the mouse wheel at the pointer, in notches: above 0 away from the user, which brings back what lay above.
void wheel(engine::Point pixel, float notches);
void backKey();
void menuKey();

void enterBackground();
void enterForeground();

// The text dialog shows the text now, so the box that opened it should not.
void hideEditedText();
// The text in the dialog, as it is typed.
void editTextDialog(const std::string& text);
void finishTextDialog(const std::string& text);
void finishVideo();

// Measures the real time between frames. A long stall, such as a stay in the background, counts as a short one.
class FrameTimer {
public:
    float lap();

private:
    std::chrono::steady_clock::time_point m_last = std::chrono::steady_clock::now();
};

}  // namespace host::native
