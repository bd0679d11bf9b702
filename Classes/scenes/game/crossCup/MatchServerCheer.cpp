/*
 * Runs two popups that hand over to each other: one spends cheer items on a cross-server pairing,
 * the other lists what each cheer tier pays out. Either closes itself before opening its
 * counterpart and passes the pairing along, so the player comes back to the same match. The cheer
 * popup needs `setData` before it has anything to show. Counts and the player's total live in the
 * MatchServerModel; fresh counts from the server just redraw the view, while a cheer that was
 * bought is first added to the cached counts and then redrawn.
 */
#include "scenes/game/crossCup/MatchServerCheer.h"

#include <cmath>

#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/config/ConfigModel.h"
#include "model/item/ItemInfo.h"
#include "model/item/ItemModel.h"
#include "model/matchserver/MatchServerEvents.h"
#include "model/matchserver/MatchServerModel.h"
#include "model/user/UserInfo.h"
#include "model/user/UserModel.h"
#include "scenes/game/Game.h"
#include "scenes/game/crossCup/MatchServerBet.h"
#include "scenes/game/cup/MatchBet.h"
#include "utils/Lang.h"

using namespace match;

namespace {

constexpr engine::Size kTitleSize{536, 60}, kRewardSize{536, 123};
// Tiers are numbered from 1, so the configured needs are read from MATCH_REWARD_LV1 to
// MATCH_REWARD_LV3.
constexpr unsigned kTiers = 3;

unsigned tierNeed(unsigned tier) { return configUInt(fmt::format("MATCH_REWARD_LV{}", tier).c_str()); }

// Cheers still wanted for the next tier; 0 once the top one is reached.
unsigned cheersToGo(unsigned cheers) {
    // Counts on needs that rise with the tier, so the first one not reached is the next. With
    // needs of 10, 30 and 60, 12 cheers pass tier 1 and give 30 - 12 = 18, while exactly 30 pass
    // tier 2 as well and give 60 - 30 = 30.
    for (unsigned tier = 1; tier <= kTiers; ++tier) {
        // The comparison also keeps the unsigned subtraction from wrapping below zero.
        if (cheers < tierNeed(tier)) return tierNeed(tier) - cheers;
    }
    return 0;
}

// The player must come with its `oppDesp`, from which name, level and `lid` are taken. Callers set
// `mirrored` for the second slot.
void showPlayer(MatchPlay* play, const VSPlayer* player, bool mirrored) {
    play->upDataView(player->oppDesp->name, player->oppDesp->lv, player->oppDesp->lid, mirrored);
}

// Coins grow with the player's level.
std::string coinsText(unsigned num) {
    // Held as a float so that the division by 3 below keeps its fraction.
    const float level = player()->getUserLv();
    // Equals the level less a third. At level 10 it is 29 / 3, about 9.67, and 1.12 to that power
    // is about 2.99, so a `num` of 1000 becomes 2990 coins once the cast drops the fraction.
    const float exponent = (3 * level - 1) / 3;
    const auto amount = static_cast<unsigned>(std::pow(static_cast<double>(1.12f), exponent) * num);
    // Up to and including 10000 the amount is written out. Above that only whole ten thousands are
    // shown and the rest is dropped: 25999 gives 2 followed by the unit's text.
    if (amount <= 10000) return fmt::format("{}", amount);
    return formatText("%u%s", amount / 10000, localText("TenThousand"));
}

}  // namespace

