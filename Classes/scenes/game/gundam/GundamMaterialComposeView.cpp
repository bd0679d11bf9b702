/*
 * Shows a material's recipe and composes it, letting the player drill from an ingredient into its
 * own recipe and climb back. The view keeps two parallel lists, the materials passed through and
 * the count wanted at each step, which updateMaterialSequence grows and onCancelClick shrinks.
 * Setting a material refreshes the header, the ingredient boxes and the confirm button, and a
 * change of the bag takes the same path. A tapped box plays its animation, then asks the delegate
 * for the next view. After a successful compose, a chain begun by a promotion may climb a step by
 * itself.
 */
#include "scenes/game/gundam/GundamMaterialComposeView.h"

#include <fmt/format.h>

#include <algorithm>

#include "components/LayoutWidget.h"
#include "components/NodeOpacity.h"
#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "engine/action/Actions.h"
#include "engine/widget/Menu.h"
#include "model/DataManager.h"
#include "model/gundam/GundamModel.h"
#include "model/item/ItemEvents.h"
#include "model/item/ItemModel.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/gundam/GundamDelegate.h"

using namespace gundam;

namespace {

const LayoutWidget<GundamMCItemBox> kWidget{"GundamMCItemBox", "ui/ccb/gundam/gundamMCItemBox"};

constexpr engine::Color3B kEnough{255, 175, 0}, kShort{255, 0, 0};
constexpr unsigned kMaterialType = 12;
constexpr float kOpenFade = 0.2f, kOpenScale = 0.3f;
constexpr float kBoxPitch = 140;

}  // namespace

void GundamMCItemBox::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pCanCompose", m_pCanCompose);
    layout.member("m_pGrade", m_pGrade);
    layout.member("m_pName", m_pName);
    layout.member("m_pNum1", m_pNum1);
    layout.member("m_pNum2", m_pNum2);
    layout.member("m_pTouchEvent", m_pTouchEvent);
}

void GundamMCItemBox::setMaterialItemInfo(item::ItemInfo* ingredient) {
    m_ingredient = ingredient;
    // Without an ingredient the box is hidden and not refreshed, so its old texts stay in it
    // unseen until the next ingredient arrives.
    setVisible(ingredient != nullptr);
    if (ingredient) updateView();
}

void GundamMCItemBox::updateView() {
    m_pTouchEvent->setCallback({this, &GundamMCItemBox::onTouchClick});
    fillHolder(m_pContainer, nullptr);
    if (!m_ingredient) return;
    ItemModel* items = models()->getItemModel();
    const unsigned held = items->getItemNum(m_ingredient->getItemId());
    const unsigned need = m_ingredient->getNum();
    if (const item::ItemBase* base = m_ingredient->getBaseInfo()) {
        fillHolder(m_pContainer, resources()->getItemIcon50P(base->getResID()));
        m_pGrade->setColor(items->getItemColorByGrade(base->getItemGrade()));
        m_pName->setString(base->getItemName());
    }
    m_pNum1->setString(fmt::format("{}", held));
    m_pNum1->setColor(held >= need ? kEnough : kShort);
    m_pNum2->setString(fmt::format("/{}", need));
    m_pNum2->setColor(kEnough);
    const GundamMaterialInfo* material = models()->getGundamModel()->getMaterialInfoById(m_ingredient->getItemId());
    // The mark stands for a shortage that composing can fill completely: with 3 held and 10
    // needed, canComposeAll is asked for 7. Testing held < need first also keeps the unsigned
    // subtraction from wrapping.
    m_pCanCompose->setVisible(held < need && material && material->canComposeAll(need - held));
}

// Besides switching the tap, this undoes the tap animation for either value: full opacity again,
// for the children too, and back to the resting height.
void GundamMCItemBox::setTouchEnable(bool enable) {
    setOpacity(255);
    setDescendantsOpacity(this, 255);
    setPositionY(kRestingY);
    m_pTouchEvent->setEnabled(enable);
}

// The box rises and fades before the next view shows.
void GundamMCItemBox::onTouchClick() {
    // Locks every box before the animation starts, so that no second box can be tapped while this
    // one is still rising.
    if (m_view) m_view->setItemBoxsEnable(false);
    // Without cascading, the fade would change the box's own opacity but not that of its icon and
    // labels.
    setCascadeOpacityEnabled(true);
    runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::FadeOut::create(kTapSeconds),
                                engine::MoveTo::create(kTapSeconds, {getPositionX(), kRestingY + kLift})}),
         engine::CallFunc::create({this, [this](engine::Node*) { showMaterialItemCompose(); }})}));
}

