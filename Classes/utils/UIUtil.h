#pragma once

namespace engine {
class Node;
class ShaderProgram;
class TtfLabel;
}  // namespace engine

class UIUtil {
public:
    // The program under that key in the shader cache, made when absent and rebuilt from these sources.
    static engine::ShaderProgram* shaderForKey(const char* key, const char* vertexSource, const char* fragmentSource);
    // Copies the placement of `source` onto `target`: position, size, anchor, scale, rotation, visibility, depth,
    // skew and order of arrival. Nothing happens when either is missing.
    static void duplicate(engine::Node* target, const engine::Node* source);
    // The same, after the font, its size, the opacity, the colour, the dimensions and both alignments.
    static void duplicate(engine::TtfLabel* target, const engine::TtfLabel* source);
};
