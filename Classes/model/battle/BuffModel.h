#pragma once

#include "model/Model.h"

namespace buff {

// The two stun buffs, which have no armature of their own.
enum BuffType : unsigned { KBuffTypeVertigo = 1025, KBuffTypeVertigo1 = 2025 };

inline bool isStun(unsigned buffId) { return buffId == KBuffTypeVertigo || buffId == KBuffTypeVertigo1; }

class Buff : public ValueObjcet {
public:
    static Buff* create(unsigned id = 0) { return engine::construct<Buff>(id); }
    explicit Buff(unsigned id = 0) : m_id(id) {}

    unsigned getSid() const { return m_id; }
    // Seconds that its effect takes on screen.
    float getDuration() const { return m_duration; }
    void setDuration(float seconds) { m_duration = seconds; }
    std::string getSkeletonName() const { return "BUFF_" + std::to_string(m_id); }

private:
    unsigned m_id;
    float m_duration = 0;
};

}  // namespace buff

// The buff table. Id 0 is always there, and stands for any buff that is not.
class BuffModel : public Model {
public:
    bool init() override;
    void loadData() { parseInfo(readTable("data/buff")); }
    void parseInfo(const Table& rows);

    buff::Buff* getBuff(unsigned id) const { return m_buffs.at(id); }

private:
    DictionaryOf<buff::Buff> m_buffs;
};
