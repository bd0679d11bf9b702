/*
 * Holds the player's title and honour and works out from the title tables what can be drawn.
 * Server data enters through parseTitle, and the two success methods record a draw locally. All
 * three end in changed(), which recounts the waiting rewards before posting the update, so
 * observers read a current number.
 */
#include "model/title/TitleModel.h"

#include "model/title/TitleEvents.h"
#include "utils/TimeUtil.h"

using namespace title;

bool TitleModel::init() {
    m_info = TitleInfo::create();
    m_levels = readRecords<TitleBaseInfo>("data/titles");
    m_rewards = readRecords<TitleRewardInfo>("data/title_reward");
    m_salaries = readRecordsById<TitleSalaryInfo>("data/title_salary");
    return Model::init();
}

TitleBaseInfo* TitleModel::getTitleBaseInfoByLevel(unsigned level) const {
    return m_levels.find([&](TitleBaseInfo* row) { return row->getTitleLevel() == level; });
}

TitleRewardInfo* TitleModel::getTitleRewardByLevel(unsigned level) const {
    return m_rewards.find([&](TitleRewardInfo* row) { return row->getTitleLevel() == level; });
}

std::string TitleModel::getTitleNameByLevel(unsigned level) const {
    TitleBaseInfo* row = getTitleBaseInfoByLevel(level);
    return row ? row->getName() : "";
}

// The table holds running totals, so a span is the difference of two rows: 100 at one level and
// 250 at the next give 150. The last level has no next row and gives 0.
unsigned TitleModel::spanOf(unsigned level) const {
    TitleBaseInfo* row = getTitleBaseInfoByLevel(level);
    TitleBaseInfo* next = getTitleBaseInfoByLevel(level + 1);
    return row && next ? next->getHonor() - row->getHonor() : 0;
}

// The comparison comes before the subtraction because unsigned honour below the threshold would
// wrap.
unsigned TitleModel::honorAbove(unsigned level, unsigned gained) const {
    TitleBaseInfo* row = getTitleBaseInfoByLevel(level);
    const unsigned honor = m_info->m_honor + gained;
    return row && honor > row->getHonor() ? honor - row->getHonor() : 0;
}

bool TitleModel::getDailyRewardReceived() const {
    return m_info->m_salaryTime >= TimeUtil::getStartTimeOfToday(serverTime());
}

bool TitleModel::getTitleRewardIsReceivedById(unsigned level) const {
    return std::ranges::count(m_info->m_drawn, level) > 0;
}

// Works by counts alone: five reward levels reached and three drawn leave two. This relies on the
// drawn list holding each level once.
int TitleModel::getTitleRewardReceiveNum() const {
    const auto reached =
        m_rewards.filter([&](TitleRewardInfo* row) { return row->getTitleLevel() <= m_info->m_level; });
    return std::max(0, static_cast<int>(reached.size()) - static_cast<int>(m_info->m_drawn.size()));
}

// Searches from the end for the highest undrawn index; entry 0 needs no check, as the fallback
// returns 0 as well.
int TitleModel::getTitleRewardReceiveMax() const {
    for (int index = static_cast<int>(m_rewards.size()) - 1; index > 0; --index) {
        const unsigned level = m_rewards.at(index)->getTitleLevel();
        if (level <= m_info->m_level && !getTitleRewardIsReceivedById(level)) return index;
    }
    return 0;
}

void TitleModel::updateRemainNum() { m_remaining = getTitleRewardReceiveNum() + (getDailyRewardReceived() ? 0 : 1); }

void TitleModel::parseTitle(JsonView json) {
    const unsigned oldLevel = m_info->m_level;
    json.read("title", m_info->m_level);
    json.read("honor", m_info->m_honor);
    json.read("dailyRewardTs", m_info->m_salaryTime);
    if (json.has("titleRewards")) m_info->m_drawn = json["titleRewards"].asUInts();
    // Level 0 means nothing was parsed yet, so the first data after login is not taken for a rise.
    m_leveledUp = oldLevel != 0 && oldLevel < m_info->m_level;
    changed();
}

// Stamping the current server time makes getDailyRewardReceived true until the next day starts.
void TitleModel::getDailyRewardSuccess() {
    m_info->m_salaryTime = serverTime();
    changed();
}

void TitleModel::getTitleRewardSuccess(unsigned level) {
    // A repeated level would inflate the drawn count and hide a reward that still waits.
    if (!getTitleRewardIsReceivedById(level)) m_info->m_drawn.push_back(level);
    changed();
}

void TitleModel::changed() {
    updateRemainNum();
    postNotification(kTitleInfoUpdate);
}
