/*
 * Grants the awards of a reply. The handlers of "drop" and "drops" first file the awards in the
 * drop model under the request's "uuid", for the popup, and then pass each to saveDrops(), which
 * credits the player or the owning model. Showing the popup is a separate step that the request's
 * handler takes.
 */
#include "model/drop/AwardModels.h"
#include "model/drop/DropModel.h"
#include "network/Replies.h"
#include "network/requests/PveRequests.h"

namespace replies {
namespace {

using namespace ::drop;

void saveRecord(Drop* award) {
    // Each part is tested on its own, so an award holding several parts has all of them stored.
    if (auto* stack = award->getItem()) models()->getItemModel()->addItemNumByID(stack->getItemId(), stack->getNum());
    if (auto* piece = award->getEquip()) models()->getEquipModel()->addEquip(piece, true);
    if (auto* soul = award->getSoul()) models()->getWarriorModel()->addSoul(soul, true);
    if (auto* dress = award->getAvatarInfo()) models()->getAvatarModel()->addAvatar(dress);
    if (auto* pill = award->getAlchemy()) models()->getAlchemyModel()->addAlchemy(pill, true);
    if (auto* gundam = award->getGundam()) models()->getGundamModel()->addGundam(gundam);
    if (auto* frag = award->getGundamFrag()) models()->getGundamModel()->addGundamFrag(frag->getId(), frag->getNum());
    if (auto* star = award->getStarInfo()) models()->getStarsModel()->addStar(star);
    if (auto* hero = award->getWarrior()) {
        models()->getWarriorModel()->addWarrior(hero, true);
        hero->computeWarriorProps();
    }
}

// Gives one award to the model that owns such things. That gets a record of its own, apart from the popup's.
void saveDrops(JsonView award) {
    switch (award["type"].asUInt()) {
    case kDropTypeCoin: return player()->changeCoins(award["coin"].asInt64());
    case kDropTypePoint: return player()->changePoints(award["point"].asInt());
    case kDropTypePower: return player()->changePower(award["power"].asInt(), true);
    case kDropTypeChiNum: return models()->getAlchemyModel()->parseDropChiNum(award["chi"]);
    case kDropTypeVip:
        // Taking the maximum keeps an award from lowering the level: a player at 5 who gets an
        // award of 3 stays at 5.
        return player()->setVipLevel(std::max<std::uint8_t>(player()->getVipLevel(), award["vip"].asUInt()));
    default:
        // Types not listed above are parsed into a Drop; when that yields null, nothing is
        // granted.
        if (Drop* parsed = models()->getDropModel()->parseDrop(award)) saveRecord(parsed);
    }
}

void drops(JsonView args, JsonView awards) {
    models()->getDropModel()->addDrops(awards, args["uuid"].asUInt());
    for (JsonView award : awards.elements()) saveDrops(award);
}

void drop(JsonView args, JsonView award) {
    models()->getDropModel()->addDrop(award, args["uuid"].asUInt());
    saveDrops(award);
}

// Grants the award at most once: an entry under this "uuid" in the drop model means that the
// "drop" handler has run. Either way the awards are filed before the popup is asked for.
void movieAward(JsonView args, JsonView data) {
    // With auto-save on, the data key has granted it already.
    if (!models()->getDropModel()->hasDropArray(args["uuid"].asUInt())) drop(args, data["drop"]);
    showDrops(args);
}

const DataKeyRows kDataKeys{
    {"drops", drops},
    {"drop", drop},
};

const RequestRows kRequests{
    {requests::Explore_getVideoAward, movieAward},
};

}  // namespace
}  // namespace replies