bool MatchServerCheer::init() {
    m_model = models()->getMatchServerModel();
    // The layout has to be read before the lines below, which use the buttons and labels that
    // `bind` connects.
    if (!DPopup::init(true) || !addLayout("ui/ccb/match/matchPlayoffCheer")) return false;
    // The number is the count of cheers sent to the server, the key names the configured amount of
    // items they cost. Passing the key lets `help` look the cost up at the moment of the press.
    m_pHelpButton->getButton()->setCallback({this, [this](engine::MenuItem*) { help(1, "MATCH_CHEERONE"); }});
    m_pHelpTenButton->getButton()->setCallback({this, [this](engine::MenuItem*) { help(10, "MATCH_CHEERTEN"); }});
    m_ItemTTF1->setString(pluralText(localText("matchItemNAME2"), configUInt("MATCH_CHEERONE")));
    m_ItemTTF2->setString(pluralText(localText("matchItemNAME2"), configUInt("MATCH_CHEERTEN")));
    m_pNumOneTTf->setString(fmt::format("{}", configUInt("MATCH_CHEERONE")));
    m_pNumTenTTf->setString(fmt::format("{}", configUInt("MATCH_CHEERTEN")));
    return true;
}

// The widgets come in two parallel groups, one under `m_pTwo` and one under `m_pOne`. `setData`
// shows exactly one of them, so a widget added to one group usually needs its twin in the other.
void MatchServerCheer::bind(LayoutBinder& layout) {
    layout.member("m_pTwo", m_pTwo);
    layout.member("m_pPlay1", m_pPlay1);
    layout.member("m_pPlay2", m_pPlay2);
    layout.member("m_pServerTTF1", m_pServerTTF1);
    layout.member("m_pServerTTF2", m_pServerTTF2);
    layout.member("m_pOwn1", m_pOwn1);
    layout.member("m_pOwn2", m_pOwn2);
    layout.member("m_pPOPTTF", m_pPOPTTF);
    layout.member("m_pPOPTTF1", m_pPOPTTF1);
    layout.member("m_pAddTTF", m_pAddTTF);
    layout.member("m_pAddTTF1", m_pAddTTF1);
    layout.member("m_pOne", m_pOne);
    layout.member("m_pOnePlay1", m_pOnePlay1);
    layout.member("m_pOnePlay2", m_pOnePlay2);
    layout.member("m_pOneServerTTF1", m_pOneServerTTF1);
    layout.member("m_pOneServerTTF2", m_pOneServerTTF2);
    layout.member("m_pOnePOPTTF", m_pOnePOPTTF);
    layout.member("m_pOnePOPTTF1", m_pOnePOPTTF1);
    layout.member("m_pOneAddTTF", m_pOneAddTTF);
    layout.member("m_pOneAddTTF1", m_pOneAddTTF1);
    layout.member("m_pLimitTTF", m_pLimitTTF);
    layout.member("m_ItemTTF1", m_ItemTTF1);
    layout.member("m_ItemTTF2", m_ItemTTF2);
    layout.member("m_pNumOneTTf", m_pNumOneTTf);
    layout.member("m_pNumTenTTf", m_pNumTenTTf);
    layout.member("m_pHelpButton", m_pHelpButton);
    layout.member("m_pHelpTenButton", m_pHelpTenButton);
    layout.member("m_pTimeTTf", m_pTimeTTf);
    layout.member("m_pNumTTf", m_pNumTTf);
    layout.member("m_pGift1", m_pGift1);
    layout.member("m_pGift2", m_pGift2);
    layout.member("m_pGift3", m_pGift3);
    layout.member("m_pCheerInfo", m_pCheerInfo);
    layout.menu("lookBtnCallBack", {this, [this] {
                                        // The line-up view gets the current pairing at each
                                        // opening but is added only while it has no parent, as a
                                        // node can't be added to a second one.
                                        m_formation.open([this](MatchFormation& view) {
                                            view.updateVSInfo(m_pairing, true);
                                            if (!view.getParent()) addChild(&view, 1, 0);
                                        });
                                    }});
    layout.menu("closeCallBack", {this, [this] { closePopup(); }});
    layout.menu("lookItemBtnCallBack", &MatchServerCheer::lookItem);
}

