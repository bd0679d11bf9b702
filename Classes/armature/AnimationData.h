#pragma once

#include <string>
#include <vector>

#include "armature/FrameData.h"
#include "engine/base/Dictionary.h"

namespace sp {

class BoneData;

// One bone's track in one movement: keyframes while it is read, then one frame for each time step.
class MovementBoneData : public engine::Object {
public:
    static MovementBoneData* create() { return engine::construct<MovementBoneData>(); }

    const std::string& getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    // Delay and scale are kept from the file; playback does not use them.
    float getDelay() const { return m_delay; }
    void setDelay(float delay) { m_delay = delay; }
    float getScale() const { return m_scale; }
    void setScale(float scale) { m_scale = scale; }
    int getDuration() const { return m_duration; }
    void setDuration(int frames) { m_duration = frames; }

    void addFrameData(FrameData* frame) { insertFrameDataAtIndex(getFrameCount(), frame); }
    void insertFrameDataAtIndex(int index, FrameData* frame);
    void removeFrameData(int index);
    void exchangeFrameData(int first, int second);
    FrameData* getFrameData(int index) const { return m_frames.at(index); }
    engine::Array* getFrameDatas() const { return m_frames; }
    int getFrameCount() const { return m_frames.size(); }

    // Replaces the keyframes by their linear interpolation, so that playback only picks a frame.
    void fillFrameDatas();
    // Without a difference the frame holds still.
    static void tweenNodeTo(float percent, const FrameData* from, const Node* difference, FrameData* out);

private:
    std::string m_name;
    float m_delay = 0, m_scale = 1;
    int m_duration = 0;
    engine::ArrayOf<FrameData> m_frames;
};

// One movement: a track for each bone that takes part.
class MovementData : public engine::Object {
public:
    static MovementData* create() { return engine::construct<MovementData>(); }

    const std::string& getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    int getDuration() const { return m_duration; }
    void setDuration(int frames) { m_duration = frames; }
    bool getLoop() const { return m_loop; }
    void setLoop(bool loop) { m_loop = loop; }

    // A track without a name takes the bone's.
    void addMovementBoneData(const BoneData* bone, MovementBoneData* track);
    MovementBoneData* getMovementBoneData(const std::string& boneName) const { return m_tracks.at(boneName); }
    void removeMovementBoneData(const BoneData* bone);
    engine::Dictionary* getMovBoneDataDic() const { return m_tracks; }

private:
    std::string m_name;
    int m_duration = 0;
    bool m_loop = true;
    engine::DictionaryOf<MovementBoneData> m_tracks;
};

// All movements of one armature, in the order of the file.
class AnimationData : public engine::Object {
public:
    static AnimationData* create() { return engine::construct<AnimationData>(); }

    const std::string& getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

    void addMovement(MovementData* movement);
    void removeMovement(const std::string& name);
    MovementData* getMovement(const std::string& name) const { return m_movements.at(name); }
    MovementData* getMovementByIndex(int index) const;
    int getMovementCount() const { return m_movements.size(); }
    const std::vector<std::string>& getMovNames() const { return m_names; }
    engine::Dictionary* getMovementDic() const { return m_movements; }

private:
    std::string m_name;
    engine::DictionaryOf<MovementData> m_movements;
    std::vector<std::string> m_names;
};

}  // namespace sp
