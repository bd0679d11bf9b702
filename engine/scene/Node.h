#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Array.h"
#include "engine/base/Scheduler.h"
#include "engine/render/Material.h"
#include "engine/scene/Camera.h"
#include "engine/script/ScriptHandler.h"

namespace engine {

class Action;
class ActionManager;

// An element of the scene graph. The y axis points up, and angles are degrees, clockwise.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    Node();
    Node(const Node&) = delete;
    ~Node() override;
    static Node* create() { return make<Node>(); }
    // Not virtual, so that a subclass may have an `init` with parameters of its own.
    bool init() { return true; }

    // Placement

    const Point& getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    virtual void setPosition(const Point& position) { place(m_position, position); }
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    void setPositionX(float x) { setPosition(x, m_position.y); }
    void setPositionY(float y) { setPosition(m_position.x, y); }

    const Size& getContentSize() const {
        if (m_layoutStale) refreshLayout();
        return m_contentSize;
    }
    virtual void setContentSize(const Size& size) { place(m_contentSize, size); }
    // A fraction of the content size: the point that lies at the position, and that the node turns and scales about.
    const Point& getAnchorPoint() const { return m_anchorPoint; }
    Point getAnchorPointInPoints() const;
    virtual void setAnchorPoint(const Point& anchor) { place(m_anchorPoint, anchor); }
    // When ignored, the position is that of the bottom left corner.
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchor; }
    void ignoreAnchorPointForPosition(bool ignore) { place(m_ignoreAnchor, ignore); }

    float getScale() const { return m_scale.x; }
    float getScaleX() const { return m_scale.x; }
    float getScaleY() const { return m_scale.y; }
    virtual void setScale(float scale) { reshape(m_scale, {scale, scale}); }
    virtual void setScaleX(float scale) { reshape(m_scale, {scale, m_scale.y}); }
    virtual void setScaleY(float scale) { reshape(m_scale, {m_scale.x, scale}); }

    float getRotation() const { return m_rotation.x; }
    float getRotationX() const { return m_rotation.x; }
    float getRotationY() const { return m_rotation.y; }
    virtual void setRotation(float degrees) { reshape(m_rotation, {degrees, degrees}); }
    // X turns the node's vertical edges, Y its horizontal ones.
    void setRotationX(float degrees) { reshape(m_rotation, {degrees, m_rotation.y}); }
    void setRotationY(float degrees) { reshape(m_rotation, {m_rotation.x, degrees}); }

    float getSkewX() const { return m_skew.x; }
    float getSkewY() const { return m_skew.y; }
    void setSkewX(float degrees) { reshape(m_skew, {degrees, m_skew.y}); }
    void setSkewY(float degrees) { reshape(m_skew, {m_skew.x, degrees}); }

    // Applied after the node's own transform, as a parent's would be.
    const std::optional<AffineTransform>& getAdditionalTransform() const { return m_additionalTransform; }
    void setAdditionalTransform(const AffineTransform& transform) { place(m_additionalTransform, {transform}); }
    // Changes how the node is drawn, not where it is touched.
    Vector3 getCameraEye() const { return m_cameraEye; }
    void setCameraEye(Vector3 eye) { m_cameraEye = eye; }

    virtual AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const { return nodeToParentTransform().inverted(); }
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }
    Point convertToWorldSpace(const Point& local) const { return nodeToWorldTransform().apply(local); }
    Point convertToNodeSpace(const Point& world) const { return worldToNodeTransform().apply(world); }
    // The same, with the local point measured from the anchor.
    Point convertToWorldSpaceAR(const Point& local) const;
    Point convertToNodeSpaceAR(const Point& world) const;
    // In the parent's space.
    virtual Rect boundingBox() const { return nodeToParentTransform().apply(Rect({}, getContentSize())); }
    Rect worldBoundingBox() const { return nodeToWorldTransform().apply(Rect({}, getContentSize())); }
    // What the node covers in the world: its own box, or for a node without a size what its visible children cover;
    // nothing when none of them has a size.
    std::optional<Rect> worldExtent() const;
    bool containsWorldPoint(const Point& world) const;

    // The tree

    Node* getParent() const { return m_parent; }
    // In drawing order once sorted. To remove children while walking them, walk `copyChildren`.
    const ArrayOf<Node>& getChildren() const { return m_children; }
    ArrayOf<Node> copyChildren() const;
    unsigned getChildrenCount() const { return m_children.size(); }
    Node* getChildByTag(int tag) const;

    // Null, or a node that has a parent, is refused with a logged error. An override hides the shorter forms unless its
    // class says `using Node::addChild`.
    virtual void addChild(Node* child, int zOrder, int tag);
    void addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->m_tag : kNoTag); }
    void addChild(Node* child) { addChild(child, child ? child->m_zOrder : 0); }
    // Without clean-up, timers and actions only pause, and go on when the node enters again.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true) { removeChild(getChildByTag(tag), cleanup); }
    virtual void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    // Whether `other` is this node or one that it draws: its children and theirs, and what a node draws beside its
    // children. Putting this node under `other` would make a cycle that drawing never leaves.
    bool draws(const Node* other) const;
    // What the node draws that is no child of it, such as a clipping node's stencil.
    virtual Node* drawnBesideChildren() const { return nullptr; }

    // Siblings are drawn by z order, then vertex z, then arrival; those of a negative z order behind their parent.
    int getZOrder() const { return m_zOrder; }
    // Counts as a new arrival.
    virtual void setZOrder(int zOrder);
    void reorderChild(Node* child, int zOrder);
    float getVertexZ() const { return m_vertexZ; }
    void setVertexZ(float z);
    std::uint64_t getOrderOfArrival() const { return m_arrival; }
    void setOrderOfArrival(std::uint64_t order);
    void sortAllChildren();

    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    // For finding the node and describing it, such as the member that a layout binds it to.
    const std::string& getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    Object* getUserObject() const { return m_userObject; }
    void setUserObject(Object* object) { m_userObject = object; }
    // A script's function that wants to hear of the node's life; which events it hears is up to the node's class.
    void registerScriptHandler(int handler) { m_scriptHandler.reset(handler); }
    void unregisterScriptHandler() { m_scriptHandler.reset(); }
    int getScriptHandler() const { return m_scriptHandler.id(); }

    // Life on stage; an override calls its base.

    bool isRunning() const { return m_running; }
    virtual void onEnter();
    // Follows once the whole tree that the node came with has entered.
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    // Ends the timers and actions of the node and its descendants.
    virtual void cleanup();

    // Timers, which wait while the node is off stage. The callback's target is this node.

    Scheduler* getScheduler() const { return m_scheduler ? m_scheduler.get() : Scheduler::main(); }
    // Ends the node's timers on the scheduler that it had.
    void setScheduler(Scheduler* scheduler);
    void schedule(Scheduler::Tick tick, float interval = 0, unsigned repeat = Scheduler::kForever, float delay = 0);
    void scheduleOnce(Scheduler::Tick tick, float delay);
    bool isScheduled(MethodId method) { return getScheduler()->isScheduled(this, method); }
    void unschedule(MethodId method) { getScheduler()->unschedule(this, method); }
    // Has `update` called every frame.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate() { getScheduler()->unscheduleUpdate(this); }
    void unscheduleAll() { getScheduler()->unscheduleAllForTarget(this); }
    virtual void update(float /*dt*/) {}
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // Actions, which also wait while the node is off stage; see engine/action/Actions.h.

    ActionManager* getActionManager() const;
    // Ends the node's actions on the manager that it had.
    void setActionManager(ActionManager* manager);
    Action* runAction(Action* action);
    Action* runAction(Action* action, int tag);
    void stopAction(Action* action);
    void stopActionByTag(int tag) { stopAction(getActionByTag(tag)); }
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    unsigned numberOfRunningActions() const;

    // Looks

    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible) { m_visible = visible; }
    // This node and all its ancestors are visible.
    bool isVisibleInTree() const;

    // The displayed value is the node's own times its parent's displayed one, where the parent cascades.
    const Color3B& getColor() const { return m_color; }
    const Color3B& getDisplayedColor() const { return m_displayedColor; }
    virtual void setColor(const Color3B& color);
    bool isCascadeColorEnabled() const { return m_cascadeColor; }
    void setCascadeColorEnabled(bool enabled);
    virtual void updateDisplayedColor(const Color3B& inherited);

    std::uint8_t getOpacity() const { return m_opacity; }
    std::uint8_t getDisplayedOpacity() const { return m_displayedOpacity; }
    virtual void setOpacity(std::uint8_t opacity);
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    void setCascadeOpacityEnabled(bool enabled);
    virtual void updateDisplayedOpacity(std::uint8_t inherited);

    // Null is the standard textured program.
    ShaderProgram* getShaderProgram() const { return m_program; }
    virtual void setShaderProgram(ShaderProgram* program);
    // By its key in the shader cache.
    void setShader(const std::string& key);
    const BlendFunc& getBlendFunc() const { return m_blend; }
    virtual void setBlendFunc(const BlendFunc& blend) { m_blend = blend; }

    // Drawing

    // Unless invisible, enters the node's space and runs `visitContents`.
    virtual void visit();
    // Lays out the node and its shown descendants as their next drawing would, without drawing them: for a tree built
    // ahead of the frame that shows it, so that its labels ask for their glyphs early.
    void refreshLayouts() const;
    // Draws the node alone, in its own space, through the Renderer.
    virtual void draw() {}