void MatchServerCheer::setData(VSInfo* pairing) {
    // A null pairing leaves the popup as it is, and the same pairing again doesn't ask the server
    // a second time.
    if (!pairing || pairing == m_pairing) return;
    m_pairing = pairing;
    // `same1` and `same2` tell which sides belong to the own server. Only when both do does the
    // two-sided group appear.
    const bool both = pairing->same1 && pairing->same2;
    m_pTwo->setVisible(both);
    m_pOne->setVisible(!both);
    if (both) {
        m_pServerTTF1->setString(pairing->server1);
        m_pServerTTF2->setString(pairing->server2);
        showPlayer(m_pPlay1, pairing->player1, false);
        showPlayer(m_pPlay2, pairing->player2, true);
        m_pOwn1->setVisible(pairing->same1);
        m_pOwn2->setVisible(pairing->same2);
    } else {
        // The own server's player takes the first slot: with only `same2` set, player 2 and server
        // 2 move to the front. `updateView` makes the same choice by `same1`, and the two must
        // agree or the counts would stand under the wrong player.
        const bool first = pairing->same1;
        m_pOneServerTTF1->setString(first ? pairing->server1 : pairing->server2);
        m_pOneServerTTF2->setString(first ? pairing->server2 : pairing->server1);
        showPlayer(m_pOnePlay1, first ? pairing->player1 : pairing->player2, false);
        showPlayer(m_pOnePlay2, first ? pairing->player2 : pairing->player1, true);
    }
    // The limit is a fraction, so 0.5 is shown as 50%.
    m_pLimitTTF->setString(formatText("%d%%", static_cast<unsigned>(m_model->getLimitByF(pairing->finalNum) * 100)));
    // The answer comes later as an event. Until then the call below draws the cached counts, or
    // zeros if there are none yet.
    m_model->getHttpCheerInfo(pairing->finalNum, pairing->mid);
    updateCheerTime();
}

void MatchServerCheer::onEnter() {
    DPopup::onEnter();
    // Fresh counts are already complete and need only drawing, whereas a confirmed cheer has to
    // pass through `updateCheerTime`, which adds it to the cache first.
    observe(m_model, kMatchServerCheerInfoUpdate, &MatchServerCheer::updateView);
    observe(m_model, kMatchParsecrosscupcheerOk, &MatchServerCheer::updateCheerTime);
}

// After a cheer was bought, its cheers join the cached counts of the own server's sides; the model counts only those
// the server took.
void MatchServerCheer::updateCheerTime() {
    if (!m_pairing) return;
    if (marchServer::CheerInfo* counts = m_model->getChaeerInfoByFandMid(m_pairing->finalNum, m_pairing->mid)) {
        // With ten cheers bought and only `same2` set, `cheerNum2` rises by 10 and `cheerNum1`
        // stays. If both sides are of the own server, both rise by 10.
        const unsigned bought = m_model->getTimes();
        if (m_pairing->same1) counts->cheerNum1 += bought;
        if (m_pairing->same2) counts->cheerNum2 += bought;
    }
    // Cleared at once because `setData` runs this method too, and the same purchase would
    // otherwise be added again.
    m_model->setTimes(0);
    const unsigned cheers = m_model->getmCrossUser()->cheerNum;
    m_pTimeTTf->setString(fmt::format("{}", cheers));
    // The gift shown is that of the tier being worked towards. With needs of 10, 30 and 60, 9
    // cheers show the first, 10 the second and 30 the third, which stays on display after 60.
    m_pGift1->setVisible(cheers < tierNeed(1));
    m_pGift2->setVisible(cheers >= tierNeed(1) && cheers < tierNeed(2));
    m_pGift3->setVisible(cheers >= tierNeed(2));
    m_pNumTTf->setString(fmt::format("{}", cheersToGo(cheers)));
    // At the top tier `cheersToGo` gives 0, so the hint about missing cheers is hidden.
    m_pCheerInfo->setVisible(cheers < tierNeed(3));
    updateView();
}

