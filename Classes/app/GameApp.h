#pragma once

#include "engine/scene/Application.h"

// Sets the engine up for the game and shows the first scene.
class GameApp : public engine::Application {
public:
    static constexpr const char* kBackgroundEvent = "event_come_to_background";
    static constexpr const char* kForegroundEvent = "event_come_to_foreground";

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // "shader_mask", "shader_gray", "shader_mask_gray" and "shader_hsv".
    static void loadShaders();

private:
    void initApp();

    bool m_launched = false;
};
