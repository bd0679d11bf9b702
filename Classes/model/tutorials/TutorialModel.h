#pragma once

#include <vector>

#include "model/tutorials/TutorialInfo.h"

// The tutorial's steps, and the last one that the player has completed. Posts "init complete" when the server first
// tells which that is.
class TutorialModel : public Model {
public:
    bool init() override;
    void reset() override {}  // progress outlasts the day

    // Asks the server, unless it has answered.
    void getRookieInfo();
    void setLastStep(std::uint16_t id);
    // 0 before the first step.
    std::uint16_t getLastStepId() const { return m_lastStepId; }
    // The highest level that a step waits for; a player above it has no tutorial.
    std::uint16_t getMaxLevel() const { return m_maxLevel; }
    // Also true as long as the server has not been asked.
    bool isAllStepComplete() const;
    // Whether the next step is a prompt, which must not show over a battle.
    bool isNeedHide() const;
    // Replaces the list's content with the navigation nodes that later steps open.
    void getLockedNavSteps(std::vector<std::uint8_t>& navIds) const;

    // Whether a forced step is on screen; a change posts "tutorial running".
    bool getIsRunning() const { return m_running; }
    void setIsRunning(bool running);

    // Null when there is none.
    tutorial::StepInfo* getStepInfoById(std::uint16_t id) const { return m_stepsById.at(id); }
    tutorial::StepInfo* getStepInfoByIndex(unsigned index) const { return m_steps.at(index); }
    tutorial::StepInfo* getLastStep() const { return m_lastStepId ? getStepInfoById(m_lastStepId) : nullptr; }
    tutorial::StepInfo* getNextStep() const;
    tutorial::StepDialog* getStepDialog(const std::string& key) const { return m_dialogs.at(key); }
    tutorial::WarriorInfo* getWarriorInfoByIndex(unsigned index) const { return m_warriors.at(index); }
    tutorial::WarriorInfo* getDefaultWarrior() const;

    engine::Array* getWarriors() const { return m_warriors; }
    // Empty for an unknown key.
    std::string getContent(const std::string& key) const;

private:
    void parseData(const Table& rows);
    void parseWarriorData(const Table& rows);
    void parseContentData(const Table& rows);

    std::uint16_t m_lastStepId = 0, m_maxLevel = 0;
    bool m_running = false;
    ArrayOf<tutorial::WarriorInfo> m_warriors;
    ArrayOf<tutorial::StepInfo> m_steps;
    DictionaryOf<tutorial::StepInfo> m_stepsById;
    DictionaryOf<tutorial::StepDialog> m_dialogs;
};
