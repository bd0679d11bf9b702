/*
 * Implements the pages of a running climb: choosing a fight, choosing a buff, and paying to
 * continue after a defeat. Each UpdateInfo copies the climb's state from the tower model into the
 * layout, and the button handlers send requests. Successful replies for a buff or a continue lead
 * to the difficulty page through the delegate. TowerBlock, which the pages share, draws the
 * five-floor block and the bonuses gathered. The continue page works out its price in offer(),
 * both for display and again on the tap.
 */
#include "scenes/game/tower/TowerClimb.h"

#include "components/BaseTips.h"
#include "components/ResourceManager.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/drop/DropEvents.h"
#include "model/item/ItemInfo.h"
#include "model/tower/TowerEvents.h"
#include "model/tower/TowerModel.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"
#include "utils/Lang.h"

using namespace tower;

namespace {

constexpr int kBlockFloors = 5;
// Ordered by a buff's bid, which counts from 1, so bid 1 uses the first picture and bid 7 the
// last.
constexpr const char* kBuffIcons[] = {"gong.png", "fang.png",    "xue.png",   "su.png",
                                      "bao.png",  "zhaojia.png", "shanbi.png"};

// The cast cuts the decimals off instead of rounding: 0.257 shows as 25%.
std::string percentOf(float fraction) { return fmt::format("{}%", static_cast<int>(fraction * 100)); }

engine::Sprite* buffIcon(TowerBuff* buff) {
    // Keeps the index inside the icon table. The correction is written into the buff itself, so
    // whoever reads that object afterwards also sees bid 1.
    if (buff->bid < 1 || buff->bid > 7) buff->bid = 1;
    return engine::Sprite::create(std::string("ui/tower/") + kBuffIcons[buff->bid - 1]);
}

// Replaces whatever the holder had, so repeated updates do not stack pictures; a null picture
// leaves it empty.
void showOnly(engine::Node* holder, engine::Node* picture) {
    holder->removeAllChildren();
    if (picture) holder->addChild(picture);
}

}  // namespace

void TowerBlock::bind(LayoutBinder& layout) {
    layout.members("m_point{}", points);
    layout.members("m_tips_{}", tips);
    layout.member("m_attackAdd", attackAdd);
    layout.member("m_defenseAdd", defenseAdd);
    layout.member("m_hpAdd", hpAdd);
}

// The floors of the block are those from the last multiple of five; the block of a multiple of five ends with it.
void TowerBlock::show(unsigned mid, const TowerAdd* add) const {
    const int m = static_cast<int>(mid);
    for (int n = 0; n < kBlockFloors; ++n) {
        // Floor 12 gives 10 + n + 1 and floor 15 gives 11 + n, so both show the block from 11 to
        // 15, with tips at n = 1 and n = 4 for floors 12 and 15.
        const int floor = m % kBlockFloors != 0 ? kBlockFloors * (m / kBlockFloors) + n + 1 : m - 4 + n;
        // Points are indexed differently from tips: floor 12 lights point 2 and floor 15 lights
        // point 0. Point 0 thus stands for the block's last floor, and points 1 to 4 for the first
        // four.
        if (points[n]) points[n]->setVisible(n == m % kBlockFloors);
        if (tips[n]) tips[n]->setVisible(floor % 3 == 0);
    }
    // attackAdd speaks for all three bonus labels, so a layout must have the three together or
    // none. Without them, add is not read.
    if (!attackAdd) return;
    attackAdd->setString(percentOf(add->att));
    defenseAdd->setString(percentOf(add->def));
    hpAdd->setString(percentOf(add->hp));
}

