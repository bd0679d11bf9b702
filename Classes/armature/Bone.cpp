/*
 * Computes a bone's pose, colour and display for each update and passes the update on to its
 * children and nested armature. The pose is the sum of what the tween yields and what the user has
 * set on the bone. A parent has to be updated before its children, because they build on its
 * transform. Links between bones are made and cut in pairs, the child list on one side and the
 * parent pointer on the other.
 */
#include "armature/Bone.h"

#include "armature/Armature.h"
#include "armature/ArmatureData.h"
#include "armature/DisplayManager.h"
#include "armature/Tween.h"

namespace sp {

using engine::RefPtr;

bool Bone::init(const std::string& name) {
    m_name = name;
    // The user's values are added to the tween's, so the neutral scale is 0 and not 1: a tween
    // scale of 1.5 stays 1.5.
    setScale(0);
    m_tween = Tween::create(this);
    m_displayManager = DisplayManager::create(this);
    return true;
}

void Bone::setBoneData(BoneData* data) {
    m_boneData = data;
    // Null drops the data but leaves the name, z order and displays as they were.
    if (!data) return;
    m_name = data->name;
    m_zOrder = data->zOrder;
    m_displayManager->initDisplayList(data);
}

void Bone::setArmature(Armature* armature) { m_armature = armature; }
void Bone::setTween(Tween* tween) { m_tween = tween; }
void Bone::setDisplayManager(DisplayManager* manager) { m_displayManager = manager; }

void Bone::setChildArmature(Armature* armature) {
    if (armature == m_childArmature) return;
    // The local reference keeps the old armature alive while it is hidden and detached below.
    if (RefPtr<Armature> previous = std::exchange(m_childArmature, armature)) {
        previous->getRootBone()->getDisplayManager()->setVisible(false);
        previous->setVisible(false);
        previous->setParentArmature(nullptr);
        // Not recursive, so the old armature's bones stay below its root and it can be used again.
        if (m_armature) m_armature->removeBone(previous->getRootBone(), false);
    }
    if (!m_armature) return;
    m_armature->setBonesIndexChanged(true);
    if (!armature) return;

    armature->getRootBone()->getDisplayManager()->setVisible(true);
    armature->setVisible(m_displayManager->isVisible());
    armature->setParentArmature(m_armature);
    // Hangs the nested root below this bone, by name, so that it follows the bone's transform.
    m_armature->addBone(armature->getRootBone(), m_name);
}

bool Bone::isAtOrBelow(const Bone* bone) const {
    for (const Bone* at = this; at; at = at->m_parent) {
        if (at == bone) return true;
    }
    return false;
}

void Bone::setParentBone(Bone* parent) {
    // A cycle would make the upward walk in isAtOrBelow endless.
    if (parent && parent->isAtOrBelow(this)) return;
    m_parent = parent;
}

// The bone itself or one above it would make a cycle.
void Bone::addChildBone(Bone* bone) {
    if (!bone || m_children.contains(bone) || isAtOrBelow(bone)) return;
    m_children.add(bone);
    bone->setParentBone(this);
}

void Bone::removeChildBone(Bone* bone, bool recursive) {
    if (!m_children.contains(bone)) return;
    while (recursive && !bone->m_children.empty()) bone->removeChildBone(bone->m_children.back(), true);
    bone->setParentBone(nullptr);
    bone->m_displayManager->setDisplayRenderNode(nullptr);
    // Last, because the list may hold the final reference to the bone.
    m_children.remove(bone);
}

void Bone::removeFromParent(bool recursive) {
    if (m_parent) m_parent->removeChildBone(this, recursive);
}

void Bone::setRotation(float degrees) {
    // Equal and opposite skews make a rotation: with no tween, 90 degrees turn the x axis (1, 0)
    // to (0, -1) in updateTransform.
    m_user.skewX = degrees * kRadiansPerDegree;
    m_user.skewY = -m_user.skewX;
}

engine::Color4B Bone::getColor() const {
    return {std::uint8_t(m_user.red), std::uint8_t(m_user.green), std::uint8_t(m_user.blue),
            std::uint8_t(m_user.alpha)};
}

void Bone::setColor(const engine::Color4B& color) {
    setColor(color.rgb());
    setOpacity(color.a);
}

void Bone::setColor(const engine::Color3B& color) {
    m_user.red = color.r;
    m_user.green = color.g;
    m_user.blue = color.b;
    m_userColorDirty = true;
}

void Bone::setOpacity(std::uint8_t opacity) {
    m_user.alpha = opacity;
    m_userColorDirty = true;
}

void Bone::addDisplay(DisplayData* data, int index) { m_displayManager->addDisplay(data, index); }
void Bone::replaceDisplayAt(engine::Node* node, int index) { m_displayManager->replaceDisplayAt(node, index); }
void Bone::changeDisplayByIndex(int index, bool force) { m_displayManager->changeDisplayByIndex(index, force); }

void Bone::setZOrder(int zOrder) {
    // Only a real change asks the armature to sort its bones again.
    if (std::exchange(m_zOrder, zOrder) != zOrder && m_armature) m_armature->setBonesIndexChanged(true);
}

void Bone::_setActualZorder(int zOrder) {
    m_actualZOrder = zOrder;
    m_displayManager->updateDrawingOrder();
}

void Bone::update(float dt) {
    if (!m_armature) return;
    // The tween goes first, since the transform and the colour are worked out from its data; the
    // display then uses the results.
    m_tween->update(dt);
    updateTransform();
    if (isColorDirty()) updateColor();
    m_displayManager->updateDisplay();

    // A nested armature's root is updated by its own armature.
    for (RefPtr<Bone> child : m_children) {
        if (!child->isRootBone()) child->update(dt);
    }
    if (RefPtr<Armature> nested = m_childArmature) nested->update(dt);
    m_tweenColorDirty = false;
}

void Bone::updateTransform() {
    const FrameData& tween = *m_tween->getTweenData();
    for (float Node::*value : {&Node::x, &Node::y, &Node::skewX, &Node::skewY, &Node::scaleX, &Node::scaleY}) {
        m_combined.*value = m_user.*value + tween.*value;
    }
    // The pivot comes from the tween alone; the user's is not added.
    m_combined.pivotX = tween.pivotX;
    m_combined.pivotY = tween.pivotY;

    const FrameData& pose = m_combined;
    // Leaves the scale out, as this is what children build on: a bone with scaleX 2 stretches its
    // own display, but a child at x 10 stays at 10.
    m_childTransform = {
        std::cos(pose.skewY), std::sin(pose.skewY), std::sin(pose.skewX), std::cos(pose.skewX), pose.x, pose.y};
    if (const Bone* parent = m_parent) {
        // The bone's own transform applies first, then the parent's. Below a root bone the
        // armature's transform takes the place of the root's own.
        m_childTransform =
            m_childTransform.then(parent->m_isRoot ? m_armature->nodeToWorldTransform() : parent->m_childTransform);
    }
    m_transform = engine::AffineTransform{.a = pose.scaleX, .d = pose.scaleY}.then(m_childTransform);
}

void Bone::updateColor() {
    const FrameData& tween = *m_tween->getTweenData();
    for (std::int16_t Node::*channel : {&Node::alpha, &Node::red, &Node::green, &Node::blue}) {
        // The user's channel is a fraction of 255: 128 on a tween value of 200 gives 100.39, cut
        // to 100, and 255 leaves the tween's value as it is.
        m_combined.*channel = int(m_user.*channel / 255.f * tween.*channel);
    }
}

}  // namespace sp
