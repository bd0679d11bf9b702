/*
 * Runs the card draw that follows a hero trial. setData puts the cards into a shuffle animation,
 * and its end uncovers the boxes. A tap on one sends a draw request; the model's kDrawComplete
 * then counts the draw and plays the opening, whose end shows the drop. m_drawn decides whether
 * the next draw is free or paid and when the popup closes itself, while m_shuffling and m_opening
 * hold back taps during the animations.
 */
#include "scenes/game/pve/PveHeroReward.h"

#include "components/BaseTips.h"
#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/drop/AwardModels.h"
#include "model/drop/Drop.h"
#include "model/drop/DropEvents.h"
#include "model/pvehero/PveHeroEvents.h"
#include "model/pvehero/PveHeroModel.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"
#include "scenes/game/Game.h"
#include "scenes/game/common/gui/AwardItemSmall.h"
#include "scenes/game/pve/PveHeroNodes.h"
#include "utils/Lang.h"

using namespace drop;

namespace {

constexpr float kCloseDelay = 1;
// The side of a card's picture while it is shuffled.
constexpr float kCardSize = 110;

// The smaller ratio keeps the whole picture inside the square: 220 by 110 with side 110 gives
// min(0.5, 1), so it becomes 110 by 55. Smaller pictures are enlarged. An empty size is skipped,
// as it would divide by zero.
void fitInto(engine::Sprite* icon, float side) {
    const engine::Size size = icon->getContentSize();
    if (size.width > 0 && size.height > 0) icon->setScale(std::min(side / size.width, side / size.height));
}

unsigned itemOfConfig(const char* key) { return configUInt(key); }

}  // namespace

bool PveHeroReward::init() {
    if (!DPopup::init(true) || !addLayout("ui/ccb/pve/pveHeroReward")) return false;
    m_model = models()->getPveHeroModel();
    for (UIAnimate* animate : {m_pRewardBox.get(), m_pRewardOpen.get()}) {
        animate->stop();
        animate->setDelegate(this);
    }
    m_pRewardOpen->setVisible(false);
    for (unsigned i = 0; i < kBoxes; ++i) {
        m_boxes[i]->setVisible(false);
        m_boxes[i]->isFree(true);
        // The tag carries the index of the box to boxBtnCallBack.
        m_boxes[i]->getBoxButton()->setTag(int(i));
        m_boxes[i]->getBoxButton()->setCallback({this, &PveHeroReward::boxBtnCallBack});
        m_items[i]->setVisible(false);
    }
    m_pCost->setVisible(false);
    m_pBtnCancel->getButton()->setCallback({this, &PveHeroReward::closeCallBack});
    m_pBtnCancel->setVisible(false);
    m_pYuanbao->setString(std::to_string(configUInt("HERO_GET_REWARD_COST")));
    return true;
}

void PveHeroReward::bind(LayoutBinder& layout) {
    layout.members("m_pReward{}", m_boxes);
    layout.members("m_item{}", m_items);
    layout.member("m_pBtnCancel", m_pBtnCancel);
    layout.member("m_pFree", m_pFree);
    layout.member("m_pCost", m_pCost);
    layout.member("m_pCount", m_pCount);
    layout.member("m_pYuanbao", m_pYuanbao);
    layout.member("m_pOut", m_pOut);
    layout.member("m_pRewardBox", m_pRewardBox);
    layout.member("m_pRewardOpen", m_pRewardOpen);
    layout.member("m_pOpenNode", m_pOpenNode);
}

void PveHeroReward::setData(const ArrayOf<pveHero::HeroCardInfo>& cards, unsigned dropId, unsigned mapId) {
    m_model->setNowMapID(mapId);
    m_model->setDropId(dropId);
    m_mapId = mapId;
    m_cards = cards;
    for (unsigned k = 0; k < cards.size() && k < kBoxes; ++k) {
        if (engine::Sprite* icon = getIcon(cards.at(k)->type, cards.at(k)->id)) {
            fitInto(icon, kCardSize);
            // The bones count from 1, so card 0 goes to daojv01. A card type without a picture
            // leaves its bone as it was.
            m_pRewardBox->replaceNodeInBone(icon, fmt::format("daojv0{}", k + 1), 0);
        }
    }
    m_pRewardBox->setVisible(true);
    m_pRewardBox->playByIndex(0, -1, -1, true);
    pveHero::PveHeroMap* stage = m_model->findHeroMapByMapId(mapId);
    // Draws already made on this stage count, so a reward opened again goes on where it stopped;
    // an unknown stage starts at 0.
    m_drawn = stage ? stage->findRewardNum() : 0;
    updataView();
}

// Souls and warriors share a picture. Coins and points ignore the id and take their item from the
// configuration. Other types give null, which the caller must check.
engine::Sprite* PveHeroReward::getIcon(unsigned type, unsigned id) {
    ResourceManager* pictures = resources();
    switch (type) {
    case kDropTypeItem: return pictures->getItemIcon(id);
    case kDropTypeEquip: return pictures->getEquipIcon(id);
    case kDropTypeSoul:
    case kDropTypeWarrior: return pictures->getWarriorIcon50PForLottery(id);
    case kDropTypeCoin: return pictures->getItemIcon(itemOfConfig("ITEM_COIN"));
    case kDropTypePoint: return pictures->getItemIcon(itemOfConfig("ITEM_POINT"));
    case kDropTypeGundamFrag: return pictures->getGundamIcon80P(id);
    default: return nullptr;
    }
}

