#pragma once

#include "engine/base/RefPtr.h"

namespace engine {

// The platforms that the game is built for. The game is an Android app on every platform, the desktop included.
enum TargetPlatform {
    kTargetUnknown = 0,
    kTargetIOS = 1,
    kTargetAndroid = 2,
    kTargetWin32 = 3,
    kTargetLinux = 5,
    kTargetMac = 8,
};
inline constexpr TargetPlatform kTargetPlatform = kTargetAndroid;

// What a program built on the engine is told of its own life.
class Application : public Object {
public:
    // Null before `run`.
    static Application* current() { return singletonSlot<Application>(); }

    // Becomes the process's application and launches; the platform side then runs the director's frames.
    bool run() {
        singletonSlot<Application>() = this;
        return applicationDidFinishLaunching();
    }

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