protected:
    // The children and the node itself, in order; an override can wrap them in clipping.
    virtual void visitContents();
    // Called when the displayed colour or opacity may have changed.
    virtual void updateColor() {}
    // The node's shader and blend function with that texture.
    Material materialWith(Texture* texture) const { return {texture, m_program, m_blend}; }

    // For a node whose size follows its content: has `updateLayout` called before it is next measured or drawn.
    void invalidateLayout() { m_layoutStale = m_transformStale = true; }
    virtual void updateLayout() {}

private:
    template <class T>
    void place(T& field, const T& value) {
        field = value;
        m_transformStale = true;
    }
    void reshape(Point& field, Point value) {
        place(field, value);
        m_shapeStale = true;
    }
    void refreshLayout() const;
    void refreshTransform() const;
    void inheritLooks();
    Color3B inheritedColor() const;
    std::uint8_t inheritedOpacity() const;

    Point m_position, m_anchorPoint, m_scale{1, 1}, m_rotation, m_skew;
    Size m_contentSize;
    mutable AffineTransform m_shape, m_transform;  // the shape is scale, skew and rotation alone
    std::optional<AffineTransform> m_additionalTransform;
    Vector3 m_cameraEye;
    mutable bool m_shapeStale = false, m_transformStale = false, m_layoutStale = false;
    bool m_ignoreAnchor = false, m_visible = true, m_unsorted = false, m_running = false, m_settled = false;
    bool m_cascadeColor = false, m_cascadeOpacity = false;
    Color3B m_color = kWhite, m_displayedColor = kWhite;
    std::uint8_t m_opacity = 255, m_displayedOpacity = 255;
    BlendFunc m_blend;
    RefPtr<ShaderProgram> m_program;

    Node* m_parent = nullptr;
    ArrayOf<Node> m_children;
    int m_zOrder = 0, m_tag = kNoTag;
    float m_vertexZ = 0;
    std::uint64_t m_arrival = 0;
    std::string m_name;
    RefPtr<Object> m_userObject;
    ScriptHandler m_scriptHandler;
    RefPtr<Scheduler> m_scheduler;
    RefPtr<ActionManager> m_actionManager;
    bool m_hasRunActions = false;  // spares most nodes the look-up
};

}  // namespace engine
