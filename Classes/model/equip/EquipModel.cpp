/*
 * Loads the equipment tables and answers questions about the player's pieces, which the shared
 * gear container holds and orders. Replies come in through the parse methods, which merge each
 * piece by its JSON and then mark the model as synced. Queries filter the container and hand out
 * either an autoreleased array or one that the caller supplies. Removal goes through removeEquip,
 * so that the sale event follows a real removal.
 */
#include "model/equip/EquipModel.h"

#include "model/config/ConfigModel.h"
#include "model/equip/EquipEvents.h"
#include "model/gear/Growth.h"

using namespace equip;

EquipSkillInfo::EquipSkillInfo(const TableRow& row) : RowRecord(row) {
    // Level n has its skill in column n + 1, as columns 0 and 1 hold the id and the name: level 3
    // reads column 4. Levels with a 0 are skipped, so an index in the list is not a refine level.
    for (unsigned level = 1; level <= RefineTable::kMaxLevel; ++level) {
        if (unsigned skillId = row.asUInt(level + 1)) m_skills.add(engine::construct<EquipSkillData>(level, skillId));
    }
}

bool EquipModel::init() {
    m_grades = readRecordsById<EquipColorConfig>("data/equip_color");
    m_bases = readRecordsById<EquipBaseInfo>("data/equips");
    m_coinCosts = readRecordsById<EquipEhanceInfo>("data/equip_enhance_cost");
    m_itemCosts = readRecordsById<EquipEhanceItemInfo>("data/equip_magic_enhance_cost");
    m_treasureCosts = readRecordsById<EquipTreasureEhanceInfo>("data/book_enhance_cost");
    m_refineItems = readRecords<EquipRefineItemInfo>("data/refine_item");
    m_smriti = readRecords<EquipSmritiItemInfo>("data/equip_smriti");
    m_refining.load("data/refine_exp");
    m_treasureRefining.load("data/refine_treasure_exp");
    m_treasureGrowth = readRecords<EquipTreasureRefineGrowInfo>("data/refine_treasure_grow");
    m_skills = readRecordsById<EquipSkillInfo>("data/equip_skill_passivitys");
    m_recipes = readRecords<EquipAdvanceRecipe>("data/equip_revolution_recipe");
    return Model::init();
}

// Only the player's pieces go; the tables loaded by init() stay.
void EquipModel::reset() {
    m_owned.clear();
    Model::reset();
}

unsigned EquipModel::getResIDByID(unsigned equipId) const {
    EquipBaseInfo* base = getEquipBaseInfoByID(equipId);
    return base ? growth::truncate(base->getResId()) : 0;
}

// Reaching the limit already counts as full: with a limit of 200, the 200th piece fills the bag.
bool EquipModel::checkNumberLimit() const { return getEquipCount() >= configUInt("EQUIP_MAX_NUM"); }

engine::Array* EquipModel::getEquipCurInfosByEquipID(unsigned equipId) const {
    return m_owned.list().filter([&](Piece* piece) { return piece->getEquipId() == equipId; }).autoreleased();
}

engine::Array* EquipModel::getEquipCurInfosByResId(unsigned resId) const {
    // The table keeps this id as a float, so the argument is converted to match. The base row
    // needs no null check, because owned pieces always have one.
    const auto matches = [&](Piece* piece) { return piece->getBaseInfo()->getResId() == static_cast<float>(resId); };
    return m_owned.list().filter(matches).autoreleased();
}

void EquipModel::getEquipListByTypeIgnoreID(EquipType type, unsigned excludeId, engine::Array* out) const {
    fillArray(out, m_owned.ofType(type, excludeId));
}

void EquipModel::getEquipListByGradeIgnoreID(EquipGrade grade, unsigned excludeId, engine::Array* out) const {
    fillArray(out, m_owned.ofGrade(grade, excludeId));
}

void EquipModel::getEquipRefineListByType(EquipType type, engine::Array* out) const {
    fillArray(out, m_owned.ofType(type).filter([](Piece* piece) { return piece->isCanRefine(); }));
}

void EquipModel::getEquiped(engine::Array* out) const {
    fillArray(out, m_owned.list().filter([](Piece* piece) { return piece->isEquiped(); }));
}

bool EquipModel::hasUnequipedByType(EquipType type) const {
    return m_owned.ofType(type).find([](Piece* piece) { return !piece->isEquiped(); });
}

bool EquipModel::needToEnhance() const {
    return m_owned.list().find([](Piece* piece) { return piece->isEquiped() && piece->isCanEnhance(); });
}

EquipCurInfo* EquipModel::parseEquip(JsonView json, Piece* into) const {
    if (!into) into = Piece::create();
    into->parse(json);
    return into;
}

void EquipModel::parseEquips(JsonView array, bool dropMarked) {
    for (JsonView json : array.elements()) {
        parseOneEquip(json, false, 0);
        // The lookup comes after the merge, when the piece is in the bag and its base row is
        // known.
        Piece* piece = dropMarked ? getEquipCurInfoByID(json["id"].asUInt()) : nullptr;
        if (piece && piece->getBaseInfo()->isGrowthCarrier()) removeEquip(piece->getId(), true);
    }
    // The merges above ran without order notices, so one list event covers the whole batch, even
    // an empty one.
    setSynced();
    postNotification(kUpdateEquipList);
}

void EquipModel::removeEquip(unsigned id, bool notify) {
    // An unknown id posts nothing, and neither does a silent removal.
    if (m_owned.remove(id, notify) && notify) postNotification(kSellEquip);
}

void EquipModel::removeConsumed(JsonView ids) {
    for (unsigned id : ids.asUInts()) removeEquip(id, true);
    setSynced();
}
