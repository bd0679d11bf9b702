/*
 * Applies replies about equipment and pills. The data keys carry plain updates, which are shown
 * without delay, whereas the strengthening requests pass their values with the length of the
 * effect. Selling and decomposing remove pieces by the ids in the request's arguments, as the
 * reply does not repeat them to these handlers.
 */
#include "model/alchemy/AlchemyModel.h"
#include "model/equip/EquipEvents.h"
#include "model/equip/EquipModel.h"
#include "model/user/UserModel.h"
#include "network/Replies.h"
#include "network/requests/GearRequests.h"

// Equipment and pills.
namespace replies {
namespace {

// Views show the new values once the enhance effect has played.
constexpr float kEffectSeconds = 0.5f;

EquipModel* equipment() { return models()->getEquipModel(); }
AlchemyModel* pills() { return models()->getAlchemyModel(); }

// The delay of 0 sets this apart from the strengthening handlers, which parse the same kind of
// record with kEffectSeconds.
void equip(JsonView, JsonView value) { equipment()->parseOneEquip(value, true, 0); }
void equips(JsonView, JsonView value) { equipment()->parseEquips(value, false); }
void alchemy(JsonView, JsonView value) { pills()->parseAlchemyMakeState(value); }
void alchemyPills(JsonView, JsonView value) { pills()->parseAlchemys(value); }
void chiNum(JsonView, JsonView value) { pills()->parseChiNum(value); }

void itemstrengthenEquips(JsonView args, JsonView data) {
    equipment()->parseOneEquip(data["equip"], true, kEffectSeconds);
    // Used items are booked by the handler of that data key; a reply without the member changes
    // nothing.
    applyDataKey("item_change", args, data["item_change"]);
}

void enhanceEquip(JsonView args, JsonView data) {
    // The test keeps the balance when the reply has no coin value, which would otherwise be read
    // as a number all the same.
    if (data["user"]["coin"].isNumber()) player()->updateCoins(data["user"]["coin"].asUInt64(), kEffectSeconds);
    itemstrengthenEquips(args, data);
}

// Only the consumed pieces are dealt with here, not the advanced one.
void equipAdvance(JsonView, JsonView data) { equipment()->removeConsumed(data["consumeEquipIds"]); }
void sellEquips(JsonView args, JsonView) { equipment()->removeEquip(args["id"].asUInt(), true); }

void inheritEquip(JsonView, JsonView data) {
    equipment()->parseEquips(data["equips"], true);
    // Posted after the parsing, so that listeners read the new values.
    globalEvents()->postNotification(kSmritiEquip);
}

// The list is announced once, with the last removal.
template <class Owner>
void removeAll(Owner* model, void (Owner::*remove)(unsigned, bool), JsonView list) {
    const std::vector<unsigned> ids = list.asUInts();
    // For the ids 7, 8 and 9 the flag is false, false, true. An empty list makes no call at all,
    // and so no announcement either.
    for (std::size_t index = 0; index < ids.size(); ++index) (model->*remove)(ids[index], index + 1 == ids.size());
}

void decomposeEquip(JsonView args, JsonView) {
    // Equipment sends its ids as "ids", pills send theirs as "aids"; both must be the names used
    // in the request.
    removeAll(equipment(), &EquipModel::removeEquip, args["ids"]);
    showDrops(args);
}

void decomposeAlchemy(JsonView args, JsonView) {
    removeAll(pills(), &AlchemyModel::removeAlchemy, args["aids"]);
    showDrops(args);
}

void alchemyStrengthen(JsonView, JsonView data) {
    // The pill waits for the effect, while the chi number is applied at once.
    pills()->parseOneAlchemy(data["alchemyPill"], true, kEffectSeconds);
    pills()->parseChiNum(data["chiNum"]);
}

const DataKeyRows kDataKeys{
    {"equip", equip}, {"equips", equips}, {"alchemy", alchemy}, {"alchemyPills", alchemyPills}, {"chiNum", chiNum},
};

const RequestRows kRequests{
    {requests::Equip_auto, enhanceEquip},
    {requests::Equip_strengthen, enhanceEquip},
    {requests::Equip_itemStrengthen, itemstrengthenEquips},
    {requests::Equip_advance, equipAdvance},
    {requests::Equip_sell, sellEquips},
    {requests::Equip_inherit, inheritEquip},
    {requests::Equip_decompose, decomposeEquip},
    {requests::Alchemy_strengthen, alchemyStrengthen},
    {requests::Alchemy_decompose, decomposeAlchemy},
};

}  // namespace
}  // namespace replies
