#pragma once

#include <string>

#include "armature/FrameData.h"
#include "engine/base/Array.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

namespace sp {

class Armature;
class BoneData;
class DisplayData;
class DisplayManager;
class Tween;

// One joint of an armature. Its pose is that of the playing track plus the offsets that code has set.
class Bone : public engine::Object {
public:
    static Bone* create() { return engine::make<Bone>(); }
    static Bone* create(const std::string& name) { return engine::make<Bone>(name); }
    bool init() { return init(""); }
    bool init(const std::string& name);

    const std::string& getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    BoneData* getBoneData() const { return m_boneData; }
    // Also takes its name, z order and displays.
    void setBoneData(BoneData* data);
    Armature* getArmature() const { return m_armature; }
    void setArmature(Armature* armature);
    // The nested armature that the bone shows, if any.
    Armature* getChildArmature() const { return m_childArmature; }
    void setChildArmature(Armature* armature);
    Tween* getTween() const { return m_tween; }
    void setTween(Tween* tween);
    DisplayManager* getDisplayManager() const { return m_displayManager; }
    void setDisplayManager(DisplayManager* manager);
    bool isRootBone() const { return m_isRoot; }
    void setRootBone(bool isRoot) { m_isRoot = isRoot; }
    // When set, the bone keeps its display through movements that have no track for it.
    bool getIgnoreMovementBoneData() const { return m_ignoresMovement; }
    void setIgnoreMovementBoneData(bool ignore) { m_ignoresMovement = ignore; }

    // The tree. Children inherit position and rotation, but not scale.

    Bone* getParentBone() const { return m_parent; }
    // Refuses a parent that is this bone or lies below it, so that the bones stay a tree.
    void setParentBone(Bone* parent);
    // Whether `bone` is this one or lies above it.
    bool isAtOrBelow(const Bone* bone) const;
    engine::Array* getChildren() const { return m_children; }
    void addChildBone(Bone* bone);
    void removeChildBone(Bone* bone, bool recursive);
    void removeFromParent(bool recursive);

    // Offsets, which are added to the track's values: a scale of 0 changes nothing.

    engine::Point getPosition() const { return {m_user.x, m_user.y}; }
    float getPositionX() const { return m_user.x; }
    float getPositionY() const { return m_user.y; }
    void setPosition(float x, float y) { m_user.x = x, m_user.y = y; }
    void setPositionX(float x) { m_user.x = x; }
    void setPositionY(float y) { m_user.y = y; }
    // Set in degrees, read in radians.
    float getRotation() const { return m_user.skewX; }
    void setRotation(float degrees);
    float getScaleX() const { return m_user.scaleX; }
    float getScaleY() const { return m_user.scaleY; }
    void setScale(float scale) { m_user.scaleX = m_user.scaleY = scale; }
    void setScaleX(float scale) { m_user.scaleX = scale; }
    void setScaleY(float scale) { m_user.scaleY = scale; }

    // A tint, which multiplies the track's.

    engine::Color4B getColor() const;
    void setColor(const engine::Color4B& color);
    void setColor(const engine::Color3B& color);
    void setOpacity(std::uint8_t opacity);
    bool isColorDirty() const { return m_tweenColorDirty || m_userColorDirty; }
    // Has the display tinted anew in the next update.
    void setColorDirty(bool dirty) { m_tweenColorDirty = dirty; }

    // Displays

    void addDisplay(DisplayData* data, int index);
    // The bone shows that node in place of its display `index`.
    void replaceDisplayAt(engine::Node* node, int index);
    // With `force`, the track no longer chooses the display.
    void changeDisplayByIndex(int index, bool force);

    // Drawing order

    int getZOrder() const { return m_zOrder; }
    void setZOrder(int zOrder);
    // The place that the armature's sort gave it.
    int getActualZorder() const { return m_actualZOrder; }
    void _setActualZorder(int zOrder);

    void update(float dt);
    // Track and offsets together, relative to the parent bone.
    FrameData* getCombinedData() { return &m_combined; }
    // To the space of the node that holds the displays.
    const engine::AffineTransform& getTransform() const { return m_transform; }

private:
    void updateTransform();
    void updateColor();

    std::string m_name;
    engine::RefPtr<BoneData> m_boneData;
    engine::WeakRef<Armature> m_armature;
    engine::RefPtr<Armature> m_childArmature;
    engine::RefPtr<Tween> m_tween;
    engine::RefPtr<DisplayManager> m_displayManager;
    engine::WeakRef<Bone> m_parent;
    engine::ArrayOf<Bone> m_children;

    FrameData m_user, m_combined;
    engine::AffineTransform m_transform, m_childTransform;
    int m_zOrder = 0, m_actualZOrder = 0;
    bool m_isRoot = false, m_ignoresMovement = false;
    bool m_tweenColorDirty = false, m_userColorDirty = false;
};

}  // namespace sp
