#pragma once

#include <string>

#include "engine/base/Object.h"

namespace sp {

enum DisplayType { DISPLAY_SPRITE, DISPLAY_ARMATURE, DISPLAY_PARTICLE, DISPLAY_SHADER };

// Describes one thing that a bone can show.
class DisplayData : public engine::Object {
public:
    DisplayType getDisplayType() const { return m_type; }
    // A new autoreleased record of the same kind.
    virtual DisplayData* clone() const = 0;

    // The name without its last extension.
    static std::string changeDisplayToTexture(const std::string& name) { return name.substr(0, name.rfind('.')); }

protected:
    explicit DisplayData(DisplayType type) : m_type(type) {}

private:
    DisplayType m_type;
};

template <class Record, DisplayType kType>
class DisplayDataOf : public DisplayData {
public:
    DisplayDataOf() : DisplayData(kType) {}
    static Record* create() { return engine::construct<Record>(); }

    void copy(const Record* other) { static_cast<Record&>(*this) = *other; }
    DisplayData* clone() const override { return engine::construct<Record>(static_cast<const Record&>(*this)); }
};

class SpriteDisplayData : public DisplayDataOf<SpriteDisplayData, DISPLAY_SPRITE> {
public:
    // The texture's name; empty for a sprite that shows nothing.
    std::string displayName;
};

class ArmatureDisplayData : public DisplayDataOf<ArmatureDisplayData, DISPLAY_ARMATURE> {
public:
    std::string displayName;
    // Filled in when the nested armature is built.
    std::string skeletonName;
};

class ParticleDisplayData : public DisplayDataOf<ParticleDisplayData, DISPLAY_PARTICLE> {
public:
    std::string particleFile;
};

class ShaderDisplayData : public DisplayDataOf<ShaderDisplayData, DISPLAY_SHADER> {
public:
    std::string vertexFile, fragmentFile;
};

}  // namespace sp
