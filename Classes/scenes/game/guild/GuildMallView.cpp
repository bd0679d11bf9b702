/*
 * Runs the guild shop: a header, the player's contribution, a countdown, and a table of slots
 * whose goods can be exchanged for contribution. Everything on show is read from the guild model
 * in updateView, which runs on entering and on each kGuildMallRefresh. Exchange and refresh check
 * the balance here first and then ask the server. Slots are told apart by position: the row index
 * chooses the goods offered, and index + 1 is the id used for exchanging.
 */
#include "scenes/game/guild/GuildMallView.h"

#include <fmt/format.h>

#include "components/BaseTips.h"
#include "components/CountdownLabel.h"
#include "components/ResourceManager.h"
#include "engine/widget/BitmapLabel.h"
#include "engine/widget/MenuItem.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/drop/Drop.h"
#include "model/drop/DropEvents.h"
#include "model/guild/GuildEvents.h"
#include "model/guild/GuildModel.h"
#include "model/item/ItemInfo.h"
#include "model/warrior/WarriorCurInfo.h"
#include "network/HttpClient.h"
#include "scenes/game/guild/GuildHead.h"
#include "utils/Lang.h"
#include "utils/TimeUtil.h"

using namespace guild;

namespace {

constexpr engine::Size kRowSize{640, 107};
constexpr float kSoulIconScale = 0.6f;
// Compared with the awardType of the goods; goods of another kind show neither name nor icon and
// have no details to open.
constexpr int kKindItem = 1, kKindSoul = 4;

}  // namespace

// Number of rows to show, locked ones included. With a step of 5, 3 initial and 2 locked slots,
// level 12 gives 12 / 5 + 3 + 2 = 7, and a maximum of 6 would cut that to 6.
unsigned GuildMallView::slotCount(unsigned guildLevel) {
    const unsigned step = configUInt("GUILD_MALL_CELL_STEP");
    if (!step) logWarning("GUILD_MALL_CELL_STEP is 0; the level opens no more slots");
    const unsigned slots =
        (step ? guildLevel / step : 0) + configUInt("GUILD_MALL_CELL_INIT") + configUInt("GUILD_MALL_CELL_LOCK");
    return std::min(slots, configUInt("GUILD_MALL_CELL_MAX"));
}

void GuildMallCell::bind(LayoutBinder& layout) {
    layout.member("m_pLock", m_pLock);
    layout.member("m_pUnlock", m_pUnlock);
    layout.member("m_pUnlockLevel", m_pUnlockLevel);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pName", m_pName);
    layout.member("m_pNum", m_pNum);
    layout.member("m_pContribute", m_pContribute);
    layout.member("m_pDressMark", m_pDressMark);
    layout.member("m_pSoulMark", m_pSoulMark);
    layout.member("m_pExchange", m_pExchange);
    layout.member("m_pExchanged", m_pExchanged);
    layout.member("m_pExchangedBtn", m_pExchangedBtn);
    layout.member("m_pViewBtn", m_pViewBtn);
    layout.menu("showInfoHandler", &GuildMallCell::showInfoHandler);
    layout.menu("requestExchange", &GuildMallCell::requestExchange);
}

