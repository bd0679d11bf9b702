/*
 * Gathers quads into batches by material and sends them to GL in few draw calls. Quads are
 * transformed as they are queued, while the target, scissor and stencil belong to GL's state, so a
 * change to one of those flushes the waiting batches first. A quad may join an earlier batch only
 * if it overlaps nothing queued in between, which keeps the picture the same. Targets nest by
 * saving the whole state, and clips nest by counting levels in the stencil buffer.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// As many as 16-bit indices reach.
constexpr std::size_t kMaxQuads = 16384;
// How many waiting calls a quad looks back across for one of its material.
constexpr std::size_t kLookBack = 16;
// A call of more quads than this counts as covering all of its bounds, to keep the search short.
constexpr std::size_t kQuadsLookedAt = 16;

// Needs at least one quad. The vertices lie end to end in the vector, so the first one's fields
// and the size of a vertex are enough to find the rest.
void drawQuads(const std::vector<Quad>& quads, const std::uint16_t* indices) {
    const Vertex& first = quads.front().topLeft;
    glVertexAttribPointer(ShaderProgram::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
    glVertexAttribPointer(ShaderProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.color);
    glVertexAttribPointer(ShaderProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.texCoord);
    const auto attributes = {ShaderProgram::kPosition, ShaderProgram::kColor, ShaderProgram::kTexCoord};
    for (GLuint attribute : attributes) glEnableVertexAttribArray(attribute);
    glDrawElements(GL_TRIANGLES, quads.size() * 6, GL_UNSIGNED_SHORT, indices);
    for (GLuint attribute : attributes) glDisableVertexAttribArray(attribute);
}

}  // namespace

// The bounds of a batch may span gaps between its quads, so a short batch is looked at quad by
// quad. A needless true only costs a draw call; a wrong false would let quads be drawn out of
// order.
bool Renderer::Batch::covers(const Box& area) const {
    if (!bounds.overlaps(area)) return false;
    if (quads.size() > kQuadsLookedAt) return true;
    return std::ranges::any_of(quads, [&area](const Quad& quad) { return Box::of(quad).overlaps(area); });
}

// Never deleted, so no destructor makes GL calls at exit, when the context may be gone.
Renderer& Renderer::shared() {
    static auto& renderer = *new Renderer;
    return renderer;
}

Renderer::Renderer()
    : m_white(Texture::create(Image(1, 1, {255, 255, 255, 255}), PixelFormat::kRGBA8888)),
      m_standardProgram(ShaderCache::shared()->programForKey(kShaderTextured)),
      m_stencilProgram(ShaderCache::shared()->programForKey(kShaderAlphaTest)) {
    // Quad 1 gets 4, 5, 6, 6, 5, 7. The last quad ends at 16384 * 4 - 1 = 65535, the largest
    // 16-bit index.
    for (std::size_t quad = 0; quad < kMaxQuads; ++quad) {
        for (int corner : {0, 1, 2, 2, 1, 3}) m_indices.push_back(quad * 4 + corner);
    }
}

// The waiting quads belong to the old target, so they go out before the switch. The new state
// starts from its defaults, and the outer transform, scissor and clip do not carry over.
void Renderer::pushTarget(const Target& target) {
    flush();
    m_outerStates.push_back(std::exchange(m_state, {}));
    m_state.target = target;
    applyTarget();
}

// Needs a matching pushTarget, as the outer state is taken from the back of the list.
void Renderer::popTarget() {
    flush();
    if (m_state.target.rasterises) {
        if (GLenum error = glGetError()) logError("GL error {:#x}", error);
    }
    m_state = m_outerStates.back();
    m_outerStates.pop_back();
    applyTarget();
}

// Besides the framebuffer this restores the scissor and stencil, as the target left behind may
// have set its own.
void Renderer::applyTarget() {
    const Target& target = m_state.target;
    if (!target.rasterises) return;
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(target.viewport.minX(), target.viewport.minY(), target.viewport.size.width, target.viewport.size.height);
    glEnable(GL_BLEND);
    applyScissor();
    applyStencil();
}

void Renderer::clear(Color4F color) {
    flush();
    if (!m_state.target.rasterises) return;
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// GL gives the bottom row first and an Image holds the top row first, hence the flip. `y` counts
// from the bottom.
Image Renderer::readPixels(int width, int height, int x, int y) {
    flush();
    Image image(width, height);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    image.flipVertically();
    return image;
}

// Pixels per unit of the target: a viewport 1920 wide on a target 960 wide gives 2.
Point Renderer::getPixelScale() const {
    const Target& target = m_state.target;
    return {target.viewport.size.width / target.size.width, target.viewport.size.height / target.size.height};
}

void Renderer::draw(const Material& material, std::span<const Quad> quads) {
    Material wanted = material;
    // Naming the standard program lets null and explicit uses of it compare equal and share a
    // batch.
    if (!wanted.program) wanted.program = m_standardProgram;
    for (const Quad& quad : quads) {
        Quad placed = quad;
        placed.transform(m_state.transform);
        // Joining the latest batch cannot change the order, so the common case skips the search.
        Batch* latest = m_order.empty() ? nullptr : &m_batches[m_order.back()];
        if (latest && latest->material == wanted && latest->quads.size() < kMaxQuads) {
            latest->add(placed, Box::of(placed));
        } else {
            add(wanted, placed);
        }
    }
}

void Renderer::add(const Material& material, const Quad& quad) {
    const Box bounds = Box::of(quad);
    const Rect& visible = m_state.scissor ? *m_state.scissor : Rect({}, m_state.target.size);
    // Nothing of a quad wholly outside the target, or the scissor, would show.
    if (!bounds.overlaps({visible.minX(), visible.minY(), visible.maxX(), visible.maxY()})) return;
    // Back from the latest call, while what lies between does not overlap the quad. A call of its own goes in just
    // after the latest one that it overlaps, so that later quads of the calls after that may still join them.
    const std::size_t waiting = m_order.size(), reach = waiting > kLookBack ? waiting - kLookBack : 0;
    // Stays if nothing looked at overlaps. With 20 calls waiting the search covers 19 down to 4;
    // an overlap with call 9 makes the place 10, and none at all makes it 4.
    std::size_t place = reach;
    for (std::size_t index = waiting; index > reach; --index) {
        Batch& batch = m_batches[m_order[index - 1]];
        // Tested before the overlap, since a quad added to a batch is drawn after those already in
        // it.
        if (batch.material == material && batch.quads.size() < kMaxQuads) return batch.add(quad, bounds);
        if (batch.covers(bounds)) {
            place = index;
            break;
        }
    }
    startBatch(material, place).add(quad, bounds);
}

// The first quad replaces the bounds, which in a reused batch are left from before the last flush.
void Renderer::Batch::add(const Quad& quad, const Box& area) {
    if (quads.empty()) {
        bounds = area;
    } else {
        bounds.extend(area);
    }
    quads.push_back(quad);
}

Renderer::Batch& Renderer::startBatch(const Material& material, std::size_t place) {
    // The waiting calls take the first of the batches, in any order; the next is spare.
    const std::size_t spare = m_order.size();
    if (spare == m_batches.size()) m_batches.emplace_back();
    m_order.insert(m_order.begin() + place, spare);
    Batch& batch = m_batches[spare];
    batch.material = material;
    // The material's pointers are raw, so these hold on to what they point at until the batch is
    // drawn.
    batch.held[0] = material.texture;
    batch.held[1] = material.mask;
    batch.held[2] = material.program;
    return batch;
}

// The flush keeps the calls in order. Here the transform goes to the shader, as the vertices are
// not known to the renderer; flush passes none, as its quads were transformed when queued.
void Renderer::drawDirectly(const Material& material, const std::function<void()>& glCalls) {
    flush();
    ++m_drawCalls;
    if (bind(material, m_state.transform)) glCalls();
}

void Renderer::flush() {
    for (std::size_t index : m_order) {
        Batch& batch = m_batches[index];
        ++m_drawCalls;
        if (bind(batch.material, {})) drawQuads(batch.quads, m_indices.data());
        batch.quads.clear();
        for (auto& held : batch.held) held.reset();
    }
    m_order.clear();
}

// A batch keeps only a pointer to its program, so a program changed while quads wait would draw
// them with its new values.
void Renderer::flushIfUsing(const ShaderProgram* program) {
    for (std::size_t index : m_order) {
        if (m_batches[index].material.program == program) return flush();
    }
}

// Returns false when nothing may be drawn: with no target pushed, a program that fails to prepare,
// or a target without pixels.
bool Renderer::bind(const Material& material, const AffineTransform& toWorld) {
    ShaderProgram* program = m_state.stencilProgram ? m_state.stencilProgram : material.program;
    if (!program) program = m_standardProgram;
    // A program is built even for a frame without pixels, so that its errors always show.
    if (m_outerStates.empty() || !program->prepare() || !m_state.target.rasterises) return false;

    Size size = m_state.target.size;
    // Maps the target's units to GL's range of -1 to 1: at a width of 960, x = 480 becomes 480 * 2
    // / 960 - 1 = 0.
    program->use(toWorld.then({2 / size.width, 0, 0, 2 / size.height, -1, -1}));
    // The mask's unit comes first, so that unit 0 is left active.
    glActiveTexture(GL_TEXTURE1);
    (material.mask ? material.mask : m_white.get())->bind();
    glActiveTexture(GL_TEXTURE0);
    (material.texture ? material.texture : m_white.get())->bind(material.repeat);
    glBlendFunc(static_cast<GLenum>(material.blend.src), static_cast<GLenum>(material.blend.dst));
    return true;
}

void Renderer::setScissor(std::optional<Rect> rect) {
    flush();
    m_state.scissor = rect;
    applyScissor();
}

void Renderer::applyScissor() {
    if (!m_state.target.rasterises) return;
    if (!m_state.scissor) return glDisable(GL_SCISSOR_TEST);

    Rect visible = m_state.scissor->intersection({{}, m_state.target.size});
    Point scale = getPixelScale(), origin = m_state.target.viewport.origin;
    // Edges are rounded rather than sizes, so neighbours meet without a gap: at a scale of 1.5,
    // rectangles from 0 to 5 and from 5 to 10 both put the shared edge at pixel 8.
    long left = std::lround(visible.minX() * scale.x), right = std::lround(visible.maxX() * scale.x);
    long bottom = std::lround(visible.minY() * scale.y), top = std::lround(visible.maxY() * scale.y);
    glEnable(GL_SCISSOR_TEST);
    glScissor(origin.x + left, origin.y + bottom, std::max(0L, right - left), std::max(0L, top - bottom));
}

// From level 0, the shape raises its pixels to 1, the content is drawn where the stencil is 1, and
// the reset brings them back to 0. A clip inside the content starts at 1 and raises to 2 only
// where the outer one already shows. Inverted, the whole target is raised first and the shape then
// lowers its pixels again. A pixel once raised no longer equals the level, so overlapping quads
// count once.
void Renderer::clip(const std::function<void()>& drawStencil, float alphaThreshold, bool inverted,
                    const std::function<void()>& drawContent) {
    int level = m_state.stencilLevel;
    setStencil(level, StencilMode::kRaise);
    if (inverted) {
        coverTarget();
        setStencil(level + 1, StencilMode::kLower);
    }
    if (alphaThreshold < 1) {
        m_stencilProgram->setUniform(kAlphaThresholdUniform, alphaThreshold);
        m_state.stencilProgram = m_stencilProgram;
    }
    drawStencil();

    // This flushes the shape's quads, which must happen before the stencil program is dropped, as
    // bind reads it only when they are drawn.
    setStencil(level + 1, StencilMode::kTest);
    m_state.stencilProgram = nullptr;
    drawContent();

    setStencil(level, StencilMode::kReset);
    coverTarget();
    setStencil(level, StencilMode::kTest);
}

void Renderer::setStencil(int level, StencilMode mode) {
    flush();
    m_state.stencilLevel = level;
    m_state.stencilMode = mode;
    applyStencil();
}

void Renderer::applyStencil() {
    if (!m_state.target.rasterises) return;
    StencilMode mode = m_state.stencilMode;
    bool paints = mode == StencilMode::kTest;
    // While the stencil is being marked or reset, no colour is written.
    glColorMask(paints, paints, paints, paints);
    if (paints && m_state.stencilLevel == 0) return glDisable(GL_STENCIL_TEST);

    // Indexed by the mode's value, so the order must follow that of StencilMode.
    static constexpr GLenum kOperations[] = {GL_KEEP, GL_INCR, GL_DECR, GL_REPLACE};
    glEnable(GL_STENCIL_TEST);
    // GL_LESS passes where the level is below the stored value, so a reset writes the level over
    // everything raised above it.
    glStencilFunc(mode == StencilMode::kReset ? GL_LESS : GL_EQUAL, m_state.stencilLevel, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, kOperations[static_cast<int>(mode)]);
}

void Renderer::coverTarget() {
    Quad quad;
    quad.setRect({{}, m_state.target.size});
    // The transform is set aside so that the quad fills the target exactly. It can be put back at
    // once, as draw applies it while queuing.
    AffineTransform transform = std::exchange(m_state.transform, {});
    draw({}, quad);
    m_state.transform = transform;
}

}  // namespace engine
