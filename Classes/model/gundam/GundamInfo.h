#pragma once

#include <set>

#include "model/gundam/GundamTables.h"

class GundamModel;
namespace skill {
class Skill;
}
namespace warrior {
class WarriorCurInfo;
}

namespace gundam {

// What a gundam and a stack of fragments have in common: their kind, which may be unknown, and their model.
class GundamRecord : public ValueObjcet {
public:
    GundamBaseInfo* getBaseInfo() const { return m_base; }
    void setBaseInfo(GundamBaseInfo* base) { m_base = base; }
    GundamModel* getDelegate() const { return m_model; }
    void setDelegate(GundamModel* model);
    // Null without a configuration.
    GundamGradeInfo* getGradeInfo() const { return m_base ? m_base->getGradeInfo() : nullptr; }

protected:
    // Unless it has one already.
    void linkBaseInfo(unsigned configId);

    RefPtr<GundamBaseInfo> m_base;
    WeakRef<GundamModel> m_model;
};

// One owned gundam, or the preview of one. Posts "D_EVENT_GUNDAM_INFO_UPDATE".
class GundamInfo : public GundamRecord {
public:
    static GundamInfo* create() { return engine::construct<GundamInfo>(); }
    static GundamInfo* create(unsigned configId) { return engine::make<GundamInfo>(configId); }
    using GundamRecord::init;
    bool init(unsigned configId);

    // Both recompute the stats.
    void updateInfo(JsonView json, bool notify);
    void updateInfo(unsigned id, unsigned level, unsigned upLevel, unsigned fid, bool isFormation);
    void updateProperty();

    unsigned getId() const { return m_id; }
    unsigned getLevel() const { return m_level; }
    unsigned getUpLevel() const { return m_upLevel; }
    // The id of the line-up position that carries it; 0 for none.
    unsigned getFid() const { return m_positionId; }
    // Whether it is the one that the engineers drive.
    bool getIsFormation() const { return m_fighting; }
    float getAbility() const { return m_ability; }
    float getHp() const { return m_hp; }
    float getAttack() const { return m_attack; }
    float getDefense() const { return m_defense; }
    // The factor on all stats in percent, now and before the last computation.
    float getGradePerc() const { return m_percent; }
    float getPrevGradePerc() const { return m_previousPercent; }

    // The cells of the next promotion that are filled, and the share that they add.
    bool getRefinedWithIndex(unsigned cell) const { return m_filledCells.contains(cell); }
    void resetRefinedDict() { m_filledCells.clear(); }
    float getRefinedRate() const { return m_refinedRate; }
    void setRefinedRate(float rate) { m_refinedRate = rate; }

    bool canEnhance() const;
    bool canPromte() const { return getGradeInfo() && m_upLevel < getGradeInfo()->getMaxPromote(); }
    bool canDecompose() const { return m_positionId == 0 && !m_fighting; }
    bool needConfirmDecompose() const { return m_upLevel > 1 || (m_base && m_base->getGrade() > GRADE_THREE); }
    warrior::WarriorCurInfo* getEquipedWarrior() const;
    skill::Skill* getSkill() const;

private:
    void readCells(JsonView cells);

    unsigned m_id = 0, m_level = 1, m_upLevel = 0, m_positionId = 0;
    bool m_fighting = false;
    float m_ability = 0, m_hp = 0, m_attack = 0, m_defense = 0, m_percent = 0, m_previousPercent = 0;
    std::set<unsigned> m_filledCells;
    float m_refinedRate = 0;
};

// The fragments held of one kind of gundam. Posts "D_EVENT_GUNDAM_FRAG_INFO_UPDATE".
class GundamFragInfo : public GundamRecord {
public:
    static GundamFragInfo* create() { return engine::construct<GundamFragInfo>(); }
    static GundamFragInfo* create(unsigned configId, int num = 1) {
        return engine::make<GundamFragInfo>(configId, num);
    }
    using GundamRecord::init;
    bool init(unsigned configId, int num = 1);
    void updateInfo(unsigned configId, int num);

    // That of the kind.
    unsigned getId() const { return m_id; }
    int getNum() const { return m_num; }

private:
    unsigned m_id = 0;
    int m_num = 0;
};

}  // namespace gundam
