/*
 * Turns the awards in a reply into drops, keeps them in one list per request number and hands each
 * list out once. Replies come in through parseDrop, and lists are filled either by plain appending
 * or through inDrops, which joins awards of the same thing into one entry. getDropArray ends the
 * life of a list by removing it as it returns a copy. Two static helpers turn awards into a line
 * of text or into display data, without touching the lists.
 */
#include "model/drop/DropModel.h"

#include "model/drop/AwardModels.h"
#include "utils/Lang.h"

using namespace drop;
using global::GlobalShowData;

namespace {

// The one drop that stands for two of the same type; null when they stay apart.
Drop* merged(Drop* old, Drop* added) {
    // Both drops must have the same type, which inDrops checks first: the getters below follow the
    // type of the added drop and would give null for an old drop of another type. Things with a
    // number are summed when their ids match, currencies are summed outright, and types without a
    // case, such as equips and warriors, stay separate entries.
    switch (added->getType()) {
    case kDropTypeItem: {
        auto *a = old->getItem(), *b = added->getItem();
        if (a->getItemId() != b->getItemId()) return nullptr;
        // The sum goes into a new record, so neither of the two existing records changes, even if
        // something else still holds them.
        return Drop::create(item::ItemInfo::create(a->getItemId(), a->getNum() + b->getNum()));
    }
    case kDropTypeSoul: {
        auto *a = old->getSoul(), *b = added->getSoul();
        if (a->getWid() != b->getWid()) return nullptr;
        return Drop::create(warrior::SoulInfo::create(a->getWid(), a->getNum() + b->getNum()));
    }
    case kDropTypeAlchemy: {
        auto *a = old->getAlchemy(), *b = added->getAlchemy();
        if (a->getAlchemyId() != b->getAlchemyId()) return nullptr;
        return Drop::create(alchemy::AlchemyCurInfo::create(a->getAlchemyId(), a->getNum() + b->getNum()));
    }
    case kDropTypeGundamFrag: {
        auto *a = old->getGundamFrag(), *b = added->getGundamFrag();
        if (a->getId() != b->getId()) return nullptr;
        // The numbers are plain ints, so they are added in 64 bits; overflow in an int addition
        // would be undefined behaviour.
        return Drop::create(
            gundam::GundamFragInfo::create(a->getId(), static_cast<int>(std::int64_t{a->getNum()} + b->getNum())));
    }
    // A gundam has no number to add up, so the newer record simply takes the place of the older
    // one with the same id. Stars work the same way.
    case kDropTypeGundam: return old->getGundam()->getId() == added->getGundam()->getId() ? added : nullptr;
    case kDropTypeStar: return old->getStarInfo()->getId() == added->getStarInfo()->getId() ? added : nullptr;
    case kDropTypeCoin: return Drop::createCoin(old->getCoin() + added->getCoin());
    case kDropTypePoint: return Drop::createPoint(old->getPoint() + added->getPoint());
    case kDropTypePower: return Drop::createPower(old->getPower() + added->getPower());
    default: return nullptr;
    }
}

std::string times(const std::string& name, std::uint64_t count = 1) { return fmt::format("{}x{}", name, count); }

template <class Base>
GlobalShowData* counted(Base* base, std::uint64_t count) {
    // The overloaded create picks the look by the type of the base and gives null for a null base,
    // which is passed on. Its count starts at 0, so it has to be set here.
    GlobalShowData* data = GlobalShowData::create(base);
    if (data) data->setCount(count);
    return data;
}

}  // namespace

Drop* DropModel::parseDrop(JsonView json) const {
    // The type decides which single field of the reply is read. A package is read from the "item"
    // field and becomes a drop of type kDropTypeItem, which is why merging and dropContent need no
    // case for packages.
    switch (json["type"].asUInt()) {
    case kDropTypeItem:
    case kDropTypePkg: return Drop::create(models()->getItemModel()->parseItem(json["item"]));
    case kDropTypeEquip: return Drop::create(models()->getEquipModel()->parseEquip(json["equip"]));
    case kDropTypeSoul: return Drop::create(models()->getWarriorModel()->parseSoul(json["soul"]));
    case kDropTypeWarrior: return Drop::create(models()->getWarriorModel()->parseWarrior(json["warrior"]));
    case kDropTypeCoin: return Drop::createCoin(json["coin"].asUInt64());
    case kDropTypePoint: return Drop::createPoint(json["point"].asUInt());
    case kDropTypeVip: return Drop::createVip(json["vip"].asUInt());
    case kDropTypePower: return Drop::createPower(json["power"].asUInt());
    case kDropTypeAvatar: return Drop::create(models()->getAvatarModel()->parseDress(json["dress"]));
    case kDropTypeAlchemy: return Drop::create(models()->getAlchemyModel()->parseAlchemy(json["pill"]));
    case kDropTypeChiNum: return Drop::createChiNum(json["chi"].asUInt());
    case kDropTypeGundam: return Drop::create(models()->getGundamModel()->parseGundam(json["gundam"]));
    case kDropTypeGundamFrag: return Drop::create(models()->getGundamModel()->parseGundamFrag(json["gundamPiece"]));
    case kDropTypeStar: return Drop::create(models()->getStarsModel()->parseStar(json["star"]));
    default: return nullptr;
    }
}

engine::Array* DropModel::resetDrop(unsigned seq) {
    engine::Array* list = engine::Array::create();
    m_lists.set(seq, list);
    return list;
}

// Starts the list over, so awards still waiting under the same number are discarded.
void DropModel::addDrop(JsonView json, unsigned seq) { resetDrop(seq)->addObject(parseDrop(json)); }

