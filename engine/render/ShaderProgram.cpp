/*
 * Compiles pairs of GLSL sources into GL programs, sends their uniforms before a draw, and keeps
 * shared programs under string keys. Sources and uniform values are merely stored when given:
 * prepare makes the single attempt to build, and use must follow a prepare that returned true. New
 * sources allow a new attempt, and the stored uniforms carry over to it. As use sends whatever is
 * stored when it runs, a changed value first flushes the quads that wait for this program.
 */
#include "engine/render/ShaderProgram.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

const char* const kStandardVertexShader = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_mvp;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_mvp * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

namespace {

// GLSL ES has no default float precision for fragment shaders, so build puts this before the
// fragment source. The #line keeps these lines out of the numbering in compile errors.
constexpr const char* kFragmentPrelude = R"(#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
#line 1
)";

constexpr const char* kTexturedFragments = R"(
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() { gl_FragColor = v_color * texture2D(u_texture, v_texCoord); })";

// Tests the texel's own alpha, before the vertex colour, so fading through that colour does not
// change what is cut.
constexpr const char* kAlphaTestFragments = R"(
uniform sampler2D u_texture;
uniform float u_alphaThreshold;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    if (texel.a <= u_alphaThreshold) discard;
    gl_FragColor = v_color * texel;
})";

constexpr int kLogSize = 1024;

}  // namespace

ShaderProgram::~ShaderProgram() { discard(); }

ShaderProgram* ShaderProgram::create(std::string name, std::string vertexSource, std::string fragmentSource) {
    auto* program = construct<ShaderProgram>(std::move(name));
    program->setSources(std::move(vertexSource), std::move(fragmentSource));
    return program;
}

void ShaderProgram::setSources(std::string vertexSource, std::string fragmentSource) {
    discard();
    m_tried = false;
    m_vertexSource = std::move(vertexSource);
    m_fragmentSource = std::move(fragmentSource);
}

void ShaderProgram::store(std::string_view name, int count, std::array<float, 4> values) {
    auto uniform = std::ranges::find(m_uniforms, name, &Uniform::name);
    // An equal value leaves before the flush, so setting it again does not split a batch.
    if (uniform != m_uniforms.end() && uniform->values == values) return;
    Renderer::shared().flushIfUsing(this);
    if (uniform == m_uniforms.end()) {
        m_uniforms.push_back({std::string(name), count, values});
    } else {
        uniform->values = values;
    }
}

bool ShaderProgram::prepare() {
    // A failed build leaves m_program at 0 and m_tried set, so later calls return false without
    // compiling or logging again.
    if (!std::exchange(m_tried, true) && !build()) discard();
    return m_program != 0;
}

void ShaderProgram::use(const AffineTransform& toClip) {
    glUseProgram(m_program);
    const auto& [a, b, c, d, tx, ty] = toClip;
    // GL reads this column by column: x becomes a * x + c * y + tx, and y becomes b * x + d * y +
    // ty.
    const float matrix[] = {a, b, 0, 0, c, d, 0, 0, 0, 0, 1, 0, tx, ty, 0, 1};
    glUniformMatrix4fv(m_matrixLocation, 1, GL_FALSE, matrix);
    for (const auto& [name, count, values] : m_uniforms) {
        auto send = count == 1 ? glUniform1fv : count == 2 ? glUniform2fv : glUniform4fv;
        send(glGetUniformLocation(m_program, name.c_str()), 1, values.data());
    }
}

bool ShaderProgram::attach(unsigned kind, const std::string& source) {
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) {
        glAttachShader(m_program, shader);
    } else {
        char log[kLogSize] = "";
        glGetShaderInfoLog(shader, kLogSize, nullptr, log);
        logError("shader {} does not compile: {}", m_name, log);
    }
    // An attached shader lives on until its program is deleted; one that failed goes now.
    glDeleteShader(shader);
    return compiled;
}

// On failure the half-built program stays in m_program for prepare to discard.
bool ShaderProgram::build() {
    m_program = glCreateProgram();
    if (!attach(GL_VERTEX_SHADER, m_vertexSource)) return false;
    if (!attach(GL_FRAGMENT_SHADER, kFragmentPrelude + m_fragmentSource)) return false;
    // The bindings take effect at the next link, so they have to come before glLinkProgram.
    glBindAttribLocation(m_program, kPosition, "a_position");
    glBindAttribLocation(m_program, kColor, "a_color");
    glBindAttribLocation(m_program, kTexCoord, "a_texCoord");
    glLinkProgram(m_program);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[kLogSize] = "";
        glGetProgramInfoLog(m_program, kLogSize, nullptr, log);
        logError("shader {} does not link: {}", m_name, log);
        return false;
    }
    m_matrixLocation = glGetUniformLocation(m_program, "u_mvp");
    // glUniform1i writes to the current program, hence glUseProgram first. The mask is read from
    // texture unit 1, while u_texture keeps its initial 0.
    glUseProgram(m_program);
    glUniform1i(glGetUniformLocation(m_program, "u_mask"), 1);
    return true;
}

void ShaderProgram::discard() {
    if (m_program) glDeleteProgram(std::exchange(m_program, 0));
}

void ShaderCache::loadDefaultShaders() {
    define(kShaderTextured, kStandardVertexShader, kTexturedFragments);
    define(kShaderAlphaTest, kStandardVertexShader, kAlphaTestFragments);
}

ShaderProgram* ShaderCache::programForKey(const std::string& key) const {
    auto found = m_programs.find(key);
    return found == m_programs.end() ? nullptr : found->second.get();
}

ShaderProgram* ShaderCache::define(const std::string& key, std::string vertexSource, std::string fragmentSource) {
    RefPtr<ShaderProgram>& program = m_programs[key];
    // A program already under the key stays the same object, so those who hold it draw with the
    // new sources after the next prepare.
    if (!program) program = construct<ShaderProgram>(key);
    program->setSources(std::move(vertexSource), std::move(fragmentSource));
    return program;
}

}  // namespace engine
