#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Passes "a_position", "a_color" and "a_texCoord" on as `v_color` and `v_texCoord`.
extern const char* const kStandardVertexShader;

inline constexpr const char* kShaderTextured = "ShaderPositionTextureColor";
// Drops fragments whose alpha is at most the uniform kAlphaThresholdUniform.
inline constexpr const char* kShaderAlphaTest = "ShaderPositionTextureColorAlphaTest";
inline constexpr const char* kAlphaThresholdUniform = "u_alphaThreshold";

// The engine gives every program a default float precision, the attributes "a_position" (0), "a_color" (1) and
// "a_texCoord" (2), and the uniforms "u_mvp", "u_texture" and "u_mask". Colours are premultiplied. A program is built
// when it is first drawn with; a failure logs an error and draws nothing.
class ShaderProgram : public Object {
public:
    enum Attribute { kPosition, kColor, kTexCoord };

    // The name is for error messages.
    explicit ShaderProgram(std::string name) : m_name(std::move(name)) {}
    ShaderProgram(const ShaderProgram&) = delete;
    ~ShaderProgram() override;
    static ShaderProgram* create(std::string name, std::string vertexSource, std::string fragmentSource);

    const std::string& getName() const { return m_name; }
    void setSources(std::string vertexSource, std::string fragmentSource);

    // A value holds for the quads that are drawn after it is set. One that the program lacks is ignored.
    void setUniform(std::string_view name, float x) { store(name, 1, {x}); }
    void setUniform(std::string_view name, Point xy) { store(name, 2, {xy.x, xy.y}); }
    void setUniform(std::string_view name, float x, float y, float z, float w) { store(name, 4, {x, y, z, w}); }

    // Builds it unless that was tried before; false when it cannot be drawn with.
    bool prepare();
    // Makes it GL's current program; `toClip` becomes "u_mvp".
    void use(const AffineTransform& toClip);

private:
    struct Uniform {
        std::string name;
        int count;
        std::array<float, 4> values;
    };

    void store(std::string_view name, int count, std::array<float, 4> values);
    bool attach(unsigned kind, const std::string& source);
    bool build();
    void discard();

    std::string m_name, m_vertexSource, m_fragmentSource;
    std::vector<Uniform> m_uniforms;
    unsigned m_program = 0;
    int m_matrixLocation = -1;
    bool m_tried = false;
};

class ShaderCache : public Object {
public:
    static ShaderCache* shared() { return singleton<ShaderCache>(); }
    // The next `shared` makes a new cache, with the default shaders only.
    static void purge() { singletonSlot<ShaderCache>() = nullptr; }
    void init() { loadDefaultShaders(); }

    // Adds kShaderTextured and kShaderAlphaTest, or gives them their own sources back.
    void loadDefaultShaders();
    // Null for an unknown key; a node with a null program draws with the standard one.
    ShaderProgram* programForKey(const std::string& key) const;
    void addProgram(ShaderProgram* program, const std::string& key) { m_programs[key] = program; }
    // The program under that key, made when absent, with these sources.
    ShaderProgram* define(const std::string& key, std::string vertexSource, std::string fragmentSource);

private:
    std::unordered_map<std::string, RefPtr<ShaderProgram>> m_programs;
};

}  // namespace engine