void GuildMallCell::setData(GuildMallGoods* goods, unsigned index) {
    // Cells are reused: without this a locked slot would still hold the award of the goods it
    // showed before.
    m_award.reset();
    m_goods = goods;
    m_index = index;
    // Counted from 1, unlike the row; this number is sent to the server and compared with the
    // exchanged ids.
    m_exchangeId = index + 1;
    m_pLock->setVisible(!goods);
    m_pUnlock->setVisible(goods != nullptr);
    if (!goods) {
        // A locked slot shows its index times the step: with a step of 5, index 4 shows 20. The
        // rest of the cell is left as it was, hidden under the lock.
        m_pUnlockLevel->setString(fmt::format("{}", index * configUInt("GUILD_MALL_CELL_STEP")));
        return;
    }
    m_pDressMark->setVisible(false);
    m_pSoulMark->setVisible(false);
    m_pNum->setString(fmt::format("x{}", goods->awardCount));
    m_pContribute->setString(fmt::format("{}", goods->price));
    // Takes out the icon of the goods shown before, or icons would pile up as the cell is reused.
    m_pContainer->removeAllChildren();
    m_pName->setString("");
    engine::Node* icon = nullptr;
    if (goods->awardType == kKindItem) {
        item::ItemInfo* item = item::ItemInfo::create(goods->awardId, goods->awardCount);
        m_award = drop::Drop::create(item);
        // Without base info for the id, the name stays empty as set above.
        if (item->getBaseInfo()) m_pName->setString(item->getBaseInfo()->getItemName());
        icon = resources()->getItemIcon50PForList(goods->awardId);
    } else if (goods->awardType == kKindSoul) {
        m_pSoulMark->setVisible(true);
        warrior::SoulInfo* soul = warrior::SoulInfo::create(goods->awardId, goods->awardCount);
        m_award = drop::Drop::create(soul);
        if (soul->getBaseInfo()) m_pName->setString(soul->getBaseInfo()->getWarriorName());
        // The assignment inside the condition is meant: the icon is scaled just when there is one.
        if ((icon = resources()->getWarriorIcon50P(goods->awardId))) icon->setScale(kSoulIconScale);
    }
    if (icon) m_pContainer->addChild(icon);
    bool exchanged = false;
    if (GuildMall* mall = models()->getGuildModel()->getGuildMall()) {
        for (engine::String* id : ArrayOf<engine::String>(mall->getExchangedIdArr())) {
            // The ids are held as text. Text that is not a number reads as 0, which matches no
            // slot because the exchange ids start at 1.
            exchanged = exchanged || std::atoi(id->getCString()) == int(m_exchangeId);
        }
    }
    setExchanged(exchanged);
}

void GuildMallCell::setExchanged(bool exchanged) {
    m_pExchange->setVisible(!exchanged);
    m_pExchanged->setVisible(exchanged);
    // The button is switched off along with the change of mark, so an exchanged slot cannot be
    // asked for twice.
    m_pExchangedBtn->setEnabled(!exchanged);
}

void GuildMallCell::showInfoHandler() {
    // A locked slot has neither award nor delegate, so a tap on it ends here.
    if (!m_delegate || !m_award) return;
    if (m_award->getType() == drop::kDropTypeItem) return m_delegate->showItemInfoView(m_award->getItem());
    if (m_award->getType() == drop::kDropTypeSoul && m_award->getSoul()) {
        m_delegate->showWarriorInfoView(m_award->getSoul()->getBaseInfo());
    }
}

void GuildMallCell::requestExchange() {
    if (!m_goods) return;
    // A balance equal to the price is enough. Checking here saves a request that would be a waste,
    // and tells the player why.
    if (models()->getGuildModel()->getSelfInfo()->getRemainContribution() < m_goods->price) {
        return BaseTips::sharedTips()->alert(localText("guildMallExchangeNotEnough"));
    }
    // Goods with id 0 send nothing. The request names the slot by m_exchangeId, not by goodsId.
    if (m_goods->goodsId) httpClient()->guildMallExchange(m_exchangeId, {this, &GuildMallCell::responseExchange});
}

void GuildMallCell::responseExchange(JsonView args, JsonView reply) {
    // The uuid comes from args, not from the reply. The exchanged mark is not set here; it follows
    // from the model's ids when the cell is next filled.
    if (succeeded(reply)) globalEvents()->postNotification(kShowDrops, engine::Integer::create(args["uuid"].asInt()));
}

std::vector<std::string> GuildMallView::layoutsAhead() const {
    return {"ui/ccb/guild/guildStore", "ui/ccb/guild/guildStoreCell"};
}

