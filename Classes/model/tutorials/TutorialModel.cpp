/*
 * Loads the steps, warriors and dialogs from tables, then tracks progress as a single number, the
 * id of the last completed step. The server's answer enters through setLastStep, and the next
 * step, the locked navigation nodes and the finished state are all derived from that id. Steps are
 * held twice, by id to find the last one and by position to walk on from it.
 */
#include "model/tutorials/TutorialModel.h"

#include "model/tutorials/TutorialEvents.h"
#include "network/HttpClient.h"

using namespace tutorial;

bool TutorialModel::init() {
    parseData(readTable("data/tutorial"));
    parseWarriorData(readTable("data/first_warrior_info"));
    parseContentData(readTable("data/tutorial_content"));
    return Model::init();
}

void TutorialModel::parseData(const Table& rows) {
    for (const TableRow& row : rows) {
        // The size before the add is the step's own position, which getNextStep() relies on;
        // adding first would shift every index by one.
        auto* step = engine::construct<StepInfo>(row, m_steps.size());
        if (step->getTriggerType() == kTriggerLevel) m_maxLevel = std::max(m_maxLevel, step->getTriggerCondition());
        m_stepsById.set(step->getID(), step);
        m_steps.add(step);
    }
}

void TutorialModel::parseWarriorData(const Table& rows) {
    for (const TableRow& row : rows) m_warriors.add(engine::construct<WarriorInfo>(row));
}

void TutorialModel::parseContentData(const Table& rows) {
    for (const TableRow& row : rows) m_dialogs.set(row.text(0), engine::construct<StepDialog>(row));
}

void TutorialModel::getRookieInfo() {
    askUnlessSynced([] { httpClient()->getRookieInfo(); });
}

// The id is stored before the post, so observers of "step complete" already see the new progress.
// Repeating an id posts no completion, but the first call still marks the model synced and posts
// "init complete", even for id 0.
void TutorialModel::setLastStep(std::uint16_t id) {
    if (std::exchange(m_lastStepId, id) != id) {
        if (StepInfo* step = getStepInfoById(id)) step->postNotification(kStepComplete);
    }
    if (isSynced()) return;
    setSynced();
    postNotification(kInitComplete);
}

void TutorialModel::setIsRunning(bool running) {
    if (std::exchange(m_running, running) != running) postNotification(kTutorialRunning);
}

// A nonzero id that the table lacks counts as finished, while 0 means that the first step is still
// ahead.
bool TutorialModel::isAllStepComplete() const { return !isSynced() || (m_lastStepId != 0 && !getLastStep()); }

bool TutorialModel::isNeedHide() const {
    StepInfo* next = getNextStep();
    return next && next->getType() == kStepPrompt;
}

void TutorialModel::getLockedNavSteps(std::vector<std::uint8_t>& navIds) const {
    navIds.clear();
    if (isAllStepComplete()) return;
    // Walks to the end of the table: with four steps and the second one done, it collects the
    // nodes of the third and fourth. A node named by two steps is listed twice.
    for (StepInfo* step = getNextStep(); step; step = getStepInfoByIndex(step->getIndex() + 1)) {
        if (step->getNavId() != 0) navIds.push_back(step->getNavId());
    }
}

StepInfo* TutorialModel::getNextStep() const {
    if (m_lastStepId == 0) return m_steps.front();
    StepInfo* last = getLastStep();
    return last ? getStepInfoByIndex(last->getIndex() + 1) : nullptr;
}

WarriorInfo* TutorialModel::getDefaultWarrior() const {
    return m_warriors.find([](WarriorInfo* warrior) { return warrior->getSelectedDefault(); });
}

std::string TutorialModel::getContent(const std::string& key) const {
    StepDialog* dialog = getStepDialog(key);
    return dialog ? dialog->getContents() : "";
}
