// What improving a piece costs and yields, and giving pieces up.
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/config/ConfigModel.h"
#include "model/equip/EquipModel.h"
#include "model/item/ItemModel.h"
#include "network/HttpClient.h"
#include "network/json_serializer.h"
#include "utils/Lang.h"

using namespace equip;

template <class Costs>
static unsigned nextLevelCost(const DictionaryOf<Costs>& table, const EquipCurInfo* piece) {
    // Rows are keyed by the level they lead to, so a piece at level 9 pays the cost in row 10.
    // Past the last row the cost is 0, as it is for a grade without a column; a 0 therefore
    // doesn't mean that another level is to be had for free.
    Costs* row = piece ? table.at(piece->getLevel() + 1) : nullptr;
    return row ? row->getCost(piece->getGrade()) : 0;
}

unsigned EquipModel::getEquipEnhanceCost(const Piece* piece) const { return nextLevelCost(m_coinCosts, piece); }
unsigned EquipModel::getEquipEnhanceItemCost(const Piece* piece) const { return nextLevelCost(m_itemCosts, piece); }
unsigned EquipModel::getEquipTreasureEnhanceCost(const Piece* piece) const {
    return nextLevelCost(m_treasureCosts, piece);
}

EquipRefineItemInfo* EquipModel::findRefineItem(unsigned itemId) const {
    return m_refineItems.find([&](EquipRefineItemInfo* row) { return row->getItemId() == itemId; });
}

engine::Array* EquipModel::getEquipRefineItemInfoByType(EquipType type) const {
    return m_refineItems.filter([&](EquipRefineItemInfo* row) { return row->getEquipType() == type; }).autoreleased();
}

EquipType EquipModel::getEquipTypeByItemId(unsigned itemId) const {
    EquipRefineItemInfo* row = findRefineItem(itemId);
    return row ? row->getEquipType() : kEquipTypeCount;
}

unsigned EquipModel::getRefineValueById(unsigned itemId) const {
    EquipRefineItemInfo* row = findRefineItem(itemId);
    return row ? row->getRefineValue() : 0;
}

// Adds what all the matching items in the bag would give to the present total, then compares the
// two levels. With 50 experience, three items worth 20 make 110, which counts only if a level's
// total lies above 50 and at or below 110. At the top level, or for a grade without refine
// columns, both levels are equal and the answer is false.
bool EquipModel::getEquipRefineIsCanUpLevel(const Piece* piece) const {
    if (!piece || !piece->getBaseInfo()) return false;
    const EquipType type = piece->getBaseInfo()->getEquipType();
    unsigned exp = piece->getExp();
    for (EquipRefineItemInfo* row : ArrayOf<EquipRefineItemInfo>(getEquipRefineItemInfoByType(type)))
        exp += models()->getItemModel()->getItemNum(row->getItemId()) * row->getRefineValue();
    const RefineTable& table = getRefineTable(type);
    return table.level(piece->getExp(), piece->getGrade()) < table.level(exp, piece->getGrade());
}

engine::Array* EquipModel::getEquipedAdvances(unsigned recipeId, unsigned rank) const {
    const auto matches = [&](EquipAdvanceRecipe* row) {
        return row->getRecipeId() == recipeId && row->getRank() == rank;
    };
    return m_recipes.filter(matches).autoreleased();
}

void EquipModel::getEquipListByTypeSmriti(EquipType type, unsigned excludeId, engine::Array* out) const {
    const float threshold = configFloat("EQUIPCHANGELV");
    const auto canGive = [&](Piece* piece) {
        // The level must lie strictly above the threshold: with 20 configured, a piece at 20 is
        // left out and one at 21 is offered. Worn pieces and grades below purple can't give.
        return static_cast<float>(piece->getLevel()) > threshold && !piece->isEquiped() &&
               EquipSmritiItemInfo::hasGrade(piece->getGrade());
    };
    fillArray(out, m_owned.ofType(type, excludeId).filter(canGive));
}

EquipSmritiItemInfo* EquipModel::findSmritiDataByForm(int grade, unsigned level) const {
    EquipSmritiItemInfo* found = m_smriti.find([&](EquipSmritiItemInfo* row) {
        return EquipSmritiItemInfo::hasGrade(grade) && row->getSourceLevel(grade) == level;
    });
    return found ? found : m_smriti.back();
}

unsigned EquipModel::getSmritiLv(const Piece* source, const Piece* target) const {
    EquipSmritiItemInfo* row =
        source && target ? findSmritiDataByForm(source->getGrade(), source->getLevel()) : nullptr;
    // The row is found by the source's level, then its cell by both grades: red to gold reads
    // column 4 + 1 + 2 = 7. A target below purple receives 0.
    return row ? row->getTargetLevel(source->getGrade(), target->getGrade()) : 0;
}

void EquipModel::sellEquip(Piece* piece) {
    if (!piece) return;
    // Asks from purple upwards. The callback keeps the id and not the pointer, so it doesn't
    // depend on the piece still existing when the player answers.
    prompts::confirmIf(piece->getGrade() > kEquipGradeBlue, "ConfirmSellEquip",
                       {this, [this, id = piece->getId()] { doSellEquip(id); }});
}

void EquipModel::doSellEquip(unsigned id) { httpClient()->sellEquips(id, {this, &EquipModel::sellEquipCallBack}); }

void EquipModel::sellEquipCallBack(JsonView, JsonView reply) {
    // Only reports the coins gained; the bag is not touched here.
    if (succeeded(reply)) prompts::tip(localText("YouGot%dCions", reply["data"]["coin_change"].asInt()));
}

void EquipModel::decomposeEquip(engine::Array* pieces) {
    if (!pieces) return;
    if (pieces->empty()) return prompts::tip(localText("EquipDecomposeNoSelect"));
    // Works on a copy, so changes to the caller's selection while the prompt is open don't alter
    // what is decomposed.
    const ArrayOf<Piece> chosen = pieces->copy();
    // One piece of blue or better is enough to ask, a grade earlier than for a sale.
    const bool valuable = chosen.find([](Piece* piece) { return piece->getGrade() > kEquipGradeGreen; });
    prompts::confirmIf(valuable, "ConfirmDecomposeEquip", {this, [this, chosen] { doDecomposeEquip(chosen); }});
}

void EquipModel::doDecomposeEquip(engine::Array* pieces) {
    // Checked again because this can be called without going through decomposeEquip(); an empty
    // selection sends no request.
    if (pieces && !pieces->empty()) httpClient()->decomposeEquip(jsonArray(idsOf<Piece>(pieces)));
}