void MatchServerCheer::updateView() {
    if (!m_pairing) return;
    const marchServer::CheerInfo* counts = m_model->getChaeerInfoByFandMid(m_pairing->finalNum, m_pairing->mid);
    const float limit = m_model->getLimitByF(m_pairing->finalNum);
    const unsigned one = counts ? counts->cheerNum1 : 0, two = counts ? counts->cheerNum2 : 0;
    // Without counts both groups are filled with zeros, whichever is visible. With counts only the
    // group that `setData` chose is written, hence the return at the end of this block.
    if (!counts || (m_pairing->same1 && m_pairing->same2)) {
        m_pPOPTTF->setString(fmt::format("{}", one));
        m_pPOPTTF1->setString(fmt::format("{}", two));
        m_pAddTTF->setString(cheerBonus(one, limit));
        m_pAddTTF1->setString(cheerBonus(two, limit));
        if (counts) return;
    }
    // With `same1` unset, 200 cheers on side 1 and 500 on side 2, the first slot gets 500 and the
    // second 200, following the players as `setData` placed them.
    const unsigned featured = m_pairing->same1 ? one : two, other = m_pairing->same1 ? two : one;
    m_pOnePOPTTF->setString(fmt::format("{}", featured));
    m_pOneAddTTF->setString(cheerBonus(featured, limit));
    m_pOnePOPTTF1->setString(fmt::format("{}", other));
    m_pOneAddTTF1->setString(cheerBonus(other, limit));
}

void MatchServerCheer::help(unsigned times, const char* itemsKey) {
    if (!m_pairing) return;
    const unsigned itemId = configUInt("MATCH_CHEERITEMID");
    const item::ItemInfo* items = models()->getItemModel()->getItemInfoByID(itemId);
    // An item without an entry counts as too few. The notification carries the item's id so that
    // its receiver knows which one is short.
    if (!items || items->getNum() < configUInt(itemsKey)) {
        return globalEvents()->postNotification(kNotEnoughItems, engine::Integer::create(static_cast<int>(itemId)));
    }
    // Nothing on screen changes yet; the totals move when the model reports the cheer and
    // `updateCheerTime` runs.
    m_model->getHttpCrossCupCheer(m_pairing->finalNum, m_pairing->mid, times);
}

// The tier list takes this popup's place; the popup is held until it has handed on its pairing.
void MatchServerCheer::lookItem() {
    const RefPtr<MatchServerCheer> held = this;
    const RefPtr<VSInfo> pairing = m_pairing;
    closePopup();
    if (!pairing) return;
    MatchRewardView* tiers = MatchRewardView::create();
    if (!tiers) return logRefusedView(typeid(MatchRewardView));
    tiers->updateView(m_model->getCheerRewardInfoByFandLv(pairing->finalNum, 0));
    // The tier list doesn't show the pairing. It keeps it only so that its `close` can open a
    // cheer popup for the same match.
    tiers->setVsInfo(pairing);
    game()->openPopup(tiers);
}

void MatchRewardTitleCell::bind(LayoutBinder& layout) {
    layout.member("m_pGift1", m_pGift1);
    layout.member("m_pGift2", m_pGift2);
    layout.member("m_pGift3", m_pGift3);
    layout.member("m_pNumTTF", m_pNumTTF);
}

void MatchRewardTitleCell::updateCellView(unsigned tier) {
    // All three flags are set each time, so a cell filled again for another tier keeps no gift
    // from before.
    m_pGift1->setVisible(tier == 1);
    m_pGift2->setVisible(tier == 2);
    m_pGift3->setVisible(tier == 3);
    m_pNumTTF->setString(fmt::format("{}", tierNeed(tier)));
}

void MatchRewardCell::bind(LayoutBinder& layout) {
    layout.member("m_pNum", m_pNum);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pName", m_pName);
}

