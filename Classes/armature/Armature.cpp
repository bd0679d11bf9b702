/*
 * Builds a skeleton of bones from registered data, moves it and numbers its bones for drawing.
 * init fetches the data, then makes the animation, the root bone, the container and the other
 * bones. Each update moves the animation first and the bones after it, from the root down, and
 * sorts anew if a bone's index has changed. A nested armature hands that sorting to its parent, so
 * that all bones of the whole figure share one run of numbers.
 */
#include "armature/Armature.h"

#include "armature/AnimationData.h"
#include "armature/ArmatureData.h"
#include "armature/ArmatureDataManager.h"
#include "armature/BatchNode.h"
#include "armature/DisplayManager.h"
#include "armature/Tween.h"

namespace sp {
namespace {

// The number of slots for armatures, and also the distance between two neighbouring z orders.
constexpr int kInternalZOrders = 1000;
// The room between two slots: an armature with up to 50 bones stays clear of the next one's
// numbers.
constexpr float kZOrdersForBones = 50;

}  // namespace

using engine::AffineTransform;

// Never destroyed, as an armature may outlive the statics.
std::set<int>& Armature::m_sArmatureMap = *new std::set<int>;
// Where the search for a free slot goes on, common to all armatures.
int Armature::m_siMaxArmatureZorder = 0;

Armature::~Armature() {
    // Without the flag, an armature that never got a slot could free one that belongs to another.
    if (m_hasInternalZOrder) m_sArmatureMap.erase(m_internalZOrder);
}

bool Armature::init(const std::string& skeletonName, const std::string& name, RENDER_TYPE renderType, bool restoreScale,
                    _ArmatureFileInfo* fileInfo) {
    auto* registry = ArmatureDataManager::sharedArmatureDataManager();
    setName(name);
    m_skeletonName = skeletonName;
    m_renderType = renderType;
    m_restoreScale = restoreScale;
    // The animation refers back only weakly, so the two do not keep each other alive.
    m_animation = Animation::create(this);
    m_textures = registry->getTextureDatas(skeletonName);
    // Comes after setName, from which the root bone takes its name, and before any bone that may
    // hang on it.
    initRootBone();

    // Without a name the armature has just its root bone and no container of its own.
    if (!name.empty()) {
        m_fileInfo = fileInfo ? fileInfo : registry->getArmatureFileInfo(skeletonName);
        m_data = registry->getArmatureData(skeletonName, name);
        m_animation->setAnimationData(registry->getAnimationData(skeletonName, name));
        if (!m_fileInfo || !m_data || !m_animation->getAnimationData()) return false;

        // Set before createBones, as each new bone's tween copies the time step.
        m_animation->setAnimationInternal(m_fileInfo->timeStep);
        m_fileScale = m_fileInfo->fileScale;
        createContainer();
        createBones();
    }
    // Reached only when all data were found, so a failed init takes no slot.
    internalSort();
    return true;
}

void Armature::initRootBone() {
    m_rootBone = Bone::create(getName() + "_root_bone");
    m_rootBone->setArmature(this);
    m_rootBone->setRootBone(true);
    m_rootBone->setIgnoreMovementBoneData(true);
}

void Armature::createContainer() {
    const std::string& image = m_fileInfo->imagePath;
    if (m_renderType == BATCHNODE_VERTEXZ && !image.empty()) {
        // Comes from the manager by its image and is not added as a child, unlike the containers
        // below.
        m_container = BatchNodeManager::sharedBatchNodeManager()->getBatchNode(image);
        return;
    }
    if (m_renderType == BATCHNODE_ZORDER && !image.empty()) m_container = BatchNode::create(image);
    if (!m_container) m_container = engine::Node::create();
    addChild(m_container);
}

void Armature::createBones() {
    const MovementData* first = m_animation->getAnimationData()->getMovementByIndex(0);
    for (BoneData* data : m_data->getBoneDic()) {
        Bone* bone = createBone(data->name);
        const MovementBoneData* track = first ? first->getMovementBoneData(data->name) : nullptr;
        // Gives the bone the first pose of the first movement, before anything has been played.
        if (track && track->getFrameCount() > 0) bone->getTween()->getTweenData()->copy(track->getFrameData(0));
    }
}

void Armature::setArmatureData(ArmatureData* data) { m_data = data; }

TextureData* Armature::getTextureData(const std::string& name) const { return m_textures.at(name); }

Bone* Armature::createBone(const std::string& name) {
    // A parent may have been made already for the sake of its child, and the loop in createBones
    // then meets it again.
    if (Bone* existing = getBone(name)) return existing;
    BoneData* data = m_data ? m_data->getBoneData(name) : nullptr;
    if (!data) return nullptr;
    // The parent comes first, or addBone would not find it and would hang the bone on the root
    // instead.
    if (!data->parentName.empty()) createBone(data->parentName);

    Bone* bone = Bone::create(name);
    addBone(bone, data->parentName);
    bone->getTween()->setAnimationInternal(m_animation->getAnimationInternal());
    // Comes after addBone, so that the bone knows its armature by the time it gets its data.
    bone->setBoneData(data);
    return bone;
}

void Armature::addBone(Bone* bone, const std::string& parentName) {
    if (!bone || m_bones.contains(bone)) return;
    Bone* parent = parentName.empty() ? nullptr : getBone(parentName);
    (parent ? parent : m_rootBone.get())->addChildBone(bone);
    bone->setArmature(this);
    m_bonesByName.set(bone->getName(), bone);
    m_bones.add(bone);
}

void Armature::removeBone(Bone* bone, bool recursive) {
    if (!m_bones.contains(bone)) return;
    bone->removeFromParent(recursive);
    bone->setArmature(nullptr);
    m_bonesByName.remove(bone->getName());
    // Comes last, as the list's reference keeps the bone alive through the steps above.
    m_bones.remove(bone);
}

void Armature::setParentArmature(Armature* parent) {
    m_parentArmature = parent;
    // A nested armature shares its parent's container, except in the vertex-z mode, where it keeps
    // the one for its own image.
    if (parent && parent->m_container && m_renderType != BATCHNODE_VERTEXZ) m_container = parent->m_container;
}

void Armature::setAnimationScale(float scale) {
    m_animation->setAnimationScale(scale);
    for (Armature* nested : m_childArmatures) nested->setAnimationScale(scale);
}

void Armature::internalSort() {
    // With every slot taken the search below would never end, so the armature goes without one.
    if (m_sArmatureMap.size() >= kInternalZOrders) return;
    // Walks on to the next free slot and wraps at the end: if 999 is taken, the counter reaches
    // 1000 and goes on from 0.
    while (m_siMaxArmatureZorder >= kInternalZOrders || m_sArmatureMap.contains(m_siMaxArmatureZorder)) {
        m_siMaxArmatureZorder = m_siMaxArmatureZorder >= kInternalZOrders ? 0 : m_siMaxArmatureZorder + 1;
    }
    m_internalZOrder = m_siMaxArmatureZorder;
    m_hasInternalZOrder = true;
    m_sArmatureMap.insert(m_internalZOrder);
}

void Armature::setZOrder(int zOrder) {
    engine::Node::setZOrder(zOrder);
    if (m_container) m_container->setZOrder(zOrder);

    // Far beyond this the bones' numbers would overflow.
    constexpr int kLargest = 40'000;
    // A z order of 2 in slot 3 gives 2003, and -2 gives -2003; times 50 the root gets 100150 or
    // -100150. At the limit the product is about 2,000,050,000, which an int still holds.
    const float real = std::clamp(zOrder, -kLargest, kLargest) * float(kInternalZOrders) +
                       (zOrder >= 0 ? m_internalZOrder : -m_internalZOrder);
    m_rootBone->_setActualZorder(int(real * kZOrdersForBones));
    sortBones();
}

void Armature::sortBones() {
    int counter = 0;
    sortBoneHelper(m_rootBone->getActualZorder(), counter);
}

void Armature::sortBoneHelper(int base, int& counter) {
    // The numbers of the last sort break ties, so bones of equal z order keep their places.
    m_bones.sort([](Bone* a, Bone* b) {
        return std::pair(a->getZOrder(), a->getActualZorder()) < std::pair(b->getZOrder(), b->getActualZorder());
    });
    for (Bone* bone : m_bones) {
        // The nested bones take the place of the bone that carries them, on the same counter. If
        // the second of three bones carries an armature of two, the numbers are base, base + 1 and
        // base + 2 for the nested pair, and base + 3.
        if (Armature* nested = bone->getChildArmature()) {
            nested->sortBoneHelper(base, counter);
        } else {
            bone->_setActualZorder(base + counter++);
        }
    }
}

void Armature::update(float dt) {
    // An observer of the animation's events may release the armature in the middle of the update.
    const engine::RefPtr<Armature> held = this;
    m_animation->update(dt);
    m_rootBone->update(dt);
    // Clears the flag as it reads it, so several changes cost one sort.
    if (!std::exchange(m_bonesIndexChanged, false)) return;
    if (m_parentArmature) {
        // The numbers of nested bones depend on the parent's counter, so only the outermost
        // armature sorts.
        m_parentArmature->setBonesIndexChanged(true);
    } else {
        sortBones();
    }
}

void Armature::onEnter() {
    engine::Node::onEnter();
    // Ties the updates to the time on stage; onExit ends them.
    scheduleUpdate();
}

void Armature::onExit() {
    engine::Node::onExit();
    unscheduleUpdate();
}

void Armature::setVisible(bool visible) {
    engine::Node::setVisible(visible);
    for (Bone* bone : m_bones) bone->getDisplayManager()->setVisible(visible);
}

void Armature::updateDisplayedColor(const engine::Color3B& inherited) {
    engine::Node::updateDisplayedColor(inherited);
    for (Bone* bone : m_bones) bone->setColor(getDisplayedColor());
    for (Armature* nested : m_childArmatures) nested->setColor(getDisplayedColor());
}

void Armature::updateDisplayedOpacity(std::uint8_t inherited) {
    engine::Node::updateDisplayedOpacity(inherited);
    for (Bone* bone : m_bones) bone->setOpacity(getDisplayedOpacity());
    for (Armature* nested : m_childArmatures) nested->setOpacity(getDisplayedOpacity());
}

engine::Rect Armature::getBoundingBox() const {
    // Empty until the first box, because starting from a zero rectangle would draw the origin in:
    // a box of 20 x 20 at (100, 100) would grow to 120 x 120 at (0, 0).
    std::optional<engine::Rect> all;
    for (Bone* bone : m_bones) {
        const DisplayManager* displays = bone->getDisplayManager();
        // A bone that shows nothing adds no box.
        if (!displays->getDisplayRenderNode() && !bone->getChildArmature()) continue;
        const engine::Rect box = displays->getBoundingBox();
        all = all ? all->unionWith(box) : box;
    }
    return all.value_or(engine::Rect());
}

AffineTransform Armature::nodeToParentTransform() const {
    const AffineTransform transform = engine::Node::nodeToParentTransform();
    // Only the outermost armature undoes the scale of the file; a nested one would otherwise apply
    // it a second time.
    if (m_fileScale == 1 || !m_restoreScale || m_parentArmature) return transform;
    // Grows about the anchor.
    const float scale = 1 / m_fileScale;
    // With a file scale of 0.5 the scale is 2, and an anchor at 10 gives an offset of -10: the
    // point 10 goes to 2 * 10 - 10 and stays where it was.
    const engine::Point offset = getAnchorPointInPoints() * (1 - scale);
    return AffineTransform{scale, 0, 0, scale, offset.x, offset.y}.then(transform);
}

AffineTransform Armature::nodeToWorldTransform() const {
    // Not by way of the world, which a scale of 0 above would flatten.
    if (m_container && m_container->getParent() == this) return m_container->parentToNodeTransform();
    const AffineTransform toWorld = engine::Node::nodeToWorldTransform();
    // An outermost armature with a container gets a transform into the container's space; a nested
    // one keeps the transform to the world.
    return m_container && !m_parentArmature ? toWorld.then(m_container->worldToNodeTransform()) : toWorld;
}

}  // namespace sp
