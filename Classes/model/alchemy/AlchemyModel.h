#pragma once

#include <map>

#include "model/alchemy/AlchemyEvents.h"
#include "model/alchemy/AlchemyInfo.h"
#include "model/gear/GradeColor.h"
#include "model/gear/OwnedGear.h"

// The pill tables, the player's pills, the furnace and the chi. Owned pills always have a configuration. Posts
// "update alchemyList", "update alchemy equipedList", "update alchemyMakeStage" and "update alchemyChiNum".
class AlchemyModel : public Model {
public:
    using Pill = alchemy::AlchemyCurInfo;

    bool init() override;

    // Tables. What is missing reads as null, 0 or black.
    alchemy::AlchemyBaseInfo* getAlchemyBaseInfoByID(unsigned id) const { return m_bases.at(id); }
    engine::Color3B getAlchemyColorByGrade(int grade) const { return gradeColor(m_colors, grade); }
    float getAlchemyPropGrow(unsigned level) const;
    unsigned getAlchemyEnhanceCost(const Pill* pill) const;

    // A pill's first two stats, and its growing one at the next level. Only stats that exist are written.
    void getAlchemyProp(const Pill* pill, alchemy::AlchemyPropType& propA, unsigned& valueA,
                        alchemy::AlchemyPropType& propB, unsigned& valueB) const;
    void getAlchemyNextLevelProp(const Pill* pill, alchemy::AlchemyPropType& prop, unsigned& value) const;

    // Owned pills, in the same order as equipment.
    engine::Array* getAlchemyList() const { return m_owned.list(); }
    Pill* getAlchemyCurInfoByID(unsigned id) const { return m_owned.find(id); }
    bool isAlchemyExist(unsigned id) const { return m_owned.find(id); }
    bool isMyAlchemy(const Pill* pill) const { return m_owned.list().contains(pill); }
    // Whether the bag is full.
    bool checkNumberLimit() const;
    // Type 0 is any type, and id 0 excludes nothing.
    void getAlchemyListByTypeIgnoreID(alchemy::AlchemyType type, unsigned excludeId, engine::Array* out) const;
    void getAlchemyListByGradeIgnoreID(alchemy::AlchemyGrade grade, unsigned excludeId, engine::Array* out) const;
    // What a line-up position wears, by slot; never null.
    engine::Dictionary* getEquipedsById(unsigned positionId) const { return m_owned.wornOn(positionId); }
    Pill* getEquipedAlchemyByIdAndType(unsigned positionId, unsigned slot) const {
        return m_owned.wornIn(positionId, slot);
    }

    // Only reads, into a new record when given none.
    Pill* parseAlchemy(JsonView json, Pill* into = nullptr) const;
    void parseOneAlchemy(JsonView json, bool notifyOrder, float delay) { m_owned.merge(json, notifyOrder, delay); }
    void parseAlchemys(JsonView array);
    void addAlchemy(Pill* pill, bool notify) { m_owned.add(pill, notify); }
    void checkAlchemyOrder(Pill* pill, bool notify) { m_owned.checkOrder(pill, notify); }
    void removeAlchemy(unsigned id, bool notify) { m_owned.remove(id, notify); }
    void addEquiped(Pill* pill) { m_owned.wear(pill); }
    void removeEquiped(Pill* pill) { m_owned.takeOff(pill); }

    alchemy::AlchemyMakeState* getAlchemyMakeState() const { return m_furnace; }
    void parseAlchemyMakeState(JsonView json);
    void setAlchemyMakeState(unsigned lastId, alchemy::AlchemyMakeStage stage);
    alchemy::AlchemyChiNum* getAlchemyChiNum() const { return m_chi; }
    // The new total, and an amount to add.
    void parseChiNum(JsonView total) { setChi(total.asUInt(m_chi->m_amount)); }
    void parseDropChiNum(JsonView gained) { setChi(m_chi->m_amount + gained.asUInt()); }

    // Asks before it gives up an enhanced pill.
    void decomposeAlchemy(engine::Array* pills);
    void doDecomposeAlchemy(engine::Array* pills);

private:
    unsigned statAt(const alchemy::AlchemyBaseInfo* base, int stat, unsigned level) const;
    void setChi(unsigned amount);
    void decomposeCallBack(JsonView args, JsonView reply);

    DictionaryOf<alchemy::AlchemyColorConfig> m_colors;
    DictionaryOf<alchemy::AlchemyBaseInfo> m_bases;
    DictionaryOf<alchemy::AlchemyEhanceInfo> m_costs;
    std::map<unsigned, float> m_growth;

    OwnedGear<Pill> m_owned{
        *this, {kUpdateAlchemyList.c_str(), kUpdateAlchemyEquipedList.c_str(), kUpdateAlchemyInfo.c_str()}};
    RefPtr<alchemy::AlchemyMakeState> m_furnace;
    RefPtr<alchemy::AlchemyChiNum> m_chi;
};