bool GuildMallView::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/guild/guildStore")) return false;
    m_model = models()->getGuildModel();
    m_table = ListView<GuildMallCell>::addTo(m_pContainer, kRowSize, "ui/ccb/guild/guildStoreCell",
                                             {this, &GuildMallView::fillCell});
    // The offer renews with the server's day.
    CountdownLabel::attachTo(
        m_pRemainTime, [] { return TimeUtil::getTimeDiffToTomorrow(serverTime()); }, hoursMinutesSeconds);
    return true;
}

void GuildMallView::bind(LayoutBinder& layout) {
    layout.member("guild_head", m_head);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pCrtContribute", m_pCrtContribute);
    layout.member("m_pTotalContribute", m_pTotalContribute);
    layout.member("m_pRemainTime", m_pRemainTime);
    layout.member("m_pRemainCount", m_pRemainCount);
    layout.menu("guild_cancel", {this, [this] {
                                     // The page does not remove itself; closing is left to the
                                     // delegate.
                                     if (m_delegate) m_delegate->willCloseStoreView();
                                 }});
    layout.menu("m_pRefreshBtn", &GuildMallView::refreshHandler);
}

void GuildMallView::onEnter() {
    DLayer::onEnter();
    // Refresh::now fills the page on entering, before any event has come.
    observe(m_model, kGuildMallRefresh, &GuildMallView::updateView, Refresh::now);
}

void GuildMallView::onExit() {
    // Makes the first fill of the next visit set the bar without animation again.
    m_filled = false;
    DLayer::onExit();
}

void GuildMallView::updateView() {
    // Guild and player are read without a check, so the model has to hold both before the page is
    // entered. The shop's own data may still be missing and then counts as no refreshes.
    GuildInfo* guild = m_model->getGuildInfo();
    GuildUser* self = m_model->getSelfInfo();
    m_head->setLevel(guild->getLevel());
    m_head->setName(guild->getName());
    m_head->setUserExp(self->getNextExp());
    m_head->setKnighthood(self->getKnighthoodName());
    // The first fill after entering sets the bar at once; later ones move it over 0.2. That is why
    // m_filled is set after this call.
    m_head->setGuildExp(guild->getContributionLevel(), guild->getContributionNext(), m_filled ? 0.2f : 0);
    m_filled = true;
    m_pTotalContribute->setString(fmt::format("{}", self->getContribution()));
    m_pCrtContribute->setString(fmt::format("{}", self->getRemainContribution()));
    GuildMall* mall = m_model->getGuildMall();
    m_pRemainCount->setString(fmt::format("{}", mall ? mall->getRefreshCount() : 0));
    m_table->setCount(slotCount(guild->getLevel()));
}

void GuildMallView::fillCell(GuildMallCell* cell, unsigned index) {
    GuildMall* mall = m_model->getGuildMall();
    // Without shop data the list of offers is empty, and every slot shows as locked.
    ArrayOf<engine::String> offered(mall ? mall->getGoodIdArr() : nullptr);
    GuildMallGoods* goods = nullptr;
    // Rows past the end of the offer keep null goods, which setData takes as locked.
    if (index < offered.size()) goods = m_model->getMallGoodsById(unsigned(std::atoi(offered.at(index)->getCString())));
    cell->setData(goods, index);
    // Set anew on each fill, so that a reused cell loses its delegate when its slot is locked.
    cell->setDelegate(goods ? m_delegate.get() : nullptr);
}

void GuildMallView::refreshHandler() {
    GuildMall* mall = m_model->getGuildMall();
    // No shop data counts as no refreshes left. This is tested before the cost, so a player short
    // of both is told about the count.
    if (!mall || mall->getRefreshCount() <= 0)
        return BaseTips::sharedTips()->alert(localText("guildMallRefreshNoCount"));
    if (m_model->getSelfInfo()->getRemainContribution() < configUInt("GUILD_MALL_REFRESH_COST")) {
        return BaseTips::sharedTips()->alert(localText("guildMallRefreshNotEnough"));
    }
    // No reply handler is needed: the new offer is drawn through the kGuildMallRefresh observer.
    httpClient()->guildMallRefresh();
}
