#pragma once

#include <set>
#include <string>

#include "armature/Animation.h"
#include "armature/Bone.h"
#include "armature/RenderType.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/Node.h"

namespace sp {

class ArmatureData;
class TextureData;
class _ArmatureFileInfo;

// Shows one armature of a loaded skeleton, and plays its animation while it is on stage. Its name is the armature's.
class Armature : public engine::Node {
public:
    // Null when the ArmatureDataManager holds no such armature. `restoreScale` undoes the scale of the export.
    static Armature* create(const std::string& skeletonName, const std::string& name,
                            RENDER_TYPE renderType = BATCHNODE_ZORDER, bool restoreScale = true,
                            _ArmatureFileInfo* fileInfo = nullptr) {
        return engine::make<Armature>(skeletonName, name, renderType, restoreScale, fileInfo);
    }
    bool init(const std::string& skeletonName, const std::string& name, RENDER_TYPE renderType = BATCHNODE_ZORDER,
              bool restoreScale = true, _ArmatureFileInfo* fileInfo = nullptr);
    // An empty armature, with its animation and root bone, as a script's `new` makes it.
    bool init() { return init("", ""); }
    ~Armature() override;

    Animation* getAnimation() const { return m_animation; }
    void setAnimation(Animation* animation) { m_animation = animation; }
    // As Animation's, for the nested armatures too.
    void setAnimationScale(float scale);

    const std::string& getSkeletonName() const { return m_skeletonName; }
    void setSkeletonName(std::string name) { m_skeletonName = std::move(name); }
    ArmatureData* getArmatureData() const { return m_data; }
    void setArmatureData(ArmatureData* data);
    _ArmatureFileInfo* getFileInfo() const { return m_fileInfo; }
    TextureData* getTextureData(const std::string& name) const;
    RENDER_TYPE getRenderType() const { return m_renderType; }
    bool getRestoreScale() const { return m_restoreScale; }
    // The node that holds the displays.
    engine::Node* getBatchNode() const { return m_container; }

    // Bones

    // Null when there is none of that name.
    Bone* getBone(const std::string& name) const { return m_bonesByName.at(name); }
    // In drawing order.
    engine::Array* getBoneList() const { return m_bones; }
    Bone* getRootBone() const { return m_rootBone; }
    void setRootBone(Bone* bone) { m_rootBone = bone; }
    // The bone of the armature's data, made with its parents unless it exists.
    Bone* createBone(const std::string& name);
    // Under the root bone when no bone has that name.
    void addBone(Bone* bone, const std::string& parentName);
    void removeBone(Bone* bone, bool recursive);
    // Has the bones sorted in the next update.
    void setBonesIndexChanged(bool changed) { m_bonesIndexChanged = changed; }
    bool getBonesIndexChanged() const { return m_bonesIndexChanged; }

    // Nesting

    Armature* getParentArmature() const { return m_parentArmature; }
    // The displays go into the parent's container from then on.
    void setParentArmature(Armature* parent);
    void addChildArmature(Armature* armature) { m_childArmatures.add(armature); }

    // Around the displays, in the space of their container.
    engine::Rect getBoundingBox() const;
    engine::AffineTransform nodeToParentTransform() const override;
    // The world of the bones is the node that holds their displays.
    engine::AffineTransform nodeToWorldTransform() const;

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    void setZOrder(int zOrder) override;
    void setVisible(bool visible) override;
    void updateDisplayedColor(const engine::Color3B& inherited) override;
    void updateDisplayedOpacity(std::uint8_t inherited) override;

private:
    void initRootBone();
    void createContainer();
    void createBones();
    void internalSort();
    void sortBones();
    void sortBoneHelper(int base, int& counter);

    // The internal z orders in use, which keep armatures of one z order apart in a shared batch node.
    static std::set<int>& m_sArmatureMap;
    static int m_siMaxArmatureZorder;

    std::string m_skeletonName;
    RENDER_TYPE m_renderType = BATCHNODE_ZORDER;
    bool m_restoreScale = true, m_bonesIndexChanged = false, m_hasInternalZOrder = false;
    int m_internalZOrder = 0;
    float m_fileScale = 1;

    engine::RefPtr<_ArmatureFileInfo> m_fileInfo;
    engine::RefPtr<ArmatureData> m_data;
    engine::DictionaryOf<TextureData> m_textures;
    engine::RefPtr<engine::Node> m_container;
    engine::RefPtr<Animation> m_animation;
    engine::RefPtr<Bone> m_rootBone;
    engine::DictionaryOf<Bone> m_bonesByName;
    engine::ArrayOf<Bone> m_bones;
    engine::WeakRef<Armature> m_parentArmature;
    engine::ArrayOf<Armature> m_childArmatures;
};

}  // namespace sp
