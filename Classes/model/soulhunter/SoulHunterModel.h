#pragma once

#include <set>

#include "model/Model.h"
#include "model/soulhunter/SoulHunterEvents.h"

namespace warrior {
class WarriorCurInfo;
}

namespace soulhunter {

// The hunt times, a pool shared with the soul road.
class SoulHunterInfo : public ValueObjcet {
public:
    static SoulHunterInfo* create() { return engine::construct<SoulHunterInfo>(); }
    void parse(JsonView hunt);

    virtual unsigned getPower() const { return m_power; }
    virtual unsigned getMaxPower() const { return m_maxPower; }
    virtual unsigned getProtectTs() const { return m_protectTs; }
    void setPower(unsigned power) { m_power = power; }

private:
    unsigned m_power = 0, m_maxPower = 0, m_protectTs = 0;
};

// A player or robot who holds souls of the chosen hero.
class SoulHunterRivalInfo : public ValueObjcet {
public:
    static SoulHunterRivalInfo* create() { return engine::construct<SoulHunterRivalInfo>(); }

    virtual unsigned getUid() const { return m_uid; }
    virtual const std::string& getName() const { return m_name; }
    virtual unsigned getLv() const { return m_lv; }
    virtual unsigned getLid() const { return m_lid; }
    virtual std::uint8_t getIsNpc() const { return m_isNpc; }
    // The leader's dress; the head shows it when it is not 0.
    virtual unsigned getLdId() const { return m_ldid; }
    virtual void loadData(const Json::Value& json);

private:
    unsigned m_uid = 0, m_lv = 0, m_lid = 0, m_ldid = 0;
    std::uint8_t m_isNpc = 0;
    std::string m_name;
};

// The attack to repeat.
class SoulHunterLastBattleInfo : public ValueObjcet {
public:
    static SoulHunterLastBattleInfo* create() { return engine::construct<SoulHunterLastBattleInfo>(); }
    void set(unsigned tid, unsigned wid, std::uint8_t isNpc) { m_tid = tid, m_wid = wid, m_isNpc = isNpc; }

    virtual unsigned getLastTid() const { return m_tid; }
    virtual unsigned getLastWid() const { return m_wid; }
    virtual std::uint8_t getLastIsNpc() const { return m_isNpc; }

private:
    unsigned m_tid = 0, m_wid = 0;
    std::uint8_t m_isNpc = 0;
};

}  // namespace soulhunter

// Soul hunting: the hunt times, the rivals for a hero's souls and the outcome of the last attack. Posts "hunter
// updated", "rivals update", "snatch finish" and "not exsit".
class SoulHunterModel : public Model {
public:
    enum HuntResult { kHuntNone, kHuntSuccess, kHuntFail, kHuntDefeated };

    bool init() override;
    // Keeps everything but the heroes that may no longer be hunted.
    void reset() override;
    virtual engine::Array* getRivals() const { return m_rivals; }
    virtual soulhunter::SoulHunterInfo* getSoulHunterInfo() const { return m_info; }

    void parseSoulHunterInfo(const Json::Value& hunt);
    void parseSoulHunterRivalsInfo(const Json::Value& list);
    void parseSoulHunterAwardInfo(const Json::Value& request, const Json::Value& data);
    // One hunt time less, never below 0.
    void deductPower();

    int getCurSoulHunterType() const { return m_result; }
    engine::Array* getHunterDrops() const { return m_drops; }
    void setHunterDrops(engine::Array* drops) { m_drops = drops; }

    soulhunter::SoulHunterLastBattleInfo* getLastBattle() const { return m_lastBattle; }
    void setLastBattle(unsigned tid, unsigned wid, std::uint8_t isNpc) { m_lastBattle->set(tid, wid, isNpc); }
    void doLastBattleRequest();

    void seTargetWarrior(warrior::WarriorCurInfo* hero);
    warrior::WarriorCurInfo* getTargetWarrior() const;
    bool cannotSnatchWarroir(warrior::WarriorCurInfo* hero) const;
    void insertWarroirNoMoreSnatch(warrior::WarriorCurInfo* hero);
    void handleWarriorNoMoreSnatch() { insertWarroirNoMoreSnatch(getTargetWarrior()); }
    void handleRivalNotExist() { postNotification(kNotExsit); }

private:
    RefPtr<soulhunter::SoulHunterInfo> m_info;
    RefPtr<soulhunter::SoulHunterLastBattleInfo> m_lastBattle;
    ArrayOf<soulhunter::SoulHunterRivalInfo> m_rivals;
    int m_result = kHuntNone;
    RefPtr<engine::Array> m_drops;
    RefPtr<engine::Object> m_target;
    std::set<unsigned> m_exhausted;
};
