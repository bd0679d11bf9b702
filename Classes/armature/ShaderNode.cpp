/*
 * Paints a square of fixed size straight through OpenGL with a program built from two source
 * files. Creation loads the files and builds the program; once the node is in the scene, scheduled
 * updates add up the time that draw hands to the program along with the node's position and the
 * square's size.
 */
#include "armature/ShaderNode.h"

#include <GLES2/gl2.h>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProgram.h"

namespace sp {
namespace {

constexpr float kSide = 128;
// Two triangles that share the diagonal from (0, 0) to (128, 128), as x and y pairs.
constexpr float kTriangles[] = {0, 0, kSide, 0, kSide, kSide, 0, 0, 0, kSide, kSide, kSide};
// The engine binds its attributes by its own names.
constexpr const char* kVertexPrelude = "#define aVertex a_position\n";

}  // namespace

ShaderNode* ShaderNode::shaderNodeWithVertex(const std::string& vertexFile, const std::string& fragmentFile) {
    auto* node = engine::construct<ShaderNode>();
    return node->initWithVertex(vertexFile, fragmentFile) ? node : nullptr;
}

bool ShaderNode::initWithVertex(const std::string& vertexFile, const std::string& fragmentFile) {
    setContentSize({kSide, kSide});
    setAnchorPoint({0.5f, 0.5f});
    return loadShaderVertex(vertexFile, fragmentFile);
}

// On a failed read the program set before stays in place. When both files are missing, the log
// names the vertex file.
bool ShaderNode::loadShaderVertex(const std::string& vertexFile, const std::string& fragmentFile) {
    auto vertex = engine::FileUtils::shared().getFileData(vertexFile);
    auto fragment = engine::FileUtils::shared().getFileData(fragmentFile);
    if (!vertex || !fragment) {
        engine::logError("cannot read the shader {}", vertex ? fragmentFile : vertexFile);
        return false;
    }
    setShaderProgram(engine::ShaderProgram::create(fragmentFile, kVertexPrelude + *vertex, *fragment));
    return true;
}

// A bone cleans its display up whenever it shows another.
void ShaderNode::onEnter() {
    engine::Node::onEnter();
    // m_time is not reset, so the animation goes on from where it stopped.
    scheduleUpdate();
}

void ShaderNode::draw() {
    engine::ShaderProgram* program = getShaderProgram();
    if (!program) return;
    program->setUniform("center", getPosition());
    program->setUniform("resolution", engine::Point(kSide, kSide));
    program->setUniform("time", m_time);
    engine::Renderer::shared().drawDirectly(materialWith(nullptr), [] {
        constexpr GLuint kAttribute = engine::ShaderProgram::kPosition;
        glEnableVertexAttribArray(kAttribute);
        glVertexAttribPointer(kAttribute, 2, GL_FLOAT, GL_FALSE, 0, kTriangles);
        // Twelve floats at two to a vertex make six vertices.
        glDrawArrays(GL_TRIANGLES, 0, std::size(kTriangles) / 2);
        glDisableVertexAttribArray(kAttribute);
    });
}

}  // namespace sp
