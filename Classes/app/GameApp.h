#pragma once

#include "engine/scene/Application.h"
#include "utils/EventName.h"

// Sets the engine up for the game and shows the first scene.
class GameApp : public engine::Application {
public:
    static inline const EventName kBackgroundEvent{"event_come_to_background"};
    static inline const EventName kForegroundEvent{"event_come_to_foreground"};

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // "shader_mask", "shader_gray", "shader_mask_gray" and "shader_hsv".
    static void loadShaders();

private:
    void initApp();

    bool m_launched = false;
};
