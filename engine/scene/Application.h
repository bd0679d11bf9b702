#pragma once

#include "engine/base/RefPtr.h"

namespace engine {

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
