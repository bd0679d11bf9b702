#pragma once

#include <string>

#include "armature/ProcessBase.h"
#include "armature/SPNotification.h"

namespace sp {

class AnimationData;

// Posted on the engine's EventCenter when a movement starts, with the String "<skeleton>_<movement>".
inline constexpr const char* kPlayAnimationEvent = "play_animation";

// Plays the movements of an armature, one at a time, and posts START, COMPLETE and LOOP_COMPLETE.
class Animation : public ProcessBase, public SPNotification {
public:
    static Animation* create(Armature* armature) { return engine::make<Animation>(armature); }
    bool init(Armature* armature);

    Armature* getArmature() const { return m_armature; }
    AnimationData* getAnimationData() const { return m_data; }
    // Stops the animation.
    void setAnimationData(AnimationData* data);

    // A duration (in frames) of -1 and a negative `loop` take the movement's own. Only `force` restarts the current
    // movement, even one that has completed. An unknown name or index does nothing.
    void play(const std::string& name, int duration = -1, int loop = -1, bool force = false);
    void playByIndex(int index, int duration = -1, int loop = -1, bool force = false);
    void pause() override;
    void resume() override;
    void stop() override;
    // Stretches time: 0.5 plays twice as fast.
    void setAnimationScale(float scale);

    int getMovementCount() const;
    const std::string& getCurrentMovementName() const { return m_movementName; }
    // At the speed of the file; 0 for a movement that there is not.
    float getMovementSeconds(const std::string& name) const;
    float getMovementSecondsByIndex(int index) const;

private:
    void updateHandler() override;
    void post(const char* event);
    template <class Visit>
    void forEachTween(Visit visit) const;

    engine::WeakRef<Armature> m_armature;
    engine::RefPtr<AnimationData> m_data;
    std::string m_movementName;
};

}  // namespace sp