void PveHeroReward::onEnter() {
    DPopup::onEnter();
    observe(m_model, kDrawComplete, &PveHeroReward::drawComplete);
}

// Back works just when the cancel button would, so free draws can't be left behind with it.
void PveHeroReward::onBackKey() {
    if (m_pBtnCancel->isVisible() && m_pBtnCancel->getButton()->isEnabled()) closeCallBack();
}

// Derives every control from m_drawn, so it is called again after each change. If m_freeMaxTime is
// 2 and m_drawn is 1, the label shows 1 and the prices stay hidden; at 2 the draws cost gems and
// the player may leave.
void PveHeroReward::updataView() {
    const bool free = m_drawn < m_freeMaxTime;
    // After a refused draw the count here may be behind the server's, so the player may leave with what was won.
    m_pBtnCancel->setVisible(!free || m_refused);
    m_pBtnCancel->getButton()->setEnabled((!free || m_refused) && !m_shuffling);
    for (engine::Node* paid : std::initializer_list<engine::Node*>{m_pOut, m_pYuanbao, m_pCost})
        paid->setVisible(!free);
    m_pFree->setVisible(free);
    m_pCount->setVisible(free);
    m_pCount->setString(std::to_string(free ? m_freeMaxTime - m_drawn : 0));
    // A paid draw without the gems for it takes the tap to say so.
    const bool affordable = free || player()->getPoints() >= configUInt("HERO_GET_REWARD_COST");
    for (auto& box : m_boxes) {
        box->isFree(free);
        box->getBoxButton()->setReady(affordable);
    }
}

void PveHeroReward::animationComplete(UIAnimate* animate) {
    if (animate == m_pRewardBox.get()) {
        for (auto& box : m_boxes) box->setVisible(true);
        m_pRewardBox->setVisible(false);
        m_pRewardBox->removeFromParent();
        m_shuffling = false;
        // A draw that came during the shuffle has changed the price of the next one.
        return updataView();
    }
    if (animate != m_pRewardOpen.get()) return;
    m_pRewardOpen->setVisible(false);
    m_items.at(std::size_t(m_selected))->updateView(m_lastDrop);
    m_opening = false;
    game()->setTouchEnable(true);
    updataView();
    // More draws are left, so the popup stays open; after the last one it closes by itself.
    if (m_drawn != m_maxTime) return;
    m_pCost->setVisible(false);
    scheduleOnceOnServer({this, &PveHeroReward::closeCallBack}, kCloseDelay);
}

// The chosen box is remembered for drawComplete, which isn't told which one it was. Gems matter
// only once the free draws are used up, and the request then carries 1 instead of 0.
void PveHeroReward::boxBtnCallBack(engine::MenuItem* button) {
    if (m_drawn == m_maxTime || m_shuffling || m_opening) return;
    m_selected = button->getTag();
    const unsigned cost = configUInt("HERO_GET_REWARD_COST");
    if (player()->getPoints() >= cost || m_drawn < m_freeMaxTime)
        return httpClient()->herodraw(m_mapId, m_drawn >= m_freeMaxTime ? 1 : 0, {this, &PveHeroReward::drawReplied});
    tips()->alert(localText("PointNotEnough"));
}

// A successful draw arrives through kDrawComplete, so only a refusal is handled here; it unlocks
// the cancel button.
void PveHeroReward::drawReplied(JsonView, JsonView reply) {
    if (succeeded(reply)) return;
    m_refused = true;
    updataView();
}

void PveHeroReward::drawComplete(engine::Object* award) {
    // Counted before the check below, so a draw that arrives during an animation still moves the
    // price and the limit, though it gets no opening of its own.
    ++m_drawn;
    m_lastDrop = dynamic_cast<Drop*>(award);
    if (m_shuffling || m_opening) return;
    m_pRewardOpen->setVisible(true);
    // Touches stay off for the whole game until animationComplete turns them on again.
    game()->setTouchEnable(false);
    m_pRewardOpen->playByIndex(0, -1, -1, true);
    PveHeroBox* box = m_boxes.at(std::size_t(m_selected));
    box->setVisible(false);
    // The box and the opening effect may have different parents, so the position goes through
    // world coordinates.
    m_pOpenNode->setPosition(
        m_pOpenNode->getParent()->convertToNodeSpace(box->getParent()->convertToWorldSpace(box->getPosition())));
    m_opening = true;
}

void PveHeroReward::closeCallBack() {
    // Keeps the popup alive to the end of the method, as closing may release it.
    RefPtr<PveHeroReward> keep(this);
    // The cancel button may come before the timed close; without this the drops could be announced
    // twice.
    unscheduleOnServer(&PveHeroReward::closeCallBack);
    globalEvents()->postNotification(kShowDrops, engine::Integer::create(int(m_model->getDropId())));
    m_model->setisBattleReward(0);
    closePopup();
}
