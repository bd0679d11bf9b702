#pragma once

#include "armature/FrameData.h"
#include "armature/ProcessBase.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"

namespace sp {

class Bone;
class MovementBoneData;

// Plays one bone's track: picks the baked frame of each moment and applies it to the bone.
class Tween : public ProcessBase {
public:
    static Tween* create(Bone* bone) { return engine::make<Tween>(bone); }
    bool init(Bone* bone);

    // `duration` is the movement's; a shorter track holds its last frame.
    void play(MovementBoneData* track, int duration, bool loops);

    MovementBoneData* getMoveBoneData() const { return m_track; }
    void setMoveBoneData(MovementBoneData* track);
    FrameData* getTweenData() { return &m_node; }
    int getCurrentFrameIndex() const { return m_frameIndex; }

    engine::Point getPosition() const { return {m_node.x, m_node.y}; }
    float getPositionX() const { return m_node.x; }
    float getPositionY() const { return m_node.y; }
    // In radians.
    float getRotation() const { return m_node.skewX; }
    float getScaleX() const { return m_node.scaleX; }
    float getScaleY() const { return m_node.scaleY; }

private:
    void updateHandler() override;

    engine::WeakRef<Bone> m_bone;
    engine::RefPtr<MovementBoneData> m_track;
    FrameData m_node;
    int m_frameIndex = 0;
};

}  // namespace sp
