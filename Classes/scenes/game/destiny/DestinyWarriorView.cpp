/*
 * Lets the player feed a hero and that hero's souls to one slot of a destiny. Entering adopts the
 * pending destiny, makes two new entries, gives them the numbers owned and then watches them. Each
 * choice runs updateView, which trims the souls to what the slot still needs and shows the count
 * that would result. Submitting sends both through the delegate, and a successful reply leads back
 * to the detail page.
 */
#include "scenes/game/destiny/DestinyWarriorView.h"

#include <json/json.h>

#include "components/ResourceManager.h"
#include "model/DataManager.h"
#include "model/destiny/DestinyEvents.h"
#include "model/formation/FormationEvents.h"
#include "model/formation/FormationModel.h"
#include "model/warrior/WarriorCurInfo.h"
#include "model/warrior/WarriorEvents.h"
#include "model/warrior/WarriorModel.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/destiny/DestinyWarriors.h"

using namespace destiny;

namespace {

constexpr float kFullScale = 0.7f;

WarriorModel* heroes() { return models()->getWarriorModel(); }

}  // namespace

bool DestinyWarriorView::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/destiny/destinyWarriorView")) return false;
    m_pGiveup->setCallback({this, &DestinyWarriorView::closeCallBack});
    m_pSubmit->setCallback({this, &DestinyWarriorView::submitCallBack});
    // Stays off until updateView finds something chosen.
    m_pSubmit->setEnabled(false);
    return true;
}

void DestinyWarriorView::bind(LayoutBinder& layout) {
    layout.member("m_pGiveup", m_pGiveup);
    layout.member("m_pSubmit", m_pSubmit);
    layout.member("m_pWarriorIcon", m_pWarriorIcon);
    layout.member("m_pWarriorHead", m_pWarriorHead);
    layout.member("m_pSoulHead", m_pSoulHead);
    layout.member("m_pCompleteCount", m_pCompleteCount);
    layout.member("m_pNeedCount", m_pNeedCount);
    layout.menu("closeCallBack", &DestinyWarriorView::closeCallBack);
}

// Call this before the view enters: the slot changes at once, but the destiny is taken up only in
// onEnter.
void DestinyWarriorView::setDestinyInfo(DestinyInfo* destiny, unsigned char slot) {
    m_pending = destiny;
    m_slot = slot;
}

// Null while no destiny is watched or when the index is past its slots, so callers check the
// result before using it.
DestinySlot* DestinyWarriorView::slot() const {
    return m_destiny && m_slot < m_destiny->getDestinySlotCount() ? m_destiny->getDestinySlotByIndex(m_slot) : nullptr;
}

void DestinyWarriorView::onEnter() {
    DLayer::onEnter();
    observe(heroes(), kUpdateWarriorList, &DestinyWarriorView::updateCanCollectStatus);
    observe(heroes(), kUpdateSoulList, &DestinyWarriorView::updateCanCollectStatus);
    observe(models()->getFormationModel(), kUpdateFormation, &DestinyWarriorView::updateCanCollectStatus);
    m_destiny.watch(m_pending, kDestinyUpdated, &DestinyWarriorView::updateDestinyInfo);
    // The order matters: this creates the entries, the next call sets their counts, and only then
    // can the new entries be watched. Watching earlier would follow those of the last opening.
    updateSlotInfo();
    updateCanCollectStatus();
    m_hero.watch(m_pWarriorHead->getData(), kDestinyWarriorAdd, &DestinyWarriorView::updateView);
    m_souls.watch(m_pSoulHead->getData(), kDestinyWarriorAdd, &DestinyWarriorView::updateView);
}

// Every opening starts with nothing chosen.
void DestinyWarriorView::updateSlotInfo() {
    const DestinySlot* fed = slot();
    if (!fed) return;
    const unsigned wid = fed->getWarriorID();
    const warrior::WarriorBaseInfo* base = heroes()->getWarriorBaseByWID(wid);
    m_pWarriorIcon->getGrade()->setColor(heroes()->getWarriorColorByWid(wid));
    fillHolder(m_pWarriorIcon->getHeadContainer(), resources()->getWarriorIcon40PForDestiny(wid));
    m_pWarriorIcon->getMenuItem()->setEnabled(false);
    m_pWarriorIcon->getName()->setString(base ? base->getWarriorName() : "");
    // Both entries come from the same base record; clearing the flag on the second makes it stand
    // for souls.
    m_pWarriorHead->setData(DestinyWarriorData::create(base));
    DestinyWarriorData* souls = DestinyWarriorData::create(base);
    souls->setIsWarrior(false);
    m_pSoulHead->setData(souls);
}

