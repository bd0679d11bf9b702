/*
 * Holds the current battle with its settlement and type, along with the scenes, dialogues and
 * skill presentations used around it. A battle comes in as bytes through read or as JSON through
 * parseInfo; both clear the previous one first and run validBattleData on the new one. Skill
 * presentations are stored by resource id and outlive cleanup, so later battles reuse them.
 */
#include "model/battle/BattleModel.h"

#include "engine/base/FileUtils.h"
#include "model/DataManager.h"
#include "model/battle/BattleFormats.h"
#include "model/settlement/SettlementInfo.h"
#include "model/skill/SkillModel.h"
#include "utils/Lang.h"

using engine::construct;

bool BattleModel::init() {
    loadData();
    return Model::init();
}

void BattleModel::loadData() {
    m_scenes = readRecordsById<battle::SceneInfo>("data/scene_info");
    for (const TableRow& row : readTable("data/battle_dialogue")) {
        // Rows with the same id in column 0 become the lines of one dialogue, in table order.
        battle::createDialog(m_battleDialogs, row.asUInt(0))->addObject(construct<battle::BattleDialogInfo>(row, ""));
    }
    for (const TableRow& row : readTable("data/unit_dialogue")) {
        // Without a file name the path stays empty instead of naming just the folder.
        std::string voice = row.text(4).empty() ? "" : "unitdialogue/" + row.text(4);
        battle::createDialog(m_unitDialogs, row.asUInt(0))->addObject(construct<battle::BattleDialogInfo>(row, voice));
    }
}

void BattleModel::cleanup() {
    m_battle.reset();
    m_settlement.reset();
    m_type = battle::kBattleNormal;
    m_showResult = m_showStart = true;
}

void BattleModel::read(std::string_view bytes, battle::BattleType type) {
    constexpr std::size_t kNoRecord = 8;  // a reply without a battle carries at most this much
    // Comes before the length check, so a reply without a battle also drops the previous battle
    // and settlement.
    cleanup();
    if (bytes.size() <= kNoRecord) return;
    m_battle = battle::readBytes(bytes);
    if (!m_battle) return logWarning("a battle record of {} bytes is cut short", bytes.size());
    m_type = type;
    for (battle::BattleForce* force : m_battle->forces) {
        // In a plot battle the name is a key for localText; in other battles it is shown as
        // received.
        if (type == battle::kBattlePlot && !force->name.empty()) force->name = localText(force->name);
    }
    m_battle->validBattleData();
}

void BattleModel::parseInfo(JsonView json) {
    cleanup();
    m_battle = battle::readJson(json);
    m_battle->validBattleData();
}

void BattleModel::serilization(std::string& bytes) const { bytes = m_battle ? battle::writeBytes(*m_battle) : ""; }

// The conversion goes through m_battle, so it discards the battle held before and leaves none. Ids
// that validation set to 0 are written as 0.
void BattleModel::serilization(JsonView json, std::string& bytes) {
    parseInfo(json);
    serilization(bytes);
    cleanup();
}

void BattleModel::setSettlementInfo(settlement::SettlementInfo* info) { m_settlement = info; }

void BattleModel::parseSkill(unsigned resourceId, const std::string& path) {
    // The first presentation stored for a resource stays, and its file is not read again. A file
    // that could not be read stores nothing, so a later call tries anew.
    if (m_skills.contains(resourceId)) return;
    std::optional<std::string> text = engine::FileUtils::shared().getFileData(path);
    if (!text) return;
    JsonDocument json = JsonDocument::parse(*text);
    if (!json.view().isObject()) logError("the skill presentation {} is no JSON object", path);
    storeSkill(resourceId, json);
}

void BattleModel::storeSkill(unsigned resourceId, JsonView json) {
    m_skills.set(resourceId, construct<battle::Skill>(resourceId, json));
}

battle::Skill* BattleModel::getSkill(unsigned skillId) const {
    // 0 is what validBattleData leaves for a skill it cannot use, so it is looked up directly
    // instead of through the skill table.
    if (skillId == 0) return m_skills.at(0);
    skill::Skill* skill = models()->getSkillModel()->getSkill(skillId);
    return skill ? m_skills.at(skill->getResId()) : nullptr;
}
