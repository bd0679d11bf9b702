#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace sp {

// A square painted by a program of its own, which gets the attribute "aVertex" and the uniforms "center", "resolution"
// and "time".
class ShaderNode : public engine::Node {
public:
    // Null, with a logged error, when a file is missing.
    static ShaderNode* shaderNodeWithVertex(const std::string& vertexFile, const std::string& fragmentFile);
    bool initWithVertex(const std::string& vertexFile, const std::string& fragmentFile);
    bool loadShaderVertex(const std::string& vertexFile, const std::string& fragmentFile);

    void onEnter() override;
    void update(float dt) override { m_time += dt; }
    void draw() override;

private:
    float m_time = 0;
};

}  // namespace sp