void MatchRewardCell::updateCellView(const marchServer::MatchServerConfig* row) {
    // The icon is added as a child below, so a cell filled again would otherwise stack the new
    // icon on the old one.
    m_pContainer->removeAllChildren();
    switch (row->type) {
    // Only coins are scaled by the player's level; the other kinds show `num` as configured.
    case 6:
        m_pName->setString(localText("Coin"));
        m_pNum->setString(coinsText(static_cast<unsigned>(row->num)));
        m_pContainer->addChild(resources()->getItemIcon50PForList(configUInt("ITEM_COIN")));
        break;
    case 7:
        m_pName->setString(localText("Point"));
        m_pNum->setString(fmt::format("{}", row->num));
        m_pContainer->addChild(resources()->getItemIcon50PForList(configUInt("ITEM_POINT")));
        break;
    case 1: {
        // A temporary item, made just to look up the name that belongs to the row's id. Without
        // base info the name stays empty.
        const RefPtr<item::ItemInfo> item =
            item::ItemInfo::create(static_cast<unsigned>(row->id), static_cast<unsigned>(row->num));
        m_pName->setString(item->getBaseInfo() ? item->getBaseInfo()->getItemName() : "");
        m_pNum->setString(fmt::format("{}", row->num));
        m_pContainer->addChild(resources()->getItemIcon50PForList(static_cast<unsigned>(row->id)));
        break;
    }
    default: break;
    }
}

bool MatchRewardView::init() {
    if (!DPopup::init(true) || !addLayout("ui/ccb/match/matchCheerReward")) return false;
    // A row without a reward is a title. That one test picks both the height and the kind of cell,
    // so the two can't disagree.
    m_table = ListView<ListCell>::addTo(
        m_pContainer, [this](unsigned row) { return m_rows[row].reward ? kRewardSize : kTitleSize; },
        [this](unsigned row) { return m_rows[row].reward ? 1u : 0u; });
    // Kinds are numbered in the order they are added: titles must come first to be kind 0, and
    // rewards second to be kind 1.
    m_table->addKind<MatchRewardTitleCell>(
        "ui/ccb/match/matchCheerRewardNeedCell",
        {this, [this](MatchRewardTitleCell* cell, unsigned row) { cell->updateCellView(m_rows[row].tier); }});
    m_table->addKind<MatchRewardCell>(
        "ui/ccb/match/matchCheerRewardCell",
        {this, [this](MatchRewardCell* cell, unsigned row) { cell->updateCellView(m_rows[row].reward); }});
    return true;
}

void MatchRewardView::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.menu("closeCallBack", &MatchRewardView::close);
}

void MatchRewardView::updateView(const ArrayOf<marchServer::MatchServerConfig>& rows) {
    m_rows.clear();
    // An empty list shows no titles at all. Rows with `lv` 1, 3 and 1 give title 1 with two
    // rewards, title 2 alone, then title 3 with one, six rows in all. Within a tier the given
    // order is kept, and an `lv` outside 1 to 3 is left out.
    if (!rows.empty()) {
        for (unsigned tier = 1; tier <= kTiers; ++tier) {
            m_rows.push_back({tier, nullptr});
            for (marchServer::MatchServerConfig* row : rows) {
                if (row->lv == static_cast<int>(tier)) m_rows.push_back({tier, row});
            }
        }
    }
    // Set after the rows are complete, because the list's callbacks index `m_rows` by row number.
    m_table->setCount(m_rows.size());
}

void MatchRewardView::close() {
    // The popup may lose its last reference in `closePopup`, so it is held to the end of the
    // method.
    const RefPtr<MatchRewardView> held = this;
    const RefPtr<VSInfo> pairing = m_pairing;
    closePopup();
    MatchServerCheer* cheer = MatchServerCheer::create();
    if (!cheer) return logRefusedView(typeid(MatchServerCheer));
    // Filled before it opens. This also asks the server for the counts again, as the new popup has
    // no pairing yet to compare with.
    cheer->setData(pairing);
    game()->openPopup(cheer);
}
