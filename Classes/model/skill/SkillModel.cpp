/*
 * Loads the skill tables and answers questions about skills by id, grade or experience. Levels are
 * not stored here but derived from total experience through getSkillUpExp, while combination
 * levels come from the heroes' current promotion and line-up.
 */
#include "model/skill/SkillModel.h"

#include "model/DataManager.h"
#include "model/Lists.h"
#include "model/warrior/WarriorModel.h"

using namespace skill;

bool SkillModel::init() {
    m_skills = readRecordsById<Skill>("data/skill");
    m_passives = readRecordsById<SkillPassivity>("data/skill_passivity");
    m_levels = readRecords<SkillUpInfo>("data/skill_lv_exp");
    m_colors = readRecordsById<SkillColorConfig>("data/skill_color");
    m_zones = readRecordsById<SkillZoneInfo>("data/skill_zone");
    return Model::init();
}

engine::Color3B SkillModel::getSkillColor(int grade) const {
    SkillColorConfig* colors = getSkillColorConfig(grade);
    return colors ? colors->color : engine::kBlack;
}

unsigned SkillModel::getSkillUpExp(int grade, unsigned level) const {
    // A row holds the total needed to reach its own level, so leaving level 3 means looking up row
    // 4. Without such a row the answer is 0.
    SkillUpInfo* next = m_levels.find([&](SkillUpInfo* row) { return row->grade == grade && row->lv == level + 1; });
    return next ? next->exp : 0;
}

unsigned SkillModel::getSkillLevelByExp(unsigned id, unsigned exp) const {
    Skill* skill = getSkill(id);
    if (!skill) return 0;
    unsigned level = 1;
    while (level < kMaxLevel && exp >= getSkillUpExp(skill->grade, level)) ++level;
    // If levels 2 and 3 need 100 and 300 in total, 150 experience passes the first threshold,
    // fails the second and gives level 2.
    return level;
}

float SkillModel::getForceRatio(unsigned id, unsigned level) const {
    Skill* skill = getSkill(id);
    return skill ? skill->getForceRatio(level) : 0;
}

void SkillModel::getSpecialSkills(engine::Array* out) const {
    fillArray(out, m_skills.values().filter([](Skill* skill) { return skill->isSpecial(); }));
}

int SkillModel::getSpecialSkillLv(const Skill* skill) const {
    if (!skill) return Skill::kInactive;
    return skill->getCombinationLevel([](unsigned wid) {
        warrior::WarriorCurInfo* hero = models()->getWarriorModel()->getWarriorCurInfoByWID(wid);
        // The hero must be both owned and fielded; a single -1 becomes the minimum that
        // getCombinationLevel returns.
        return hero && WarriorModel::isFielded(wid) ? static_cast<int>(hero->getWarriorUpLv()) : Skill::kInactive;
    });
}
