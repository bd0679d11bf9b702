/*
 * Applies one baked frame of a track to a bone at each update. ProcessBase supplies the progress,
 * updateHandler turns it into a frame index, and the copied frame then sets tint, display, depth
 * and any child armature's movement.
 */
#include "armature/Tween.h"

#include "armature/AnimationData.h"
#include "armature/Armature.h"
#include "armature/DisplayManager.h"

namespace sp {

bool Tween::init(Bone* bone) {
    m_bone = bone;
    return bone != nullptr;
}

void Tween::setMoveBoneData(MovementBoneData* track) { m_track = track; }

void Tween::play(MovementBoneData* track, int duration, bool loops) {
    if (!m_bone || !track || track->getFrameCount() == 0) return;
    ProcessBase::play(duration, loops);
    m_track = track;
    m_frameIndex = 0;
    m_node.copy(track->getFrameData(0));
    m_bone->setColorDirty(true);
}

void Tween::updateHandler() {
    checkEnding();
    Bone* bone = m_bone;
    if (!bone || !m_track || m_track->getFrameCount() == 0) return;

    // With 10 frames in all, 0.25 gives ceil(2.5) - 1 = 2; progress 0 gives -1, which the clamp
    // lifts to 0.
    const int reached = int(std::ceil(totalFrames() * getCurrentPercent())) - 1;
    m_frameIndex = std::clamp(reached, 0, m_track->getFrameCount() - 1);
    const bool wasTinted = m_node.usesColor;
    m_node.copy(m_track->getFrameData(m_frameIndex));
    // The first untinted frame after a tinted one must also mark the colour, or the old tint would
    // stay.
    if (wasTinted || m_node.usesColor) bone->setColorDirty(true);

    if (!bone->getDisplayManager()->getForceChangeDisplay())
        bone->changeDisplayByIndex(m_node.getDisplayIndex(), false);
    bone->setZOrder(m_node.zOrder);
    if (bone->getChildArmature() && !m_node.movement.empty()) {
        bone->getChildArmature()->getAnimation()->play(m_node.movement);
    }
}

}  // namespace sp