// Runs when the tap animation ends. The boxes are unlocked ahead of the early return, since
// otherwise a missing delegate would leave the whole panel dead and this box faded out.
void GundamMCItemBox::showMaterialItemCompose() {
    if (m_view) m_view->setItemBoxsEnable(true);
    if (!m_delegate || !m_ingredient) return;
    const item::ItemBase* base = m_ingredient->getBaseInfo();
    GundamMaterialInfo* material = models()->getGundamModel()->getMaterialInfoById(m_ingredient->getItemId());
    // An ingredient opens as a recipe only if it has the material type and the model knows it as a
    // gundam material. Its count for one composition goes along, and whatever fails the test is
    // shown as a plain item.
    if (base && base->getItemType() == kMaterialType && material)
        return m_delegate->showGundamMaterialCompose(material, int(m_ingredient->getNum()),
                                                     GundamDelegate::kGundamViewNone);
    m_delegate->showItemInfo(m_ingredient, GundamDelegate::kGundamViewCompose);
}

bool GundamMaterialComposeView::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/gundam/gundamMCompose")) return false;
    m_pCancelBtn->getButton()->setCallback({this, &GundamMaterialComposeView::onCancelClick});
    m_pConfirmBtn->getButton()->setCallback({this, &GundamMaterialComposeView::onConfirmClick});
    return true;
}

void GundamMaterialComposeView::bind(LayoutBinder& layout) {
    for (unsigned box = 0; box < kBoxes; ++box) layout.member(fmt::format("m_pItemBox{}", box), m_boxes[box]);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pGrade", m_pGrade);
    layout.member("m_pName", m_pName);
    layout.member("m_pNum", m_pNum);
    layout.member("m_pUnlockLevel", m_pUnlockLevel);
    layout.member("m_pLock", m_pLock);
    layout.member("m_pUnlock", m_pUnlock);
    layout.member("m_pConfirmBtn", m_pConfirmBtn);
    layout.member("m_pCancelBtn", m_pCancelBtn);
    layout.menu("closeCallBack", {this, &GundamMaterialComposeView::onCloseClick});
}

void GundamMaterialComposeView::setMaterialInfo(GundamMaterialInfo* material) {
    m_material = material;
    item::ItemInfo* owned = material ? models()->getItemModel()->getItemInfoByID(material->getId()) : nullptr;
    // The watch moves only when the bag gives another entry. The refresh below runs regardless,
    // because two materials that are both absent from the bag share the same null entry yet need
    // different content.
    if (owned != m_owned.get()) m_owned.watch(owned, kUpdateItemInfo, &GundamMaterialComposeView::updateView);
    updateView();
}

// Both lists grow together, so equal positions belong to the same step. Passing the chain's last
// material again changes nothing, and its first count stands. A count below 1 is stored as 1,
// which keeps the product in responseCompose from turning zero and a negative from wrapping.
void GundamMaterialComposeView::updateMaterialSequence(GundamMaterialInfo* material, int count) {
    if (!material || (!m_chain.empty() && m_chain.back()->getId() == material->getId())) return;
    m_chain.add(material);
    m_counts.push_back(unsigned(std::max(count, 1)));
}

void GundamMaterialComposeView::clearSequence() {
    m_chain.clear();
    m_counts.clear();
}

