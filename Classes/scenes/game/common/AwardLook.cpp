/*
 * Turns an award into the name, picture, count and grade that views draw. The switch in `of` picks
 * the award's payload by its type and hands it to a helper, which starts from a default look
 * (count 1, shown, no grade, no mark) and overwrites what the payload and its configuration
 * supply. The helpers read the shared models and keep no state. Where configuration is missing,
 * the affected fields keep their defaults, so a view can get an empty name or no picture.
 */
#include "scenes/game/common/AwardLook.h"

#include "model/config/ConfigModel.h"
#include "model/drop/AwardModels.h"
#include "model/drop/Drop.h"

namespace {

using Picture = AwardLook::Picture;

// Leaves the look untouched for null, so callers can pass the result of a lookup straight in.
void setItem(AwardLook& look, const item::ItemBase* base) {
    if (!base) return;
    look.name = base->getItemName();
    look.desc = base->getItemDesc();
    look.picture = Picture::kItem;
    look.pictureId = base->getItemId();
}

AwardLook ofItem(const item::ItemInfo* stack) {
    AwardLook look;
    const item::ItemBase* base = stack->getBaseInfo();
    setItem(look, base);
    look.count = stack->getNum();
    // Grade 0 means ungraded, and the colour is then never looked up. The null test must come
    // first, as an item may lack its base.
    look.graded = base && base->getItemGrade() != 0;
    if (look.graded) look.gradeColor = models()->getItemModel()->getItemColorByGrade(base->getItemGrade());
    return look;
}

// Coins, points, power and chi borrow the look of the item named by their key.
AwardLook ofCurrency(const char* itemKey, std::uint64_t amount) {
    AwardLook look;
    // Two lookups: the key gives an item id from the configuration, and the id gives the item. An
    // award of 250 coins gets the name and picture of the ITEM_COIN item with count 250.
    setItem(look, models()->getItemModel()->getItemBaseByID(configUInt(itemKey)));
    look.count = amount;
    return look;
}

AwardLook ofVip(unsigned level) {
    AwardLook look;
    const user::VipInfo* vip = models()->getUserModel()->getVipInfoByVipLevel(level);
    if (vip) setItem(look, models()->getItemModel()->getItemBaseByID(vip->getVipItemId()));
    // The level has already chosen the item, so there is no amount to show; count stays at 1.
    look.showCount = false;
    return look;
}

AwardLook ofEquip(const equip::EquipCurInfo* piece) {
    AwardLook look;
    const equip::EquipBaseInfo* base = piece->getBaseInfo();
    look.picture = Picture::kEquip;
    // Taken from the piece itself, so the picture id is set even when the base is missing.
    look.pictureId = piece->getEquipId();
    if (base) {
        look.name = base->getEquipName();
        look.desc = base->getEquipDesc();
    }
    look.graded = piece->getGrade() != 0;
    if (look.graded) look.gradeColor = models()->getEquipModel()->getEquipColorByGrade(piece->getGrade());
    return look;
}

AwardLook ofWarrior(const warrior::WarriorBaseInfo* base, unsigned wid, std::uint64_t count) {
    AwardLook look;
    look.picture = Picture::kWarrior;
    look.count = count;
    // Warriors are graded even without a base, because the colour is looked up by wid.
    look.graded = true;
    look.gradeColor = models()->getWarriorModel()->getWarriorColorByWid(wid);
    if (base) {
        look.name = base->getWarriorName();
        look.desc = base->getWarriorDesc();
        look.pictureId = base->getResId();
    }
    return look;
}

AwardLook ofAvatar(const avatar::AvatarInfo* dress) {
    AwardLook look;
    look.picture = Picture::kAvatar;
    look.pictureId = dress->getId();
    look.mark = AwardLook::Mark::kDress;
    if (const avatar::AvatarBaseInfo* base = dress->getBaseInfo()) {
        look.name = base->getName();
        look.desc = base->getDesc();
    }
    return look;
}

AwardLook ofAlchemy(const alchemy::AlchemyCurInfo* pill) {
    AwardLook look;
    const alchemy::AlchemyBaseInfo* base = pill->getBaseInfo();
    // Set before the early return, so a pill without a base still reports its number, though with
    // no picture or grade.
    look.count = pill->getNum();
    if (!base) return look;
    look.name = base->getAlchemyName();
    look.desc = base->getAlchemyDesc();
    look.picture = Picture::kAlchemy;
    look.pictureId = base->getResId();
    look.graded = base->getAlchemyGrade() != 0;
    if (look.graded) look.gradeColor = models()->getAlchemyModel()->getAlchemyColorByGrade(base->getAlchemyGrade());
    return look;
}

// A gundam without its configuration shows no picture and no name.
AwardLook ofGundam(const gundam::GundamRecord* gundam, std::uint64_t count) {
    AwardLook look;
    // A null record forces the count to 0, whatever the caller passed.
    look.count = gundam ? count : 0;
    look.graded = true;
    const gundam::GundamBaseInfo* base = gundam ? gundam->getBaseInfo() : nullptr;
    if (!base) return look;
    look.name = base->getGName();
    look.desc = base->getDesc();
    look.picture = Picture::kGundam;
    look.pictureId = base->getResId();
    if (const gundam::GundamGradeInfo* grade = base->getGradeInfo()) look.gradeColor = grade->getColor();
    return look;
}

AwardLook ofStar(const stars::StarCurInfo* star) {
    AwardLook look;
    look.picture = Picture::kStar;
    look.graded = true;
    look.gradeColor = models()->getStarsModel()->getStarColorByGrade(star->getGrade());
    if (const stars::StarBaseInfo* base = star->getBaseInfo()) {
        look.name = base->getName();
        // The picture id is the star's type, so stars of one type share a picture and differ by
        // grade colour.
        look.pictureId = base->getType();
    }
    return look;
}

}  // namespace

