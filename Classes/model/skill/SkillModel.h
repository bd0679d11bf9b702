#pragma once

#include "model/skill/Skill.h"

// The tables of skills, and their levels.
class SkillModel : public Model {
public:
    static constexpr unsigned kMaxLevel = 10;

    bool init() override;

    skill::Skill* getSkill(unsigned id) const { return m_skills.at(id); }
    skill::SkillPassivity* getSkillPassivity(unsigned id) const { return m_passives.at(id); }
    skill::SkillColorConfig* getSkillColorConfig(int grade) const { return m_colors.at(grade); }
    engine::Color3B getSkillColor(int grade) const;
    skill::SkillZoneInfo* getSkillZoneInfo(unsigned zone) const { return m_zones.at(zone); }

    // The total experience at which the next level is reached.
    unsigned getSkillUpExp(int grade, unsigned level) const;
    // 0 for an unknown skill.
    unsigned getSkillLevelByExp(unsigned id, unsigned exp) const;
    // 0 for an unknown skill.
    float getForceRatio(unsigned id, unsigned level) const;

    void getSpecialSkills(engine::Array* out) const;
    // The level of a combination skill in the player's line-ups; -1 unless all its members are fielded.
    int getSpecialSkillLv(const skill::Skill* skill) const;

private:
    DictionaryOf<skill::Skill> m_skills;
    DictionaryOf<skill::SkillPassivity> m_passives;
    ArrayOf<skill::SkillUpInfo> m_levels;
    DictionaryOf<skill::SkillColorConfig> m_colors;
    DictionaryOf<skill::SkillZoneInfo> m_zones;
};