void GundamMaterialComposeView::updateView() {
    const GundamMaterialInfo* material = m_material;
    const item::ItemInfo* item = material ? material->getItemInfo() : nullptr;
    const item::ItemBase* base = item ? item->getBaseInfo() : nullptr;
    // A material without item data leaves the view as it was, including the state of the confirm
    // button.
    if (!base) return;
    ItemModel* items = models()->getItemModel();
    fillHolder(m_pContainer, resources()->getItemIcon50P(base->getResID()));
    m_pGrade->setColor(items->getItemColorByGrade(base->getItemGrade()));
    m_pName->setString(base->getItemName());
    m_pUnlockLevel->setString(fmt::format("{}", material->getUnlockLv()));
    m_pNum->setString(fmt::format("{}", m_owned ? m_owned->getNum() : 0));
    const bool open = player()->getUserLv() >= material->getUnlockLv();
    m_pUnlock->setVisible(open);
    m_pLock->setVisible(!open);
    const ArrayOf<item::ItemInfo> ingredients(material->getNeedItemArr());
    // A recipe with more than kBoxes ingredients shows its first ones; canCompose still asks the
    // material itself, not the boxes.
    const unsigned shown = std::min<unsigned>(ingredients.size(), kBoxes);
    // However many there are, the ingredients stand in the middle of their panel.
    const float middle = m_boxes[0]->getParent()->getContentSize().width / 2;
    for (unsigned box = 0; box < kBoxes; ++box) {
        m_boxes[box]->setComposeView(this);
        m_boxes[box]->setDelegate(m_delegate);
        m_boxes[box]->setMaterialItemInfo(box < shown ? ingredients.at(box) : nullptr);
        // Offsets run evenly around the middle: three ingredients stand at -140, 0 and 140, two at
        // -70 and 70. The arithmetic is in floats because unsigned values would wrap below zero.
        m_boxes[box]->setPositionX(middle + (float(box) - (float(shown) - 1) / 2) * kBoxPitch);
    }
    m_pConfirmBtn->getButton()->setEnabled(canCompose());
}

bool GundamMaterialComposeView::canCompose() const {
    return m_material && player()->getUserLv() >= m_material->getUnlockLv() && m_material->canCompose();
}

void GundamMaterialComposeView::setItemBoxsEnable(bool enable) {
    for (GundamMCItemBox* box : m_boxes) box->setTouchEnable(enable);
}

void GundamMaterialComposeView::onEnter() {
    DLayer::onEnter();
    // Each change of the bag looks the owned entry up again instead of only redrawing, as the bag
    // may now hold a different object for the same id.
    observe(models()->getItemModel(), kUpdateItemList, &GundamMaterialComposeView::resetItemInfo, Refresh::now);
    for (GundamMCItemBox* box : m_boxes) {
        // A tap animation cut short when the view left must not resume and run its callback, so it
        // is stopped before the box is put back in place and grown from nothing.
        box->stopAllActions();
        box->setTouchEnable(true);
        box->setScale(0);
        box->runAction(engine::Spawn::create(
            {engine::FadeIn::create(kOpenFade), engine::EaseBackOut::create(engine::ScaleTo::create(kOpenScale, 1))}));
    }
}

void GundamMaterialComposeView::onConfirmClick() {
    if (m_material) httpClient()->composeItem(m_material->getId(), {this, &GundamMaterialComposeView::responseCompose});
}

// Only a chain from a promotion climbs by itself. The reply can arrive after the view has left the
// scene, hence the isRunning test.
void GundamMaterialComposeView::responseCompose(JsonView, JsonView reply) {
    if (!succeeded(reply) || !isRunning() || m_counts.empty() || !m_fromPromotion) return;
    unsigned need = 1;
    // The counts multiply along the chain: 2 of the first material, each taking 3 of the current
    // one, need 6 held before the view steps back.
    for (unsigned count : m_counts) need *= count;
    const unsigned held = m_material ? models()->getItemModel()->getItemNum(m_material->getId()) : 0;
    if (held >= need) onCancelClick();
}

// One step back along the chain, the view staying open; past its first material it closes.
void GundamMaterialComposeView::onCancelClick() {
    // Without a chain there is no step to take back, and the view leaves without notifying the
    // delegate.
    if (m_counts.empty()) return removeFromParent();
    m_chain.removeAt(m_chain.size() - 1);
    m_counts.pop_back();
    // The 1 does not overwrite the step's count, since updateMaterialSequence ignores a material
    // that already ends the chain.
    if (m_delegate && !m_counts.empty())
        return m_delegate->showGundamMaterialCompose(m_chain.back(), 1, GundamDelegate::kGundamViewNone);
    removeFromParent();
    if (m_delegate) m_delegate->closeGundamMaterialCompose();
}

// Unlike cancel, this drops all steps at once, so the chain is already empty when the delegate
// hears of the closing.
void GundamMaterialComposeView::onCloseClick() {
    removeFromParent();
    clearSequence();
    if (m_delegate) m_delegate->closeGundamMaterialCompose();
}

// Ends the watch on the bag's entry while off the scene; setMaterialInfo starts it anew, as the
// empty m_owned then differs from any entry found.
void GundamMaterialComposeView::onExit() {
    m_owned.reset();
    DLayer::onExit();
}