std::optional<AwardLook> AwardLook::of(const drop::Drop* drop) {
    if (!drop) return {};
    switch (drop->getType()) {
    case drop::kDropTypeItem:
    // Items and packages carry the same payload, so one helper serves both.
    case drop::kDropTypePkg: return ofItem(drop->getItem());
    case drop::kDropTypeEquip: return ofEquip(drop->getEquip());
    case drop::kDropTypeSoul: {
        const warrior::SoulInfo* soul = drop->getSoul();
        // A soul looks like its warrior; the count and the mark set next tell them apart.
        AwardLook look = ofWarrior(soul->getBaseInfo(), soul->getWid(), soul->getNum());
        look.mark = Mark::kSoul;
        return look;
    }
    case drop::kDropTypeWarrior: {
        const warrior::WarriorCurInfo* hero = drop->getWarrior();
        return ofWarrior(hero->getBaseInfo(), hero->getWid(), 1);
    }
    case drop::kDropTypeCoin: return ofCurrency("ITEM_COIN", drop->getCoin());
    case drop::kDropTypePoint: return ofCurrency("ITEM_POINT", drop->getPoint());
    case drop::kDropTypePower: return ofCurrency("ITEM_POWER", drop->getPower());
    case drop::kDropTypeChiNum: return ofCurrency("ITEM_CHINUM", drop->getChiNum());
    case drop::kDropTypeVip: return ofVip(drop->getVip());
    case drop::kDropTypeAvatar: return ofAvatar(drop->getAvatarInfo());
    case drop::kDropTypeAlchemy: return ofAlchemy(drop->getAlchemy());
    case drop::kDropTypeGundam: return ofGundam(drop->getGundam(), 1);
    case drop::kDropTypeGundamFrag: {
        const gundam::GundamFragInfo* piece = drop->getGundamFrag();
        // The fragment is passed as a gundam record and so takes the gundam's name and picture.
        // ofGundam accepts null, but the count is read here first and needs its own check.
        AwardLook look = ofGundam(piece, piece ? piece->getNum() : 0);
        look.mark = Mark::kFrag;
        return look;
    }
    case drop::kDropTypeStar: return ofStar(drop->getStarInfo());
    default: return {};
    }
}