void DropModel::addDrops(JsonView array, unsigned seq) {
    // The list is made before the loop, so even an empty array leaves a list behind and
    // hasDropArray becomes true. Entries merge as they arrive: coins of 100 and 50 in one reply
    // end up as a single drop of 150.
    engine::Array* list = resetDrop(seq);
    for (JsonView json : array.elements()) inDrops(parseDrop(json), list);
}

// Does not merge: adding 100 coins twice leaves two entries, where mergeDrop would leave one of
// 200.
void DropModel::addDrop(Drop* drop, unsigned seq) {
    (hasDropArray(seq) ? m_lists.at(seq) : resetDrop(seq))->addObject(drop);
}

void DropModel::mergeDrop(Drop* drop, unsigned seq) {
    inDrops(drop, hasDropArray(seq) ? m_lists.at(seq) : resetDrop(seq));
}

void DropModel::inDrops(Drop* drop, engine::Array* list) {
    if (!drop || !list) return;
    ArrayOf<Drop> entries = list;
    for (unsigned index = 0; index < entries.size(); ++index) {
        // Has to come before merged, which relies on equal types.
        if (entries.at(index)->getType() != drop->getType()) continue;
        // A null result means a different thing of the same type, so the search goes on. A match
        // keeps its place in the list: with item 5 x2 followed by 100 coins, adding item 5 x3
        // gives item 5 x5, still ahead of the coins.
        if (Drop* both = merged(entries.at(index), drop)) return list->replaceObjectAtIndex(index, both);
    }
    entries.add(drop);
}

engine::Array* DropModel::getDropArray(unsigned seq) {
    // The copy has to be taken before removeDrop, which drops the model's own list. A second call
    // for the same number therefore gives null.
    engine::Array* list = hasDropArray(seq) ? m_lists.at(seq)->copy() : nullptr;
    removeDrop(seq);
    return list;
}

bool DropModel::hasDropType(unsigned seq, DropType type) const {
    return ArrayOf<Drop>(m_lists.at(seq)).find([&](Drop* drop) { return drop->getType() == type; });
}

std::string DropModel::dropContent(Drop* drop) {
    // A null drop is treated as kDropTypeNone and so ends in the default case with an empty line.
    switch (drop ? drop->getType() : kDropTypeNone) {
    case kDropTypeItem: return times(drop->getItem()->getBaseInfo()->getItemName(), drop->getItem()->getNum());
    case kDropTypeEquip: return times(drop->getEquip()->getBaseInfo()->getEquipName());
    case kDropTypeSoul:
        return times(localText("%sSoul", drop->getSoul()->getBaseInfo()->getWarriorName()), drop->getSoul()->getNum());
    case kDropTypeWarrior: return times(drop->getWarrior()->getBaseInfo()->getWarriorName());
    case kDropTypeCoin: return times(localText("Coin"), drop->getCoin());
    case kDropTypePoint: return times(localText("Point"), drop->getPoint());
    case kDropTypeVip: return fmt::format("VIP{}", drop->getVip());
    case kDropTypePower: return times(localText("Power"), drop->getPower());
    case kDropTypeAvatar: return times(drop->getAvatarInfo()->getBaseInfo()->getName());
    case kDropTypeAlchemy:
        return times(drop->getAlchemy()->getBaseInfo()->getAlchemyName(), drop->getAlchemy()->getNum());
    case kDropTypeChiNum: return times(localText("ChiNum"), drop->getChiNum());
    case kDropTypeGundam: return times(drop->getGundam()->getBaseInfo()->getGName());
    case kDropTypeGundamFrag: {
        gundam::GundamFragInfo* fragments = drop->getGundamFrag();
        // The number is signed while times takes an unsigned count, so a negative one would print
        // as a huge number; it is shown as 0 instead.
        return times(fragments->getBaseInfo()->getGName() + localText("Frag"), std::max(fragments->getNum(), 0));
    }
    case kDropTypeStar: return times(drop->getStarInfo()->getBaseInfo()->getName());
    default: return {};
    }
}

GlobalShowData* DropModel::GetGlobalData(int type, unsigned id, std::uint64_t count) {
    // Coins use the full 64-bit count; the other currencies and the VIP level take this narrower
    // value.
    const auto amount = static_cast<unsigned>(count);
    switch (type) {
    case kDropTypeItem:
    case kDropTypePkg: return counted(models()->getItemModel()->getItemBaseByID(id), count);
    case kDropTypeEquip: return counted(models()->getEquipModel()->getEquipBaseInfoByID(id), count);
    case kDropTypeSoul:
    // A soul shares the look of its warrior, as a fragment does that of its gundam. With a count
    // of 0 these still give data, unlike the currencies, which give null.
    case kDropTypeWarrior: return counted(models()->getWarriorModel()->getWarriorBaseByWID(id), count);
    case kDropTypeCoin: return GlobalShowData::createCoin(count);
    case kDropTypePoint: return GlobalShowData::createPoint(amount);
    case kDropTypeVip: return GlobalShowData::createVip(amount);
    case kDropTypePower: return GlobalShowData::createPower(amount);
    case kDropTypeAvatar: return counted(models()->getAvatarModel()->getAvatarBaseInfoById(id), count);
    case kDropTypeAlchemy: return counted(models()->getAlchemyModel()->getAlchemyBaseInfoByID(id), count);
    case kDropTypeChiNum: return GlobalShowData::createChiNum(amount);
    case kDropTypeGundam:
    case kDropTypeGundamFrag: return counted(models()->getGundamModel()->getGundamBaseInfoByConfigId(id), count);
    default: return nullptr;
    }
}
