/*
 * Builds the destinies from a table with one row per level, then lays the player's progress over
 * them. Loading groups the rows by id and files each destiny both by id and, in table order, by
 * require type. The two indexes hold the same object, so an update that finds it by id and changes
 * it in place shows in both. Stat bonuses come from the current level of three fixed destinies.
 */
#include "model/destiny/DestinyModel.h"
#include "model/destiny/DestinyEvents.h"

using namespace destiny;

namespace {

// Table ids of the destinies that destinyAddProps reads, so the table has to keep these ids.
constexpr unsigned kHpDestiny = 1, kDefenceDestiny = 2, kAttackDestiny = 3;

// Reads the columns that belong to the destiny as a whole; parseDestinys calls it for the first
// row of an id only. The level stays 0 until updateDestiny sets it.
DestinyInfo* readDestiny(const TableRow& row) {
    DestinyInfo* destiny = DestinyInfo::create();
    destiny->setID(row.asUInt(0));
    destiny->setName(row.text(1));
    destiny->setLevel(0);
    destiny->setMaxLevel(row.asUInt(3));
    destiny->setRequireType(DestinyRequireType(row.asInt(4)));
    destiny->setRewardType(DestinyRewardType(row.asInt(5)));
    destiny->setDestinyGrade(DestinyGrade(row.asInt(21)));
    destiny->setLimitLevel(row.asUInt(22));
    return destiny;
}

void readSlots(const TableRow& row, DestinyUpgradeInfo* record) {
    for (unsigned index = 0; index < MAX_SLOTS; ++index) {
        // Slots are column pairs: index 0 reads 6 and 7, index 2 reads 10 and 11. The reward
        // starts at column 18, so MAX_SLOTS must not exceed 6.
        const unsigned column = 6 + 2 * index;
        // An empty pair is skipped instead of ending the scan, since a later pair may be filled.
        if (row.asInt(column) <= 0) continue;
        DestinySlot* slot = DestinySlot::create();
        slot->setWarriorID(row.asUInt(column));
        slot->setUpgradeNum(row.asUInt(column + 1));
        record->addSlot(slot);
    }
}

DestinyUpgradeInfo* readLevel(const TableRow& row, bool takesAny) {
    DestinyUpgradeInfo* record = takesAny ? DestinyAnyUpgradeInfo::create() : DestinyUpgradeInfo::create();
    if (takesAny) {
        record->addSlot(DestinySlotAny::create());
    } else {
        readSlots(row, record);
    }
    record->setRewardItemType(DestinyRewardItemType(row.asInt(18)));
    record->setRewardItemID(row.asUInt(19));
    record->setRewardItemNum(row.asFloat(20));
    return record;
}

}  // namespace

bool DestinyModel::init() {
    loadData();
    return Model::init();
}

void DestinyModel::loadData() {
    parseDestinys(readTable("data/destiny"));
    m_colors = readRecordsById<DestinyColorConfig>("data/destiny_color");
}

void DestinyModel::parseDestinys(const Table& rows) {
    for (const TableRow& row : rows) {
        // Three rows with id 7 make one destiny with three level records: the first row creates
        // it, the others only add their level.
        DestinyInfo* destiny = getDestinyInfoByID(row.asUInt(0));
        if (!destiny) {
            destiny = readDestiny(row);
            m_byId.set(destiny->getID(), destiny);
            m_byType[destiny->getRequireType()].add(destiny);
        }
        destiny->addDestinyUpgradeInfo(readLevel(row, destiny->isRequireAny()));
    }
}

unsigned DestinyModel::getDestinyIndexByDid(unsigned id) const {
    DestinyInfo* destiny = getDestinyInfoByID(id);
    return destiny ? m_byType[destiny->getRequireType()].indexOf(destiny) : 0;
}

engine::Color3B DestinyModel::getDestinyColorByGrade(int grade) const {
    DestinyColorConfig* row = getDestinyColorConfig(grade);
    return row ? row->color : engine::kBlack;
}

unsigned DestinyModel::destinyAddProps(warrior::WarriorPropType stat) const {
    constexpr unsigned kByStat[] = {kAttackDestiny, kDefenceDestiny, kHpDestiny};
    // The cast turns a negative value into a huge one, so this single test guards both ends of the
    // array.
    if (static_cast<unsigned>(stat) >= std::size(kByStat)) return 0;
    DestinyInfo* destiny = getDestinyInfoByID(kByStat[stat]);
    DestinyUpgradeInfo* record = destiny ? destiny->getCurrentDestinyUpgradeInfo() : nullptr;
    return record ? record->getRewardItemNum() : 0;
}

void DestinyModel::updateDestiny(JsonView json) {
    DestinyInfo* destiny = getDestinyInfoByID(json["destinyId"].asUInt());
    if (!destiny) return logWarning("destiny {} is unknown", json["destinyId"].asUInt());
    destiny->setLevel(json["level"].asUInt());
    destiny->setRewardTime(json["rewardTs"].asUInt());
    for (unsigned index = 0; index < destiny->getDestinySlotCount(); ++index)
        destiny->getDestinySlotByIndex(index)->setCurrentNum(json["nums"].at(index).asUInt());
    // Posted last, so that observers read the new level, time and slot numbers.
    destiny->postNotification(kDestinyUpdated);
}

void DestinyModel::updateDestinys(JsonView array) {
    for (JsonView json : array.elements()) updateDestiny(json);
}

void DestinyModel::rewardDestiny(unsigned id, unsigned time) {
    DestinyInfo* destiny = getDestinyInfoByID(id);
    if (!destiny) return logWarning("destiny {} is unknown", id);
    destiny->setRewardTime(time);
    destiny->postNotification(kDestinyUpdated);
}
