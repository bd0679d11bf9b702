/*
 * Drives the recruit screen, from the card buttons fed by the lottery model to the view of what
 * was drawn. A tap enters menuCallBack(), which checks the price and may ask for confirmation,
 * then draw() sends the request and onLottery() picks the view: a sorted list for the ten-draw,
 * the draw effect for a single hero or soul. The buttons follow the model's kCardInited event,
 * which is observed before the cards are asked for. The uuid of a request links it to the drops
 * kept for it, and onShowed() uses it to have them removed.
 */
#include "scenes/game/lottery/Lottery.h"

#include "armature/Armature.h"
#include "components/ResourceManager.h"
#include "engine/widget/MenuItem.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/drop/DropEvents.h"
#include "model/drop/DropModel.h"
#include "model/lottery/LotteryEvents.h"
#include "model/lottery/LotteryModel.h"
#include "model/warrior/WarriorModel.h"
#include "network/HttpClient.h"
#include "scenes/game/Game.h"
#include "scenes/game/common/AwardViewFactory.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/lottery/CardButton.h"
#include "scenes/game/lottery/LotteryEffect.h"
#include "scenes/game/navigation/NavigationDelegate.h"
#include "scenes/game/soulExchange/ActivitySoulExchange.h"
#include "scenes/game/user/UserInfoView.h"
#include "utils/Lang.h"

using card::CardInfo;
using drop::Drop;

namespace {

constexpr int kZHeader = 2;

LotteryModel* lottery() { return models()->getLotteryModel(); }

// An award that is neither hero nor soul, or has no base info, gets 0, so such awards compare as
// equal within their type.
int colorGradeOf(const Drop* award) {
    const warrior::WarriorBaseInfo* config = nullptr;
    if (const auto* hero = award->getWarrior()) config = hero->getBaseInfo();
    if (const auto* soul = award->getSoul()) config = soul->getBaseInfo();
    return config ? int(config->getColorGrade()) : 0;
}

// Heroes first, then souls, each the best grade first; the rest by kind.
void sortAwards(engine::Array* list) {
    // The higher type number goes first and the grade decides only within one type. Two equal
    // awards give false both ways, as a sort's ordering must.
    ArrayOf<Drop>(list).sort([](const Drop* a, const Drop* b) {
        if (a->getType() != b->getType()) return a->getType() > b->getType();
        return colorGradeOf(a) > colorGradeOf(b);
    });
}

}  // namespace

bool Lottery::init(NavigationDelegate* delegate) {
    // Read while the layout is built.
    resources()->preloadUIAnimates({"lottery_star", "lottery_fb"});
    ActivitySoulExchange::preloadPictures();
    if (!DLayer::init() || !addLayout(kLayout)) return false;
    m_delegate = delegate;
    UserInfoView::showIn(this, kZHeader);
    observe(lottery(), kCardInited, &Lottery::updateView, Refresh::now);
    lottery()->getCardInfo();
    fillHolder(m_pEffectNode, resources()->getUIAnimate("lottery_star"));
    // In the frame after the cards; it starts hidden anyway.
    scheduleOnceOnServer({this, &Lottery::addSoulExchange}, 0);
    return true;
}

void Lottery::addSoulExchange(float) {
    m_soulExchange = ActivitySoulExchange::create();
    // Without a panel the screen simply goes on as it is.
    if (m_soulExchange) addChild(m_soulExchange);
}

void Lottery::bind(LayoutBinder& layout) {
    layout.members("m_pCard{}", m_pCard, 1);
    layout.member("m_pEffectNode", m_pEffectNode);
    layout.menu("menuCallBack", &Lottery::menuCallBack);
    layout.menu("closeCallBack", &Lottery::closeCallBack);
}

std::vector<std::string> Lottery::layoutsAhead() const {
    return {kLayout, LotteryEffect::kLayout, ActivitySoulExchange::kLayout};
}

