#pragma once

#include "model/RowRecord.h"

class TitleModel;

namespace title {

// The player's title.
class TitleInfo : public ValueObjcet {
public:
    static TitleInfo* create() { return engine::construct<TitleInfo>(); }

    unsigned getTitleLevel() const { return m_level; }
    unsigned getHonor() const { return m_honor; }
    // The levels whose one-time reward was drawn.
    std::vector<unsigned> getTitleRewards() const { return m_drawn; }
    unsigned getDailyRewardTs() const { return m_salaryTime; }

private:
    friend class ::TitleModel;

    unsigned m_level = 0, m_honor = 0, m_salaryTime = 0;
    std::vector<unsigned> m_drawn;
};

class TitleBaseInfo : public RowRecord<TitleBaseInfo> {
public:
    using RowRecord::RowRecord;
    unsigned getTitleLevel() const { return unsignedAt(0); }
    const std::string& getName() const { return textAt(1); }
    unsigned getSalaryId() const { return unsignedAt(2); }
    // The total at which this level is reached.
    unsigned getHonor() const { return unsignedAt(3); }
};

// The one-time reward of a level; its type is a drop type.
class TitleRewardInfo : public RowRecord<TitleRewardInfo> {
public:
    using RowRecord::RowRecord;
    unsigned getTitleLevel() const { return unsignedAt(0); }
    unsigned getItemType() const { return unsignedAt(1); }
    unsigned getItemId() const { return unsignedAt(2); }
    unsigned getItemNum() const { return unsignedAt(3); }
    const std::string& getDesc() const { return textAt(4); }
};

// The three awards of a day.
class TitleSalaryInfo : public RowRecord<TitleSalaryInfo> {
public:
    using RowRecord::RowRecord;
    unsigned getSalaryId() const { return unsignedAt(0); }
    std::vector<unsigned> getItemTypes() const { return ofEachAward(1); }
    std::vector<unsigned> getItemIds() const { return ofEachAward(2); }
    std::vector<unsigned> getItemNums() const { return ofEachAward(3); }

private:
    std::vector<unsigned> ofEachAward(unsigned first) const {
        return {unsignedAt(first), unsignedAt(first + 3), unsignedAt(first + 6)};
    }
};

}  // namespace title

// The player's honour rank with its salary and rewards. Posts "title info update".
class TitleModel : public Model {
public:
    static constexpr unsigned kMaxLevel = 18;

    bool init() override;

    title::TitleInfo* getTitleInfo() const { return m_info; }
    engine::Array* getTitleBaseInfoList() const { return m_levels.get()->copy(); }
    engine::Array* getTitleRewardList() const { return m_rewards.get()->copy(); }
    title::TitleBaseInfo* getTitleBaseInfoByLevel(unsigned level) const;
    title::TitleRewardInfo* getTitleRewardByLevel(unsigned level) const;
    title::TitleSalaryInfo* getTitleSalaryInfoById(unsigned id) const { return m_salaries.at(id); }
    std::string getTitleNameByLevel(unsigned level) const;

    bool getTitleIsMaxLevel() const { return m_info->m_level >= kMaxLevel; }
    // The honour that the current level spans, and how much of that is gathered.
    unsigned getTitleNeedExp() const { return getTitleIsMaxLevel() ? 0 : spanOf(m_info->m_level); }
    unsigned getTitleCurExp() const { return honorAbove(m_info->m_level, 0); }
    unsigned getTitleMaxLevelExp() const { return spanOf(kMaxLevel - 1); }
    // The honour beyond the top level after gaining that much.
    unsigned getBeyondHonor(unsigned gained) const { return honorAbove(kMaxLevel, gained); }

    bool getDailyRewardReceived() const;
    bool getTitleRewardIsReceivedById(unsigned level) const;
    // How many one-time rewards wait, and the index of the last of them (0 without any).
    int getTitleRewardReceiveNum() const;
    int getTitleRewardReceiveMax() const;
    // All that can be drawn, as of the last change.
    int getRemainNum() const { return m_remaining; }
    void updateRemainNum();

    bool getIsLevelUp() const { return m_leveledUp; }
    void setIsLevelUp(bool leveledUp) { m_leveledUp = leveledUp; }

    void parseTitle(JsonView json);
    void getDailyRewardSuccess();
    void getTitleRewardSuccess(unsigned level);

private:
    unsigned spanOf(unsigned level) const;
    unsigned honorAbove(unsigned level, unsigned gained) const;
    void changed();

    ArrayOf<title::TitleBaseInfo> m_levels;
    ArrayOf<title::TitleRewardInfo> m_rewards;
    DictionaryOf<title::TitleSalaryInfo> m_salaries;
    RefPtr<title::TitleInfo> m_info;
    int m_remaining = 0;
    bool m_leveledUp = false;
};
