/*
 * Runs the movements of an armature by steering the tweens of its bones. play looks the movement
 * up, starts its own count of frames and gives each bone's tween its track with the same duration
 * and loop, so that all keep step. Pausing, resuming, stopping and scaling reach both the count
 * and the tweens. updateHandler turns the end of the count into COMPLETE or LOOP_COMPLETE.
 */
#include "armature/Animation.h"

#include "armature/AnimationData.h"
#include "armature/Armature.h"
#include "armature/DisplayManager.h"
#include "armature/Tween.h"
#include "engine/base/Boxed.h"
#include "engine/base/EventCenter.h"

namespace sp {

using engine::ArrayOf;
using engine::RefPtr;

bool Animation::init(Armature* armature) {
    m_armature = armature;
    return armature != nullptr;
}

template <class Visit>
void Animation::forEachTween(Visit visit) const {
    // The reference is weak, so an armature that is gone leaves nothing to visit.
    if (!m_armature) return;
    for (Bone* bone : ArrayOf<Bone>(m_armature->getBoneList())) visit(bone->getTween());
}

void Animation::setAnimationData(AnimationData* data) {
    m_data = data;
    stop();
}

void Animation::play(const std::string& name, int duration, int loop, bool force) {
    if (name == m_movementName && !force) return;
    // Both are held to the end of the call, as an observer of START may let go of them and the key
    // below still reads their names.
    const RefPtr<Armature> armature = m_armature.get();
    const RefPtr<MovementData> movement = m_data ? m_data->getMovement(name) : nullptr;
    if (!armature || !movement) return;

    m_movementName = name;
    if (duration == -1) duration = movement->getDuration();
    // With loop at -1 the movement decides, 0 plays it once and 1 repeats it.
    const bool loops = loop < 0 ? movement->getLoop() : loop != 0;
    ProcessBase::play(duration, loops);

    // A bone that drops a nested armature changes the list.
    ArrayOf<Bone> bones;
    bones.addAll(armature->getBoneList());
    for (Bone* bone : bones) {
        if (MovementBoneData* track = movement->getMovementBoneData(bone->getName())) {
            bone->getTween()->play(track, duration, loops);
            bone->getDisplayManager()->resetDisplay();
        } else if (!bone->getIgnoreMovementBoneData()) {
            // A bone that the movement leaves out loses its display, so that nothing of the
            // previous movement stays in view.
            bone->changeDisplayByIndex(-1, false);
            bone->getTween()->stop();
        }
    }

    post(START);
    auto key =
        RefPtr<engine::String>::adopt(new engine::String(armature->getSkeletonName() + "_" + movement->getName()));
    engine::EventCenter::shared()->postNotification(kPlayAnimationEvent, key);
}

void Animation::playByIndex(int index, int duration, int loop, bool force) {
    if (MovementData* movement = m_data ? m_data->getMovementByIndex(index) : nullptr) {
        play(movement->getName(), duration, loop, force);
    }
}

void Animation::pause() {
    ProcessBase::pause();
    forEachTween([](Tween* tween) { tween->pause(); });
}

void Animation::resume() {
    ProcessBase::resume();
    forEachTween([](Tween* tween) { tween->resume(); });
}

void Animation::stop() {
    ProcessBase::stop();
    forEachTween([](Tween* tween) { tween->stop(); });
}

void Animation::setAnimationScale(float scale) {
    // Written this way round it also turns away a NaN, besides 0 and negative scales.
    if (!(scale > 0)) return;
    const float speed = 1 / scale;
    ProcessBase::setAnimationScale(speed);
    forEachTween([speed](Tween* tween) { tween->setAnimationScale(speed); });
}

int Animation::getMovementCount() const { return m_data ? m_data->getMovementCount() : 0; }

float Animation::getMovementSeconds(const std::string& name) const {
    const MovementData* movement = m_data ? m_data->getMovement(name) : nullptr;
    // Frames times seconds for each frame: 30 frames at 0.05 last 1.5 seconds.
    return movement ? movement->getDuration() * getAnimationInternal() : 0;
}

float Animation::getMovementSecondsByIndex(int index) const {
    const MovementData* movement = m_data ? m_data->getMovementByIndex(index) : nullptr;
    return movement ? getMovementSeconds(movement->getName()) : 0;
}

void Animation::updateHandler() {
    const Ending ending = checkEnding();
    if (ending != Ending::kNone) post(ending == Ending::kWrapped ? LOOP_COMPLETE : COMPLETE);
}

void Animation::post(const char* event) {
    // Keeps the armature alive while the observers run.
    const RefPtr<Armature> armature = m_armature.get();
    postNotification(armature, event, m_movementName);
}

}  // namespace sp
