#pragma once

#include <cstdint>
#include <string>

#include "model/Model.h"

namespace pve {
struct MapInfo;
}

namespace tutorial {

enum StepType : unsigned { kStepEnForce = 1, kStepPrompt = 2 };
enum TriggerType : unsigned { kTriggerLevel = 1, kTriggerProgress = 2, kTriggerMap = 3 };

// Posts "step complete" when the server confirms it.
class StepInfo : public ValueObjcet {
public:
    StepInfo(const TableRow& row, unsigned index);

    unsigned getIndex() const { return m_index; }
    std::uint16_t getID() const { return m_id; }
    unsigned getType() const { return m_type; }
    unsigned getTriggerType() const { return m_triggerType; }
    // A level, a step id or a map id, by the trigger type.
    std::uint16_t getTriggerCondition() const { return m_triggerCondition; }
    // The number of pages.
    std::uint8_t getSteps() const { return m_steps; }
    // The navigation node that stays locked until this step is done; 0 for none.
    std::uint8_t getNavId() const { return m_navId; }

    bool isComplete() const;
    bool isTrigger() const;
    // Null unless the step waits for a map that exists.
    pve::MapInfo* getTriggerMap() const;
    StepInfo* nextStep() const;

private:
    unsigned m_index;
    std::uint16_t m_id;
    unsigned m_type, m_triggerType;
    std::uint16_t m_triggerCondition;
    std::uint8_t m_steps, m_navId;
};

// What the guide says on one page.
class StepDialog : public ValueObjcet {
public:
    explicit StepDialog(const TableRow& row)
        : m_id(row.text(0)),
          m_contents(row.text(1)),
          m_resId(row.text(2)),
          m_delay(row.asFloat(3)),
          m_emotionId(row.asUInt(4)) {}

    const std::string& getID() const { return m_id; }
    const std::string& getContents() const { return m_contents; }
    // The voice, and the seconds before it starts.
    const std::string& getResID() const { return m_resId; }
    float getDelay() const { return m_delay; }
    unsigned getEmotionID() const { return m_emotionId; }

private:
    std::string m_id, m_contents, m_resId;
    float m_delay;
    unsigned m_emotionId;
};

// A warrior that a new player may start with.
class WarriorInfo : public ValueObjcet {
public:
    explicit WarriorInfo(const TableRow& row)
        : m_id(row.asUInt(0)),
          m_disposition(row.text(1)),
          m_feature(row.text(2)),
          m_selectedDefault(row.asInt(3) == 1),
          m_sound("unit/" + row.text(4)) {}

    unsigned getID() const { return m_id; }
    const std::string& getDisposition() const { return m_disposition; }
    const std::string& getFeature() const { return m_feature; }
    bool getSelectedDefault() const { return m_selectedDefault; }
    const std::string& getSound() const { return m_sound; }

private:
    unsigned m_id;
    std::string m_disposition, m_feature;
    bool m_selectedDefault;
    std::string m_sound;
};

}  // namespace tutorial
