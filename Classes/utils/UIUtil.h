#pragma once

namespace engine {
class ShaderProgram;
}

class UIUtil {
public:
    // The program under that key in the shader cache, made when absent and rebuilt from these sources.
    static engine::ShaderProgram* shaderForKey(const char* key, const char* vertexSource, const char* fragmentSource);
};