void TowerDifficulty::bind(LayoutBinder& layout) {
    m_block.bind(layout);
    layout.member("m_MissionName", m_MissionName);
    layout.member("m_HavePower", m_HavePower);
    layout.member("m_btnEasyFight", m_btnEasyFight);
    layout.member("m_btnNormalFight", m_btnNormalFight);
    layout.member("m_btnHardFight", m_btnHardFight);
    layout.member("m_EasyReward", m_EasyReward);
    layout.member("m_EasyInteral", m_EasyInteral);
    layout.member("m_NormalReward", m_NormalReward);
    layout.member("m_NormalInteral", m_NormalInteral);
    layout.member("m_HardReward", m_HardReward);
    layout.member("m_HardInteral", m_HardInteral);
    layout.member("m_EasyBackground", m_EasyBackground);
    layout.member("m_EasyItem", m_EasyItem);
    layout.member("m_NormalBackground", m_NormalBackground);
    layout.member("m_NormalItem", m_NormalItem);
    layout.member("m_HardBackground", m_HardBackground);
    layout.member("m_HardItem", m_HardItem);
    layout.member("m_pass", m_pass);
    layout.member("m_unPass", m_unPass);
    layout.menu("onSelectFight", &TowerDifficulty::onSelectFight);
}

void TowerDifficulty::UpdateInfo() {
    // The fixed rewards are written before the climb is checked, so they appear even when there is
    // no climb yet.
    m_EasyReward->setString("1");
    m_EasyInteral->setString("1");
    m_NormalReward->setString("3");
    m_NormalInteral->setString("3");
    m_HardReward->setString("5");
    m_HardInteral->setString("5");
    TowerInfo* state = climb();
    if (!state) return;
    const std::pair<engine::Node*, engine::Node*> columns[] = {
        {m_EasyBackground, m_EasyItem}, {m_NormalBackground, m_NormalItem}, {m_HardBackground, m_HardItem}};
    for (unsigned level = 1; level <= 3; ++level) {
        auto [background, holder] = columns[level - 1];
        holder->removeAllChildren();
        // The bonus item belongs to one difficulty: an item_lv of 2 marks the normal column and
        // hides the other two, and a value outside 1 to 3 hides them all.
        const bool bonus = state->item_lv == level;
        background->setVisible(bonus);
        holder->setVisible(bonus);
        if (bonus && state->item) showOnly(holder, resources()->getItemIcon50P(state->item->getItemId()));
    }
    m_block.show(state->mid, m_model->getTowerAdd());
    m_MissionName->setString(fmt::format("{}", state->mid));
    m_HavePower->setString(fmt::format("{}", state->scores));
    // Compares the last hard floor with the current one: on floor 15, a last_hard of 15 shows the
    // pass mark, and 14 shows the other.
    m_pass->setVisible(state->last_hard >= state->mid);
    m_unPass->setVisible(state->last_hard < state->mid);
}

// The fight buttons carry their difficulty in their tag.
void TowerDifficulty::onSelectFight(engine::MenuItem* sender) {
    httpClient()->towerFight(static_cast<unsigned>(sender->getTag()));
}

void TowerChooseBuff::bind(LayoutBinder& layout) {
    layout.member("m_MissionName", m_MissionName);
    layout.member("m_HavePower", m_HavePower);
    layout.members("m_BuffType{}", m_BuffType);
    layout.members("m_UseValue{}", m_UseValue);
    layout.members("m_BuffValue{}", m_BuffValue);
    layout.members("m_btnBuffChoose{}", m_btnBuffChoose);
    // Binds just the bonus labels of the block. Its points and tips stay null here, which is why
    // TowerBlock::show tests them one by one.
    layout.member("m_attackAdd", m_bonuses.attackAdd);
    layout.member("m_defenseAdd", m_bonuses.defenseAdd);
    layout.member("m_hpAdd", m_bonuses.hpAdd);
    layout.menu("onChoose", &TowerChooseBuff::onChoose);
}

// Slots past the buffs on offer keep what the layout shows.
void TowerChooseBuff::UpdateInfo() {
    TowerInfo* state = climb();
    if (!state || state->buffs.size() == 0) return;
    for (unsigned slot = 0; slot < 3 && slot < state->buffs.size(); ++slot) {
        TowerBuff* buff = state->buffs.at(slot);
        showOnly(m_BuffType[slot], buffIcon(buff));
        m_UseValue[slot]->setString(fmt::format("{}", buff->cost));
        m_BuffValue[slot]->setString(fmt::format("+{}%", buff->value));
        // The button carries its buff, so onChoose needs no slot number. A button that was never
        // given one does nothing when tapped.
        m_btnBuffChoose[slot]->setUserObject(buff);
    }
    m_MissionName->setString(fmt::format("{}", state->mid));
    m_HavePower->setString(fmt::format("{}", state->scores));
    m_bonuses.show(state->mid, m_model->getTowerAdd());
}

