#pragma once

#include <string_view>

#include "model/battle/BattleDialogInfo.h"
#include "model/battle/BattleInfo.h"
#include "model/battle/SkillPresentation.h"

namespace settlement {
struct SettlementInfo;
}

namespace battle {

enum BattleType { kBattleNormal, kBattlePlot };

// The weather over a battle's background.
struct SceneInfo : ValueObjcet {
    explicit SceneInfo(const TableRow& row)
        : id(row.asUInt(0)),
          effectId(row.asUInt(1)),
          weeklyWeatherId(row.asUInt(2)),
          useGuildWeather(row.asInt(3) > 0) {}

    unsigned id;
    unsigned effectId;         // 0 for none
    unsigned weeklyWeatherId;  // when not 0, that event's weather shows instead
    bool useGuildWeather;
};

}  // namespace battle

// The battle about to be replayed. Whoever starts one fills this model, then posts "start battle".
class BattleModel : public Model {
public:
    bool init() override;

    // Each drops the current battle first. Bytes that hold no whole record leave none.
    void parseInfo(std::string_view bytes) { read(bytes, battle::kBattleNormal); }
    void parseInfo(JsonView json);
    // A story battle: the names of its sides are text keys.
    void parsePlotInfo(std::string_view bytes) { read(bytes, battle::kBattlePlot); }
    // The current battle in the byte form; empty when there is none.
    void serilization(std::string& bytes) const;
    // Converts the JSON form, leaving no current battle.
    void serilization(JsonView json, std::string& bytes);
    void cleanup();

    battle::BattleInfo* getBattleInfo() const { return m_battle; }
    settlement::SettlementInfo* getSettlementInfo() const { return m_settlement; }
    void setSettlementInfo(settlement::SettlementInfo* info);
    battle::BattleType getBattleType() const { return m_type; }
    void setBattleType(battle::BattleType type) { m_type = type; }
    bool getIsShowResult() const { return m_showResult; }
    void setIsShowResult(bool show) { m_showResult = show; }
    bool getIsShowStart() const { return m_showStart; }
    void setIsShowStart(bool show) { m_showStart = show; }

    // Loads the presentation of a resource id, once; a missing file leaves it without.
    void parseSkill(unsigned resourceId, const std::string& path);
    void parseSkill(JsonView json) { storeSkill(json["sid"].asUInt(), json); }
    // Null when the skill is unknown or its presentation is not loaded.
    battle::Skill* getSkill(unsigned skillId) const;
    battle::Skill* getSkillByResourceId(unsigned resourceId) const { return m_skills.at(resourceId); }

    battle::SceneInfo* getSceneInfo(unsigned id) const { return m_scenes.at(id); }
    // Arrays of battle::BattleDialogInfo, or null: for the current battle's stage, and for a dialogue result.
    engine::Array* getBattleDialog() const { return m_battle ? m_battleDialogs.at(m_battle->map) : nullptr; }
    engine::Array* getUnitDialog(unsigned id) const { return m_unitDialogs.at(id); }

private:
    void loadData();
    void read(std::string_view bytes, battle::BattleType type);
    void storeSkill(unsigned resourceId, JsonView json);

    RefPtr<battle::BattleInfo> m_battle;
    RefPtr<settlement::SettlementInfo> m_settlement;
    battle::BattleType m_type = battle::kBattleNormal;
    bool m_showResult = true, m_showStart = true;
    DictionaryOf<battle::Skill> m_skills;
    DictionaryOf<battle::SceneInfo> m_scenes;
    battle::Dialogs m_battleDialogs, m_unitDialogs;
};
