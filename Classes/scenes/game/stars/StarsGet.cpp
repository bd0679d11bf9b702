/*
 * Runs the screen where stars are drawn for charts or points. Entering subscribes to the user's
 * draw data and to the item list, both of which lead to upData, and asks the model for fresh data.
 * A tap is checked for remaining draws and for the price, then sent to the server. The reply
 * updates items and draw data first, and then goes either to the drops display or to a popup with
 * the single star, whose end is reported to onShowed.
 */
#include "scenes/game/stars/StarsGet.h"

#include <fmt/format.h>

#include "components/BaseTips.h"
#include "engine/widget/MenuItem.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/config/ConfigModel.h"
#include "model/drop/DropEvents.h"
#include "model/item/ItemEvents.h"
#include "model/item/ItemModel.h"
#include "model/stars/StarsEvents.h"
#include "model/stars/StarsModel.h"
#include "network/HttpClient.h"
#include "scenes/game/Game.h"
#include "scenes/game/stars/StarEffect.h"
#include "utils/Lang.h"

using namespace stars;

namespace {

StarsModel* model() { return models()->getStarsModel(); }
unsigned chartId() { return configUInt("STAR_GET_ID"); }

}  // namespace

bool StarsGet::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/constellation/astrology")) return false;
    m_pStarNode->setVisible(false);
    // Names count from 1 and costs from 0: m_pCost1 shows getCost(0).
    for (unsigned i = 0; i < m_costs.size(); ++i) m_costs[i]->setString(fmt::format("{}", model()->getCost(i)));
    return true;
}

void StarsGet::bind(LayoutBinder& layout) {
    layout.member("m_pItemNum", m_pItemNum);
    layout.member("m_pItemNum1", m_pItemNum1);
    layout.member("m_pLeftTimes", m_pLeftTimes);
    layout.member("m_pStarNode", m_pStarNode);
    layout.members("m_pCost{}", m_costs, 1);
    layout.members("m_pDraw{}", m_draws, 1);
    layout.member("m_pFirstNBCard", m_pFirstNBCard);
    layout.menu("menuCallBack", &StarsGet::menuCallBack);
    layout.menu("GotoStarCallBack", {this, [] {}});
}

// The charts are followed whether or not the player held any on entry: a first chart arrives as a new record.
void StarsGet::onEnter() {
    DLayer::onEnter();
    observe(model(), kStarUserUpdate, &StarsGet::upData, Refresh::now);
    observe(models()->getItemModel(), kUpdateItemList, &StarsGet::followItem, Refresh::now);
    model()->starGetStarUser();
}

void StarsGet::followItem() {
    m_item.watch(models()->getItemModel()->getItemInfoByID(chartId()), kUpdateItemInfo, &StarsGet::upData);
}

void StarsGet::upData() {
    const unsigned left = model()->getdvTimes();
    m_pLeftTimes->setString(fmt::format("{}/{}", left, model()->getGetStarTime()));
    // With too few draws left for the day, the tap says so.
    for (engine::MenuItem* draw : m_draws) draw->setReady(left >= (unsigned(draw->getTag()) == kTenDraws ? kTen : 1));
    m_pItemNum->setString(fmt::format("{}", models()->getItemModel()->getItemNum(chartId())));
    m_pFirstNBCard->setVisible(model()->getisFirst());
}

void StarsGet::menuCallBack(engine::MenuItem* sender) {
    const unsigned kind = unsigned(sender->getTag());
    const unsigned left = model()->getdvTimes();
    // With 9 draws left a single draw goes on and a ten-draw is refused; with 0 both are.
    if (left == 0 || (kind == kTenDraws && left < kTen)) return tips()->alert(localText("StarTips1"));
    const StarGetInfo* row = model()->getStarInfoByType(kind);
    if (!row) return;
    // A price in charts comes first; points are asked for only when that price is 0. A row with
    // neither price sends no request.
    if (row->cost) {
        if (!prompts::hasItems(chartId(), row->cost)) return;
    } else if (row->altCost) {
        if (!prompts::hasPoints(row->altCost)) return;
    } else {
        return;
    }
    // No count is lowered here; the reply brings the changes.
    httpClient()->starsDivine(kind, {this, &StarsGet::onStarsDivine});
}

void StarsGet::onStarsDivine(JsonView args, JsonView reply) {
    if (!succeeded(reply)) return;
    JsonView data = reply["data"];
    // Applied before the returns below, so the counts are kept up even when there is no star to
    // show.
    for (JsonView change : data["item_changes"].elements())
        models()->getItemModel()->changeItemNumByID(change["itemId"].asUInt(), change["num"].asInt());
    model()->parseStarUser(data["starUser"]);
    if (data.has("drops")) {
        // The request's uuid tells listeners which draw is meant; no star popup opens on this
        // path.
        globalEvents()->postNotification(kShowDrops, engine::Integer::create(int(args["uuid"].asUInt())));
        return;
    }
    // A reply without a star shows nothing.
    StarCurInfo* star = model()->parseStar(data["drop"]["star"]);
    // The reply may arrive after the player has left this screen. The data is then already stored,
    // and only the popup is skipped.
    if (!star || !star->getBaseInfo() || !isRunning()) return;
    m_lastStar = star;
    StarEffect* effect = StarEffect::create(star);
    if (!effect) return;
    effect->setCallBack({this, &StarsGet::onShowed});
    // Set before the popup opens, since onShowed reads it back from the effect.
    effect->setUuid(args["uuid"].asUInt());
    game()->openPopup(effect);
}

void StarsGet::onShowed(StarEffect* effect) {
    // Posts the same uuid that the request carried, so the notice refers to this draw and not to a
    // later one.
    globalEvents()->postNotification(kRemoveDrops, engine::Integer::create(int(effect->getUuid())));
}