void TowerChooseBuff::onChoose(engine::MenuItem* sender) {
    auto* buff = dynamic_cast<TowerBuff*>(sender->getUserObject());
    if (!buff) return;
    // A cost equal to the scores held is still affordable.
    if (climb()->scores < buff->cost) return BaseTips::sharedTips()->warning(localText("TOWERPOWERNOTENOUGH"));
    // Kept for ChooseResult, which gets the request and the reply but not the chosen buff.
    m_cost = buff->cost;
    httpClient()->towerSetBuff(buff->id, {this, &TowerChooseBuff::ChooseResult});
}

// The reply leaves the climb out: the cost comes off here, once.
void TowerChooseBuff::ChooseResult(JsonView, JsonView reply) {
    // A failed request leaves the scores and the offered buffs untouched, so the player can choose
    // again.
    if (!succeeded(reply) || !isLive()) return;
    m_delegate->NavigateTo(kTowerDifficulty);
    // The cost is made signed before it is negated, since negating an unsigned value would wrap.
    // With 40 scores and a cost of 15, the model is given -15.
    m_model->AddTowerScores(-static_cast<int>(m_cost));
    m_model->ClearTowerBuff();
    // Posted after the model has changed, because the tower answers by reading the model to pick
    // its page.
    m_model->postNotification(kUpdateTowerInfo);
    m_cost = 0;
}

bool TowerContinue::init() {
    if (!initPage("ui/ccb/tower/TowerContinue")) return false;
    // Must follow initPage, which loads the layout that binds the button. Whether a replay is
    // offered is decided here once, not on each update.
    m_btnReplay->setCallback({this, [this] { m_model->replayBattle(); }});
    m_pNodeReplay->setVisible(m_model->isCanReplayBattle());
    return true;
}

void TowerContinue::bind(LayoutBinder& layout) {
    m_block.bind(layout);
    layout.member("m_MissionName", m_MissionName);
    layout.member("m_Icon", m_Icon);
    layout.member("m_HaveIcon", m_HaveIcon);
    layout.member("m_Money", m_Money);
    layout.member("m_Buff", m_Buff);
    layout.member("m_RebirthCounts", m_RebirthCounts);
    layout.member("m_CanRebirthCounts", m_CanRebirthCounts);
    layout.member("m_VipLev", m_VipLev);
    layout.member("m_HavePower", m_HavePower);
    layout.member("m_pPoint", m_pPoint);
    layout.member("m_btnContinueCancel", m_btnContinueCancel);
    layout.member("m_btnContinueOk", m_btnContinueOk);
    layout.member("m_btnReplay", m_btnReplay);
    layout.member("m_pNodeReplay", m_pNodeReplay);
    layout.menu("onContinue", &TowerContinue::onContinue);
}

// The last row for the next continue prices it; the VIP level's highest row is the allowance. Without a row for the
// next continue, the table's last row gives both.
TowerContinue::Offer TowerContinue::offer() {
    TowerModel* model = models()->getTowerModel();
    ArrayOf<TowerContinueData> rows(model->getContinueDatas());
    Offer offer;
    if (rows.size() == 0) return offer;
    const unsigned next = model->getTowerInfo()->continueNum + 1u, vip = player()->getVipLevel();
    for (TowerContinueData* row : rows) {
        // The price depends on the number of the continue alone, not on the VIP level. After two
        // continues, next is 3 and the row with times 3 sets the price.
        if (row->times == next) offer.row = row;
        // If the VIP level has rows with times 3 and 4, the allowance is 4; a level without rows
        // gets 0.
        if (row->vip == vip) offer.allowed = std::max<unsigned>(offer.allowed, row->times);
    }
    if (!offer.row) {
        offer.row = rows.back();
        // Overrides what the VIP level allowed. If the table ends at times 5 and five continues
        // are used, the allowance is 5, and the test of 5 against 5 refuses another.
        offer.allowed = offer.row->times;
    }
    offer.coins = model->getNeedCoins(offer.row);
    // Points are asked for when the coin price is zero, so an offer never charges both.
    if (offer.coins == 0) offer.points = offer.row->getNeedPoint();
    return offer;
}

