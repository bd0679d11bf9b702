/*
 * Turns a skeleton document into records: armatures with their bones and displays, animations with
 * their tracks, and textures. decodeSkeleton reads the root's settings into a decoder, whose const
 * methods then descend through the elements. Armatures come first, because tracks look their bones
 * up by name, and they must pass the cycle check before any track is read. Each track is read side
 * by side with its parent bone's track, so that a frame can be related to the parent's pose.
 */
#include "armature/SkeletonDecoder.h"

#include <map>

#include "armature/TransformHelp.h"
#include "armature/XmlReading.h"
#include "engine/base/Log.h"

namespace sp {
namespace {

using engine::RefPtr;
using tinyxml2::XMLElement;

// Tracks are baked, so their length is memory.
constexpr int kMaxTrackFrames = 100'000;

template <class T>
RefPtr<T> newRecord() {
    return RefPtr<T>::adopt(new T);
}

// A missing length is one frame and a negative one counts as none, so that the sums in
// decodeMovementBone never run backwards.
int frameDuration(const XMLElement& frame) { return std::max(frame.IntAttribute("dr", 1), 0); }

// The file's y axis points down.
void readPlacement(const XMLElement& frame, float positionScale, Node& node) {
    node.x = frame.FloatAttribute("x") * positionScale;
    node.y = -frame.FloatAttribute("y") * positionScale;
    // kY changes sign with the axis and kX does not: 90 degrees in both give about 1.5708 for
    // skewX and -1.5708 for skewY.
    node.skewX = frame.FloatAttribute("kX") * kRadiansPerDegree;
    node.skewY = -frame.FloatAttribute("kY") * kRadiansPerDegree;
}

void readColor(const XMLElement& transform, Node& node) {
    auto channel = [&](const char* multiplier, const char* offset, int absentOffset) {
        // The multiplier is a percentage of 255, and the offset is added to it. The sum loses its
        // fraction: 50 with an offset of 10 is about 137.5, stored as 137.
        double value = transform.IntAttribute(multiplier) * 2.55 + transform.IntAttribute(offset, absentOffset);
        return static_cast<std::int16_t>(static_cast<std::int64_t>(value));
    };
    node.alpha = channel("aM", "a", 0);
    node.red = channel("rM", "r", 0);
    node.green = channel("gM", "g", 0);
    node.blue = channel("bM", "b", 100);
    node.usesColor = true;
}

// Exporters put the name of the engine that they export for in front, as in "engine_pX".
float prefixedAttribute(const XMLElement& element, std::string_view suffix) {
    for (auto* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
        if (std::string_view(attribute->Name()).ends_with(suffix)) return attribute->FloatValue();
    }
    return 0;
}

// The empty parent name of a root bone matches nothing, not even a track without a name. Of two
// tracks with one name the first counts.
const XMLElement* findTrack(const XMLElement& movement, const std::string& boneName) {
    for (auto* track : childElements(&movement, "b")) {
        if (!boneName.empty() && textAttribute(*track, "name") == boneName) return track;
    }
    return nullptr;
}

// Of two armatures with one name the later counts, as in the registry.
const ArmatureData* findArmature(const Skeleton& skeleton, const std::string& name) {
    return skeleton.armatures.filter([&](ArmatureData* armature) { return armature->getName() == name; }).back();
}

// Climbs from each bone towards its root. A chain without a repeat holds at most as many bones as
// the armature, so a bone that still names a parent after that many steps shows a cycle: two bones
// that name each other are caught at depth 2. A parent that is not in the armature ends the climb.
bool hasParentCycle(const ArmatureData* armature) {
    for (const BoneData* bone : armature->getBoneDic()) {
        for (int depth = 0; bone && !bone->parentName.empty(); ++depth) {
            if (depth == armature->getBoneCount()) return true;
            bone = armature->getBoneData(bone->parentName);
        }
    }
    return false;
}

// kNotYet has to stay the zero value, which is what the map gives an armature that it has not
// seen.
enum class Visit { kNotYet, kUnderWay, kDone };

// Searches depth first. Meeting an armature that is under way means that the path has come back to
// it; one that is done was searched to its end without a cycle, so two bones may show the same
// armature. A name that no armature has ends the path.
bool nestsItself(const Skeleton& skeleton, const ArmatureData* armature, std::map<const ArmatureData*, Visit>& visits) {
    if (!armature || visits[armature] == Visit::kDone) return false;
    if (std::exchange(visits[armature], Visit::kUnderWay) == Visit::kUnderWay) return true;
    for (BoneData* bone : armature->getBoneDic()) {
        for (DisplayData* display : engine::ArrayOf<DisplayData>(bone->getDisplayList())) {
            auto* nested = dynamic_cast<ArmatureDisplayData*>(display);
            if (nested && nestsItself(skeleton, findArmature(skeleton, nested->displayName), visits)) return true;
        }
    }
    visits[armature] = Visit::kDone;
    return false;
}

bool isFreeOfCycles(const Skeleton& skeleton) {
    // Shared by the whole loop, so that an armature already searched is not searched again.
    std::map<const ArmatureData*, Visit> visits;
    for (ArmatureData* armature : skeleton.armatures) {
        const char* fault = hasParentCycle(armature)                  ? "bone parents"
                            : nestsItself(skeleton, armature, visits) ? "nested armatures"
                                                                      : nullptr;
        if (!fault) continue;
        engine::logError("skeleton {}: {} has a cycle of {}", skeleton.name, armature->getName(), fault);
        return false;
    }
    return true;
}

}  // namespace

// A document without a root gives an empty skeleton that keeps its name, while one with a cycle
// gives no value at all.
std::optional<Skeleton> SkeletonDecoder::decodeSkeleton(const tinyxml2::XMLDocument& document, const std::string& name,
                                                        float positionScale) {
    Skeleton skeleton;
    skeleton.name = name;
    const Element* root = document.RootElement();
    if (!root) return skeleton;

    if (name.empty()) skeleton.name = textAttribute(*root, "name");
    // A rate that is missing or not positive leaves the default step; 24 gives about 0.0417
    // seconds.
    if (double rate = root->DoubleAttribute("frameRate"); rate > 0) skeleton.timeStep = 1 / rate;
    if (float scale = root->FloatAttribute("exportScale"); scale > 0) skeleton.fileScale = scale;

    SkeletonDecoder decoder;
    decoder.m_name = skeleton.name;
    decoder.m_positionScale = positionScale;
    decoder.m_isVersion2 = textAttribute(*root, "version") == "2.0";

    for (auto* element : childElements(root->FirstChildElement("armatures"), "armature")) {
        skeleton.armatures.add(decoder.decodeArmature(*element));
    }
    if (!isFreeOfCycles(skeleton)) return {};
    for (auto* element : childElements(root->FirstChildElement("animations"), "animation")) {
        const ArmatureData* armature = findArmature(skeleton, textAttribute(*element, "name"));
        skeleton.animations.add(decoder.decodeAnimation(*element, armature));
    }
    for (auto* element : childElements(root->FirstChildElement("TextureAtlas"), "SubTexture")) {
        skeleton.textures.add(decoder.decodeTexture(*element));
    }
    return skeleton;
}

RefPtr<ArmatureData> SkeletonDecoder::decodeArmature(const Element& element) const {
    auto armature = newRecord<ArmatureData>();
    armature->setName(textAttribute(element, "name"));
    for (auto* bone : childElements(&element, "b")) armature->addBoneData(decodeBone(*bone));
    return armature;
}

RefPtr<BoneData> SkeletonDecoder::decodeBone(const Element& element) const {
    auto bone = newRecord<BoneData>();
    bone->name = textAttribute(element, "name");
    bone->parentName = textAttribute(element, "parent");
    for (auto* display : childElements(&element, "d")) bone->addDisplayData(decodeBoneDisplay(*display));
    return bone;
}

RefPtr<DisplayData> SkeletonDecoder::decodeBoneDisplay(const Element& element) const {
    // The two branches below make different types and the conditional needs one, so each is
    // converted to the base pointer here.
    auto named = [&](auto display) {
        display->displayName = textAttribute(element, "name");
        return RefPtr<DisplayData>(display);
    };
    return element.IntAttribute("isArmature") ? named(newRecord<ArmatureDisplayData>())
                                              : named(newRecord<SpriteDisplayData>());
}

RefPtr<AnimationData> SkeletonDecoder::decodeAnimation(const Element& element, const ArmatureData* armature) const {
    auto animation = newRecord<AnimationData>();
    animation->setName(textAttribute(element, "name"));
    for (auto* movement : childElements(&element, "mov")) animation->addMovement(decodeMovement(*movement, armature));
    return animation;
}

RefPtr<MovementData> SkeletonDecoder::decodeMovement(const Element& element, const ArmatureData* armature) const {
    auto movement = newRecord<MovementData>();
    movement->setName(textAttribute(element, "name"));
    movement->setDuration(element.IntAttribute("dr"));
    movement->setLoop(element.IntAttribute("lp", 1) != 0);

    for (auto* trackElement : childElements(&element, "b")) {
        const std::string boneName = textAttribute(*trackElement, "name");
        // Without an armature for the animation no bone is found, and the movement is kept with no
        // tracks. A second track for one bone is passed over too.
        const BoneData* bone = armature ? armature->getBoneData(boneName) : nullptr;
        if (!bone || movement->getMovementBoneData(boneName)) continue;

        if (auto track = decodeMovementBone(*trackElement, findTrack(element, bone->parentName))) {
            movement->addMovementBoneData(bone, track);
        } else {
            engine::logError("skeleton {}: track {} of movement {} has no frames, or too many", m_name, boneName,
                             movement->getName());
        }
    }
    return movement;
}

RefPtr<MovementBoneData> SkeletonDecoder::decodeMovementBone(const Element& element, const Element* parentTrack) const {
    auto track = newRecord<MovementBoneData>();
    track->setName(textAttribute(element, "name"));
    track->setScale(element.FloatAttribute("sc", 1));
    const float delay = element.FloatAttribute("dl");
    // A delay above zero is moved down by one, so that 0.25 becomes -0.75; zero and negative ones
    // stay.
    track->setDelay(delay > 0 ? delay - 1 : delay);

    const auto parentFrames = childElements(parentTrack, "f");
    const Element* parentFrame = nullptr;
    std::size_t nextParent = 0;
    std::int64_t parentEnd = 0;
    for (auto* frame : childElements(&element, "f")) {
        // Finds the parent frame that covers the start of this one, which is the track's duration
        // so far. With parent frames of 5 and 5 and own frames of 3, 4 and 3, the starts 0, 3 and
        // 7 get the first, the first and the second. Past the parent's end its last frame stays in
        // use.
        while (nextParent < parentFrames.size() && parentEnd <= track->getDuration()) {
            parentFrame = parentFrames[nextParent++];
            parentEnd += frameDuration(*parentFrame);
        }
        // Compared by subtraction, because adding a huge length to the duration could overflow an
        // int.
        if (frameDuration(*frame) > kMaxTrackFrames - track->getDuration()) return nullptr;
        track->addFrameData(decodeFrame(*frame, parentFrame));
    }
    track->fillFrameDatas();
    if (track->getFrameCount() == 0) return nullptr;
    return track;
}

RefPtr<FrameData> SkeletonDecoder::decodeFrame(const Element& element, const Element* parentFrame) const {
    auto frame = newRecord<FrameData>();
    readPlacement(element, m_positionScale, *frame);
    frame->scaleX = element.FloatAttribute("cX", 1);
    frame->scaleY = element.FloatAttribute("cY", 1);
    if (m_isVersion2) {
        frame->pivotX = element.FloatAttribute("pX");
        frame->pivotY = element.FloatAttribute("pY");
    }
    frame->zOrder = element.IntAttribute("z");
    frame->movement = textAttribute(element, "mov");
    frame->setDuration(frameDuration(element));
    frame->setDisplayIndex(element.IntAttribute("dI"));
    if (auto* color = element.FirstChildElement("colorTransform")) readColor(*color, *frame);

    // A root bone, or one whose parent has no frames in this movement, keeps the pose as read.
    if (parentFrame) {
        Node parent;
        readPlacement(*parentFrame, 1, parent);
        TransformHelp::transformFromParent(*frame, parent);
    }
    return frame;
}

RefPtr<TextureData> SkeletonDecoder::decodeTexture(const Element& element) const {
    auto texture = newRecord<TextureData>();
    texture->name = textAttribute(element, "name");
    texture->width = element.FloatAttribute("width");
    texture->height = element.FloatAttribute("height");
    // Outside version 2.0 the pivot has its plain name; in both forms a missing one is 0.
    texture->pivotX = m_isVersion2 ? prefixedAttribute(element, "_pX") : element.FloatAttribute("pX");
    texture->pivotY = m_isVersion2 ? prefixedAttribute(element, "_pY") : element.FloatAttribute("pY");
    return texture;
}

}  // namespace sp