void Lottery::updateView() {
    // Until the model has synced, the buttons are cleared and not left on earlier records.
    if (!lottery()->isSynced()) return resetView();
    // Types count from 1 and the array from 0, so m_pCard[0] takes type 1 and m_pCard[3] type 4. A
    // type without a record passes null, which hides that button's fee.
    for (unsigned i = 0; i < kTypes; ++i) m_pCard[i]->setCard(lottery()->getCardInfoByType(i + 1));
}

void Lottery::resetView() {
    for (auto& button : m_pCard) button->setCard(nullptr);
}

void Lottery::menuCallBack(engine::MenuItem* sender) {
    const int type = sender ? sender->getTag() : 0;
    // The button's tag is its draw type; a null sender gives 0 and is dropped here.
    if (type < 1 || type > int(kTypes)) return;
    CardInfo* card = lottery()->getCardInfoByType(unsigned(type));
    if (!card) return;  // a type that the table lacks
    // The price is checked only if the draw costs, so a free draw goes ahead whatever the player's
    // points.
    if (card->isCost() && !prompts::hasPoints(card->getPrice())) return;
    // The exchange runs only after the type matches, so a single draw doesn't use up the
    // confirmation. The flag is spent as the box is opened, whatever the player answers, and the
    // next ten-draw tap goes straight to draw().
    if (card->getType() == card::kTenDraw && std::exchange(m_confirmTen, false)) {
        DMessageBox* box = DMessageBox::showMessageBox(localText("ConfirmLotteryTen", card->getPrice()),
                                                       {this, &Lottery::confirmLotteryTen});
        // The box carries the record to confirmLotteryTen(), which has no other source for it.
        if (box) box->setUserObject(card);
        return;
    }
    draw(card);
}

void Lottery::confirmLotteryTen(MessageType type, DMessageBox* box) {
    if (type == kMessageTypeCancel || !box) return;
    if (auto* card = dynamic_cast<CardInfo*>(box->getUserObject())) draw(card);
    // Once this is cleared, a repeated callback from the same box finds no card and draws nothing.
    box->setUserObject(nullptr);
}

void Lottery::draw(CardInfo* card) {
    // The cost is read as the request goes out and not at the tap, so a change while the box was
    // open is taken into account.
    httpClient()->drawCard(card->getType(), card->isCost(), {this, &Lottery::onLottery});
}

void Lottery::onLottery(JsonView args, JsonView reply) {
    // A late reply must not open a popup over whatever screen has replaced this one.
    if (!succeeded(reply) || !isRunning()) return;
    const unsigned uuid = args["uuid"].asUInt();
    if (args["type"].asUInt() == card::kTenDraw) {
        // The ten-draw takes its awards from the drop model by uuid, while a single draw parses
        // its one award from the reply below.
        engine::Array* list = models()->getDropModel()->getDropArray(uuid);
        if (!list || list->count() == 0) return;
        sortAwards(list);
        game()->openPopup(AwardViewFactory::create(list));
        return;
    }
    JsonView award = reply["data"]["drop"];
    WarriorModel* heroes = models()->getWarriorModel();
    LotteryEffect* effect = nullptr;
    if (award.has("warrior")) {
        effect = LotteryEffect::create(heroes->parseWarrior(award["warrior"]));
    } else if (award.has("soul")) {
        effect = LotteryEffect::create(heroes->parseSoul(award["soul"]));
    }
    // An award that is neither a hero nor a soul has no effect to show.
    if (!effect) return;
    effect->setCallBack({this, &Lottery::onShowed});
    // The uuid travels with the effect, so that onShowed() can name the drops to remove.
    effect->setUserObject(engine::Integer::create(int(uuid)));
    game()->openPopup(effect);
}

// The effect has shown the awards that the game scene keeps for the draw.
void Lottery::onShowed(LotteryEffect* effect) {
    globalEvents()->postNotification(kRemoveDrops, effect->getUserObject());
}

void Lottery::closeCallBack() {
    // The delegate is held weakly and may be gone by now.
    if (m_delegate) m_delegate->NavigateTo(navigation::kNavHome);
}

void Lottery::onBackKey() { closeCallBack(); }
