#pragma once

#include <optional>
#include <string>

#include "armature/AnimationData.h"
#include "armature/ArmatureData.h"
#include "armature/ProcessBase.h"

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

namespace sp {

// What one skeleton document holds.
struct Skeleton {
    std::string name;
    // Seconds for one frame of a movement.
    double timeStep = kDefaultTimeStep;
    float fileScale = 1;
    engine::ArrayOf<ArmatureData> armatures;
    engine::ArrayOf<AnimationData> animations;
    engine::ArrayOf<TextureData> textures;
};

// Turns a skeleton document into records. It registers and autoreleases nothing, so any thread may use one.
class SkeletonDecoder {
public:
    // An empty name takes the document's. Bones or armatures that contain themselves give nothing and log an error.
    static std::optional<Skeleton> decodeSkeleton(const tinyxml2::XMLDocument& document, const std::string& name,
                                                  float positionScale);

private:
    using Element = tinyxml2::XMLElement;
    template <class T>
    using Held = engine::RefPtr<T>;

    Held<ArmatureData> decodeArmature(const Element& element) const;
    Held<BoneData> decodeBone(const Element& element) const;
    Held<DisplayData> decodeBoneDisplay(const Element& element) const;
    Held<AnimationData> decodeAnimation(const Element& element, const ArmatureData* armature) const;
    Held<MovementData> decodeMovement(const Element& element, const ArmatureData* armature) const;
    Held<MovementBoneData> decodeMovementBone(const Element& track, const Element* parentTrack) const;
    Held<FrameData> decodeFrame(const Element& element, const Element* parentFrame) const;
    Held<TextureData> decodeTexture(const Element& element) const;

    std::string m_name;
    float m_positionScale = 1;
    bool m_isVersion2 = false;
};

}  // namespace sp
