#pragma once

#include <string>

#include "armature/DisplayData.h"
#include "armature/FrameData.h"
#include "engine/base/Dictionary.h"

namespace sp {

// A bone's place in the tree and what it can show. Its pose comes from the movements.
class BoneData : public Node {
public:
    static BoneData* create() { return engine::construct<BoneData>(); }

    int getDisplayCount() const { return m_displays.size(); }
    DisplayData* getDisplayData(int index) const { return m_displays.at(index); }
    engine::Array* getDisplayList() const { return m_displays; }
    void addDisplayData(DisplayData* display) { m_displays.add(display); }
    void insertDisplayData(DisplayData* display, int index) { m_displays.insert(display, index); }
    void removeDisplayData(int index) { m_displays.removeAt(index); }
    void changeDisplayDataAtIndex(int index, DisplayData* display) {
        m_displays.get()->replaceObjectAtIndex(index, display);
    }

    std::string name;
    // Empty for a top bone.
    std::string parentName;

private:
    engine::ArrayOf<DisplayData> m_displays;
};

// The bones of one armature, in the order of the file.
class ArmatureData : public engine::Object {
public:
    static ArmatureData* create() { return engine::construct<ArmatureData>(); }

    const std::string& getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

    void addBoneData(BoneData* bone) { m_bones.set(bone->name, bone); }
    BoneData* getBoneData(const std::string& name) const { return m_bones.at(name); }
    const engine::DictionaryOf<BoneData>& getBoneDic() const { return m_bones; }
    int getBoneCount() const { return m_bones.size(); }

private:
    std::string m_name;
    engine::DictionaryOf<BoneData> m_bones;
};

// One picture of the atlas. The pivot is measured from its top left corner.
class TextureData : public engine::Object {
public:
    static TextureData* create() { return engine::construct<TextureData>(); }

    std::string name;
    float pivotX = 0, pivotY = 0, width = 0, height = 0;
};

}  // namespace sp
