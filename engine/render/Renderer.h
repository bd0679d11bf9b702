#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/Material.h"

namespace engine {

struct Image;

// Collects quads and sends those of one material to GL as one draw call. A quad joins a waiting call of its material
// across the later calls that it does not overlap, and one that starts a call goes before the waiting calls that it
// does not overlap, so that the picture is the same as if each quad went out in turn. A quad that would not show is
// left out.
class Renderer {
public:
    // What is drawn to: the window or a texture.
    struct Target {
        unsigned framebuffer = 0;
        Rect viewport{0, 0, 1, 1};  // pixels
        Size size{1, 1};            // the points that fill the viewport
        bool rasterises = false;    // when false, everything but the GL drawing is done
    };

    static Renderer& shared();

    // Drawing goes to the target, untransformed and unclipped, until the matching `popTarget`.
    void pushTarget(const Target& target);
    void popTarget();
    void clear(Color4F color);
    // The target's pixels from (x, y) at the bottom left, upright.
    Image readPixels(int width, int height, int x = 0, int y = 0);

    // From the space of the node being drawn to the world.
    const AffineTransform& getTransform() const { return m_state.transform; }
    void setTransform(const AffineTransform& transform) { m_state.transform = transform; }
    // Pixels of the target to a world point, along each axis.
    Point getPixelScale() const;

    // The quads are in the space of the node being drawn.
    void draw(const Material& material, std::span<const Quad> quads);
    void draw(const Material& material, const Quad& quad) { draw(material, {&quad, 1}); }
    // For a node that calls GL itself: draws what is waiting, sets the material and the node's matrix up, runs
    // `glCalls` (unless nothing is being rasterised) and counts one draw call. No vertex attribute is enabled.
    void drawDirectly(const Material& material, const std::function<void()>& glCalls);

    void flush();
    void flushIfUsing(const ShaderProgram* program);

    // In world points; nothing when the scissor is off. See ScissorScope.
    const std::optional<Rect>& getScissor() const { return m_state.scissor; }
    void setScissor(std::optional<Rect> rect);

    // Runs `drawContent` clipped to (or, inverted, around) what `drawStencil` covers. With a threshold below 1, only
    // texels of a greater alpha cover. May be nested.
    void clip(const std::function<void()>& drawStencil, float alphaThreshold, bool inverted,
              const std::function<void()>& drawContent);

    // Counts up for the life of the process.
    unsigned drawCallCount() const { return m_drawCalls; }

private:
    enum class StencilMode { kTest, kRaise, kLower, kReset };

    struct State {
        Target target;
        AffineTransform transform;
        std::optional<Rect> scissor;
        int stencilLevel = 0;  // pixels of this stencil value are drawn to
        StencilMode stencilMode = StencilMode::kTest;
        ShaderProgram* stencilProgram = nullptr;
    };

    // What quads cover, in the target's space.
    struct Box {
        static Box of(const Quad& quad) {
            const Point a = quad.topLeft.position, b = quad.bottomLeft.position, c = quad.topRight.position,
                        d = quad.bottomRight.position;
            return {std::min(std::min(a.x, b.x), std::min(c.x, d.x)), std::min(std::min(a.y, b.y), std::min(c.y, d.y)),
                    std::max(std::max(a.x, b.x), std::max(c.x, d.x)), std::max(std::max(a.y, b.y), std::max(c.y, d.y))};
        }
        // Areas that merely touch share no pixel.
        bool overlaps(const Box& other) const {
            return right > other.left && other.right > left && top > other.bottom && other.top > bottom;
        }
        void extend(const Box& other) {
            left = std::min(left, other.left);
            bottom = std::min(bottom, other.bottom);
            right = std::max(right, other.right);
            top = std::max(top, other.top);
        }

        float left, bottom, right, top;
    };

    // Quads of one material, in the target's space, and what they cover.
    struct Batch {
        void add(const Quad& quad, const Box& area);
        // Whether a quad drawn over that area would overlap one of these.
        bool covers(const Box& area) const;

        Material material;
        RefPtr<Object> held[3];  // what its quads need
        std::vector<Quad> quads;
        Box bounds{};
    };

    Renderer();
    void add(const Material& material, const Quad& quad);
    Batch& startBatch(const Material& material, std::size_t place);
    bool bind(const Material& material, const AffineTransform& toWorld);
    void applyTarget();
    void applyScissor();
    void applyStencil();
    void setStencil(int level, StencilMode mode);
    void coverTarget();

    State m_state;
    std::vector<State> m_outerStates;
    std::vector<Batch> m_batches;      // the spare ones keep their memory
    std::vector<std::size_t> m_order;  // of the waiting batches, as they will be drawn
    std::vector<std::uint16_t> m_indices;
    RefPtr<Texture> m_white;
    RefPtr<ShaderProgram> m_standardProgram, m_stencilProgram;
    unsigned m_drawCalls = 0;
};

// Enters a node's space for its own life.
class TransformScope {
public:
    explicit TransformScope(const AffineTransform& local) : m_outer(m_renderer.getTransform()) {
        m_renderer.setTransform(local.then(m_outer));
    }
    ~TransformScope() { m_renderer.setTransform(m_outer); }
    TransformScope(const TransformScope&) = delete;

private:
    Renderer& m_renderer = Renderer::shared();
    AffineTransform m_outer;
};

// For its own life, cuts drawing to a rectangle in world points, inside any scissor that is already in force.
class ScissorScope {
public:
    explicit ScissorScope(const Rect& world) : m_outer(Renderer::shared().getScissor()) {
        Renderer::shared().setScissor(m_outer ? m_outer->intersection(world) : world);
    }
    ~ScissorScope() { Renderer::shared().setScissor(m_outer); }
    ScissorScope(const ScissorScope&) = delete;

private:
    std::optional<Rect> m_outer;
};

}  // namespace engine
