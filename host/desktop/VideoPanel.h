#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Label;
}

namespace host {

// Stands in for a video: a title card that reports its end after a moment. A ".txt" file gives the title and the line
// below it; any other file gives its name.
class VideoPanel : public engine::Node {
public:
    static VideoPanel* create(const std::string& path) { return engine::make<VideoPanel>(path); }
    bool init(const std::string& path);

private:
    void addLine(engine::Label* label, engine::Color3B color, float rise, float delay);
    void addEmbers();
    void end();
};

}  // namespace host