void DestinyWarriorView::updateCanCollectStatus() {
    const DestinySlot* fed = slot();
    DestinyWarriorData *hero = m_pWarriorHead->getData(), *souls = m_pSoulHead->getData();
    if (!fed || !hero || !souls) return;
    const unsigned wid = fed->getWarriorID();
    // However many are owned, the hero counts as one at most.
    hero->setCount(heroes()->getWarriorCurInfoByWID(wid) ? 1 : 0);
    const warrior::SoulInfo* stack = heroes()->getSoulInfoByWID(wid);
    // The chosen souls are dropped before the count changes, so a choice larger than the new stack
    // cannot remain.
    souls->fixAdd(0);
    souls->setCount(stack ? stack->getNum() : 0);
    updateView();
}

// Shows what the slot holds by itself; updateView writes the same labels with the choice added.
void DestinyWarriorView::updateDestinyInfo() {
    const DestinySlot* fed = slot();
    if (!fed) return;
    m_pWarriorIcon->getHighLight()->setVisible(fed->isSlotUnlock());
    m_pWarriorIcon->getFullEffect()->setVisible(fed->isSlotUnlock());
    updateHighLightStatus();
    m_pCompleteCount->setString(fmt::format("{}", fed->getCurrentNum()));
    m_pNeedCount->setString(fmt::format("{}", fed->getUpgradeNum()));
}

void DestinyWarriorView::updateView() {
    const DestinySlot* fed = slot();
    DestinyWarriorData *hero = m_pWarriorHead->getData(), *souls = m_pSoulHead->getData();
    if (!fed || !hero || !souls) return;
    const warrior::WarriorGrowInfo* growth = heroes()->getWarriorGrowInfoByGrade(fed->getWarriorID());
    // Wide enough that no count the server sends wraps.
    const std::int64_t heroWorth = growth ? growth->getRctSoul() : 0;
    const std::int64_t have = fed->getCurrentNum(), need = fed->getUpgradeNum();
    // With 70 held of 100, a hero worth 20 and 25 souls make 45 chosen and an excess of 15. The
    // souls drop to 10, chosen becomes 30 and the label reads 100.
    std::int64_t chosen = souls->getAdded() + hero->getAdded() * heroWorth;
    if (const std::int64_t excess = chosen + have - need; excess > 0) {
        // What the slot cannot take comes off the souls, but never below none.
        souls->fixAdd(static_cast<int>(std::max<std::int64_t>(0, souls->getAdded() - excess)));
        chosen = souls->getAdded() + hero->getAdded() * heroWorth;
    }
    m_pCompleteCount->setString(fmt::format("{}", have + chosen));
    // At or above the need counts as full, since a hero cannot be split and may overshoot: 90 held
    // and a hero worth 20 show 110 of 100.
    const bool full = have + chosen >= need;
    m_pWarriorIcon->getHighLight()->setVisible(full);
    m_pWarriorIcon->getFullEffect()->setVisible(full);
    updateHighLightStatus();
    m_pSubmit->setEnabled(chosen != 0);
}

// Starts the full effect once. The flag holds until the view is closed, so further choices do not
// restart the animation.
void DestinyWarriorView::updateHighLightStatus() {
    if (m_fullShown) return;
    m_fullShown = m_pWarriorIcon->getFullEffect()->isVisible();
    showAnimation(m_pWarriorIcon->getFullEffect(), m_fullShown, "destinyfull", kFullScale);
}

// Does not remove the view itself but asks the delegate to show the destiny's page. Clearing the
// flag lets the effect play at the next opening.
void DestinyWarriorView::closeCallBack() {
    m_fullShown = false;
    if (m_delegate && m_destiny) m_delegate->showDestinyInfoView(m_destiny);
}

// Each array holds one element at most and may be empty: the hero with 10 souls of ID 101 gives
// [101] and [{"wid": 101, "num": 10}].
void DestinyWarriorView::submitCallBack() {
    DestinyWarriorData *hero = m_pWarriorHead->getData(), *souls = m_pSoulHead->getData();
    if (!hero || !souls || !m_delegate || !m_destiny) return;
    Json::Value warriors(Json::arrayValue), stacks(Json::arrayValue);
    if (hero->getAdded() > 0) warriors.append(hero->getID());
    if (souls->getAdded() > 0) {
        Json::Value stack;
        stack["wid"] = souls->getID();
        stack["num"] = souls->getAdded();
        stacks.append(stack);
    }
    m_delegate->improveDestinys(m_destiny->getID(), warriors, stacks, {this, &DestinyWarriorView::improveCallBack});
}

void DestinyWarriorView::improveCallBack(JsonView, JsonView reply) {
    // On any other code the view stays open with its choice, and a reply after it has been left
    // does nothing.
    if (reply["code"].asString() == "0000" && isRunning()) closeCallBack();
}
