/*
 * Fills the tower's records from server replies and table rows, and derives the values that also
 * need other models: the rounds left from the config, the discounted continue price from the user
 * model. TowerInfo::parse runs on a record that already holds data, so a partial reply updates it
 * in place.
 */
#include "model/tower/TowerRecords.h"

#include <cmath>

#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/item/ItemModel.h"
#include "model/user/UserModel.h"

namespace tower {
namespace {

// The field's present value is the fallback, so an absent member changes nothing. The cast keeps
// the low 16 bits: 65537 would be stored as 1.
void read16(JsonView json, std::string_view name, std::uint16_t& field) {
    field = static_cast<std::uint16_t>(json[name].asUInt(field));
}

}  // namespace

TowerBuff* TowerBuff::create(JsonView json) {
    auto* buff = engine::construct<TowerBuff>();
    read16(json, "id", buff->id);
    read16(json, "value", buff->value);
    read16(json, "bid", buff->bid);
    read16(json, "cost", buff->cost);
    return buff;
}

TowerInfo* TowerInfo::create() {
    auto* info = engine::construct<TowerInfo>();
    info->item = item::ItemInfo::create();
    return info;
}

void TowerInfo::parse(JsonView tower) {
    read16(tower, "mid", mid);
    read16(tower, "mnum", mnum);
    read16(tower, "oldnum", oldnum);
    read16(tower, "scores", scores);
    read16(tower, "rnum", rnum);
    read16(tower, "rstatus", rstatus);
    read16(tower, "item_lv", item_lv);
    read16(tower, "last_hard", last_hard);
    read16(tower, "continue", continueNum);
    tower.read("points", points);
    tower.read("lid", lid);
    if (JsonView bonus = tower["m_item"]; bonus.isObject() && !bonus.empty())
        models()->getItemModel()->parseItem(bonus, item);
    // An absent list leaves the offer as it was; a present but empty one withdraws it, since the
    // buffs are cleared and needChooseBuff stays false.
    if (tower.has("buffstr")) {
        buffs.clear();
        needChooseBuff = false;
        for (JsonView buff : tower["buffstr"].elements()) {
            buffs.add(TowerBuff::create(buff));
            needChooseBuff = true;
        }
    }
}

// Comparing first keeps the unsigned subtraction from wrapping: a limit of 3 with 4 rounds started
// gives 0.
unsigned TowerInfo::todayRound() const {
    unsigned rounds = configUInt("TOWER_MAX_NUM");
    return rounds > rnum ? rounds - rnum : 0;
}

void TowerAdd::parse(JsonView json) {
    json.read("hp", hp);
    json.read("att", att);
    json.read("def", def);
    json.read("speed", speed);
    json.read("dodge", dodge);
    json.read("crit", crit);
    json.read("block", block);
}

TowerContinueData::TowerContinueData(const TableRow& row)
    : times(static_cast<std::uint16_t>(row.asInt(0))),
      vip(static_cast<std::uint16_t>(row.asInt(1))),
      coinFactor(static_cast<std::uint16_t>(row.asInt(2))),
      needPoint(static_cast<std::uint16_t>(row.asInt(3))),
      buffPercent(static_cast<std::uint16_t>(row.asInt(4))),
      power(static_cast<std::uint16_t>(row.asInt(5))) {}

// Rounds up after the discount: 15 points at a factor of 0.5 cost 8.
std::uint16_t TowerContinueData::getNeedPoint() const {
    float discounted = static_cast<float>(needPoint) * models()->getUserModel()->getPrivilegeDiscount();
    return static_cast<std::uint16_t>(std::ceil(discounted));
}

// The rank is not read from the reply, so it stays as it was until other code assigns it.
void TowerRankInfo::parse(JsonView json) {
    json.read("uid", uid);
    read16(json, "lv", lv);
    json.read("lid", lid);
    json.read("ldid", ldid);
    read16(json, "mnum", mnum);
    read16(json, "inrank", inrank);
    json.read("name", name);
}

}  // namespace tower