void TowerContinue::UpdateInfo() {
    TowerInfo* state = climb();
    const Offer price = offer();
    if (!state || !price.row) return;
    // A nonzero coin price selects coins for the icons, the price and the balance; otherwise these
    // show points, even at a price of 0.
    const bool coins = price.coins != 0;
    const char* icon = coins ? "ui/common/icon_gold.png" : "ui/common/icon_money.png";
    showOnly(m_Icon, engine::Sprite::create(icon));
    showOnly(m_HaveIcon, engine::Sprite::create(icon));
    m_Money->setString(fmt::format("{}", coins ? price.coins : price.points));
    m_HavePower->setString(coins ? fmt::format("{}", player()->getCoins()) : fmt::format("{}", player()->getPoints()));
    const unsigned used = state->continueNum;
    m_Buff->setString(fmt::format("+{}%", price.row->buffPercent));
    // Guards the unsigned subtraction: with 6 used and 5 allowed it shows 0 instead of wrapping to
    // a huge number.
    m_RebirthCounts->setString(fmt::format("{}", price.allowed > used ? price.allowed - used : 0));
    m_CanRebirthCounts->setString(fmt::format("{}", price.allowed));
    m_VipLev->setString(fmt::format("{}", player()->getVipLevel()));
    m_MissionName->setString(fmt::format("{}", state->mid));
    m_pPoint->setString(fmt::format("{}", price.row->power));
    m_block.show(state->mid, m_model->getTowerAdd());
    // A continue out of reach takes its tap to say what it needs.
    m_btnContinueOk->setReady(used < price.allowed && price.coins <= player()->getCoins() &&
                              price.points <= player()->getPoints());
}

// The cancel button's tag is 0: the round ends and the failed page opens at once.
void TowerContinue::onContinue(engine::MenuItem* sender) {
    if (sender->getTag() == 0) {
        httpClient()->towerEnd();
        if (m_delegate) m_delegate->NavigateTo(kTowerFailed);
        return;
    }
    // Worked out again on the tap, so changes to the climb or the VIP level since the last display
    // count.
    const Offer price = offer();
    if (!price.row) return;
    const unsigned vip = player()->getVipLevel();
    if (climb()->continueNum < price.allowed) {
        // The currency not in use has a price of 0, so its test passes and just the real price can
        // stop the request.
        if (price.coins > player()->getCoins()) return globalEvents()->postNotification(kNotEnoughCoin);
        if (price.points > player()->getPoints()) return globalEvents()->postNotification(kNotEnoughPoint);
        return httpClient()->towerGoon({this, &TowerContinue::ContinueResult});
    }
    // With the allowance used up, a player below the highest VIP level is pointed to the next one,
    // so level 3 reads about 4. At the highest level a plain warning is left.
    if (vip < models()->getUserModel()->getMaxVipLevel()) {
        return globalEvents()->postNotification(kNotEnoughVipLevel,
                                                engine::String::create(localText("RebirthNumIsOk%d", vip + 1)));
    }
    BaseTips::sharedTips()->warning(localText("CantNotRebirth"));
}

void TowerContinue::ContinueResult(JsonView request, JsonView reply) {
    if (!succeeded(reply)) return;
    // The drops are announced under the uuid of the request even if this page has gone in the
    // meantime; the navigation below needs the page to be live.
    globalEvents()->postNotification(kShowDrops, engine::Integer::create(request["uuid"].asInt()));
    if (isLive()) m_delegate->NavigateTo(kTowerDifficulty);
}
