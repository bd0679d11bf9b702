/*
 * Stores an armature's movements and bakes the keyframes of their tracks into single time steps.
 * While a track is read, its duration follows the frames that are inserted and removed;
 * fillFrameDatas then replaces these by the frames that tweenNodeTo computes. AnimationData keeps
 * a list of names beside its dictionary, which gives the movements their index.
 */
#include "armature/AnimationData.h"

#include "armature/ArmatureData.h"

namespace sp {

using engine::RefPtr;

void MovementBoneData::insertFrameDataAtIndex(int index, FrameData* frame) {
    m_frames.insert(frame, index);
    m_duration += frame->getDuration();
}

void MovementBoneData::removeFrameData(int index) {
    // Read before the frame goes; an index without a frame leaves the duration as it is.
    if (FrameData* frame = getFrameData(index)) m_duration -= frame->getDuration();
    m_frames.removeAt(index);
}

void MovementBoneData::exchangeFrameData(int first, int second) {
    // Held here because the first replacement takes the array's reference to the first frame
    // before the second puts it back.
    RefPtr<FrameData> a = getFrameData(first), b = getFrameData(second);
    if (!a || !b) return;
    m_frames.get()->replaceObjectAtIndex(first, b);
    m_frames.get()->replaceObjectAtIndex(second, a);
}

void MovementBoneData::fillFrameDatas() {
    engine::ArrayOf<FrameData> baked;
    // The frame after a tinted stretch counts as tinted too, or the tint would stay on the display.
    bool afterTint = false;
    for (int i = 0; i < getFrameCount(); ++i) {
        const FrameData* key = getFrameData(i);
        const FrameData* next = getFrameData(i + 1);
        Node difference;
        if (next) difference.subtract(key, next);

        // A duration of 4 gives the shares 0, 0.25, 0.5 and 0.75; the next keyframe supplies its
        // own start. A duration of 0 gives no frame and leaves afterTint for the keyframe that
        // follows.
        const int steps = key->getDuration();
        for (int step = 0; step < steps; ++step) {
            auto frame = RefPtr<FrameData>::adopt(new FrameData);
            tweenNodeTo(float(step) / float(steps), key, next ? &difference : nullptr, frame);
            if (step == 0 && afterTint) frame->usesColor = true;
            if (step == steps - 1) afterTint = frame->usesColor;
            baked.add(frame);
        }
    }
    // Every baked frame lasts one step, so keyframes of 3 and 2 become 5 frames and a duration of
    // 5.
    m_frames = baked;
    m_duration = getFrameCount();
}

void MovementBoneData::tweenNodeTo(float percent, const FrameData* from, const Node* difference, FrameData* out) {
    out->copy(from);
    out->setDuration(1);
    if (!difference) return;

    for (float Node::*value : {&Node::x, &Node::y, &Node::scaleX, &Node::scaleY, &Node::skewX, &Node::skewY}) {
        // An x of 10 with a difference of 20 stands at 15 after a share of 0.25.
        out->*value += percent * difference->*value;
    }
    if (!difference->usesColor) return;
    for (std::int16_t Node::*channel : {&Node::alpha, &Node::red, &Node::green, &Node::blue}) {
        // The fraction is cut off: 100 with a difference of 5 gives 102 at one half.
        out->*channel = int(from->*channel + percent * difference->*channel);
    }
    out->usesColor = true;
}

void MovementData::addMovementBoneData(const BoneData* bone, MovementBoneData* track) {
    // The name has to be there before the next line uses it as the key.
    if (track->getName().empty() && bone) track->setName(bone->name);
    m_tracks.set(track->getName(), track);
}

void MovementData::removeMovementBoneData(const BoneData* bone) { m_tracks.remove(bone->name); }

void AnimationData::addMovement(MovementData* movement) {
    m_movements.set(movement->getName(), movement);
    m_names.push_back(movement->getName());
}

void AnimationData::removeMovement(const std::string& name) {
    auto listed = std::find(m_names.begin(), m_names.end(), name);
    if (listed == m_names.end()) return;
    engine::Key key = name;  // `name` may be the entry that goes
    m_names.erase(listed);
    m_movements.remove(key);
}

MovementData* AnimationData::getMovementByIndex(int index) const {
    return index >= 0 && index < std::ssize(m_names) ? getMovement(m_names[index]) : nullptr;
}

}  // namespace sp
