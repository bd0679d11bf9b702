/*
 * Shows the prizes not yet claimed, sends the claims and opens the details of an award. Entering
 * the screen asks the server for the list; the model's events lead to updateView, which takes a
 * fresh list and sets the row count, and fillCell then hands each row its prize by index. A tap on
 * an award goes from the cell through the delegate to the showInfoView overload for its kind, and
 * all of these share the one details layer above the list.
 */
#include "scenes/game/prize/Prize.h"

#include "engine/widget/MenuItem.h"
#include "model/DataManager.h"
#include "model/drop/Drop.h"
#include "model/equip/EquipCurInfo.h"
#include "model/item/ItemInfo.h"
#include "model/prize/PrizeEvents.h"
#include "model/prize/PrizeModel.h"
#include "network/HttpClient.h"
#include "scenes/game/inventory/AwardInfoLayer.h"
#include "scenes/game/navigation/NavigationDelegate.h"
#include "scenes/game/skill/SkillInfoView.h"
#include "scenes/game/warrior/WarriorInfoView.h"

using namespace drop;

namespace {

constexpr engine::Size kCellSize{640, 110};

PrizeModel* prizeModel() { return models()->getPrizeModel(); }

}  // namespace

// A prize

void PrizeCell::bind(LayoutBinder& layout) {
    m_award.bind(layout);
    layout.member("m_pBg1", m_pBg1);
    layout.member("m_pBg2", m_pBg2);
    layout.member("m_pInProcess", m_pInProcess);
    layout.member("m_pDrawContainer", m_pDrawContainer);
    layout.menu("viewCallBack", &PrizeCell::viewCallBack);
    layout.menu("drawCallBack", &PrizeCell::drawCallBack);
}

void PrizeCell::setPrizeItem(prize::PrizeItem* prize) {
    m_prize = prize;
    updateView();
}

void PrizeCell::updateView() {
    m_award.show(m_prize);
    // No prize counts as not qualified. One flag drives both pairs, so a row shows either the
    // claim button with its background or the in-process mark with the other.
    const bool qualified = m_prize && m_prize->isQualified();
    m_pDrawContainer->setVisible(qualified);
    m_pBg1->setVisible(qualified);
    m_pInProcess->setVisible(!qualified);
    m_pBg2->setVisible(!qualified);
}

// The reply records the claim, which takes the row away, and shows the award.
void PrizeCell::drawCallBack() {
    if (!m_prize) return;
    // The request names the prize by its threshold, such as the number of days or the level, and
    // not by an id. A prize with another condition sends nothing.
    if (m_prize->getCheckerType() == prize::kCheckLoginDays) {
        httpClient()->activityTLoginAward(m_prize->getThreshold());
    } else if (m_prize->getCheckerType() == prize::kCheckLevel) {
        httpClient()->activityLvUpAward(m_prize->getThreshold());
    }
}

void PrizeCell::viewCallBack() {
    if (!m_delegate || !m_prize) return;
    const unsigned id = m_prize->getDropId();
    // The kind of drop picks the record, and the type of its first argument picks the overload.
    // Kinds not listed here, such as coins, open nothing.
    switch (m_prize->getDropType()) {
    case kDropTypeItem:
    case kDropTypePkg:
        // Only items pass their count on; the other records are made from the id alone.
        return m_delegate->showInfoView(kItemInfo, item::ItemInfo::create(id, m_prize->getDropNum()), nullptr);
    case kDropTypeEquip: return m_delegate->showInfoView(kEquipInfo, equip::EquipCurInfo::create(id), nullptr);
    case kDropTypeSoul:
    case kDropTypeWarrior: return m_delegate->showInfoView(kWarriorInfo, warrior::WarriorCurInfo::create(id), nullptr);
    default: return;
    }
}

// The screen

bool Prize::init(NavigationDelegate* delegate) {
    // With every prize claimed the screen refuses to be built, in step with the row that closes
    // its navigation type.
    if (prizeModel()->isDone() || !DLayer::init() || !addLayout(kLayout)) return false;
    m_delegate = delegate;
    m_table = ListView<PrizeCell>::addTo(m_pContainer, kCellSize, PrizeCell::kLayout, {this, &Prize::fillCell});
    m_details = AwardInfoLayer::create();
    addChild(m_details, 1);
    return true;
}

void Prize::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pCloseButton", m_pCloseButton);
    layout.menu("closeCallBack", &Prize::closeCallBack);
}

void Prize::onEnter() {
    DLayer::onEnter();
    prizeModel()->syncFromServer();
    observe(prizeModel(), kPrizeInit, &Prize::updateView, Refresh::now);
    observe(prizeModel(), kPrizeUpdate, &Prize::updateView);
}

void Prize::updateView() {
    // A refresh before the first sync leaves the table as it is instead of filling it from a list
    // that has not arrived.
    if (!prizeModel()->isSynced()) return;
    // The list is replaced before the count is set, because fillCell indexes m_list and the count
    // has to match it.
    m_list = prizeModel()->getNotDrawnPrizeList();
    m_table->setCount(m_list.size());
}

void Prize::fillCell(PrizeCell* cell, unsigned index) {
    cell->setDelegate(this);
    cell->setPrizeItem(m_list.at(index));
}

void Prize::closeCallBack() {
    if (m_delegate) m_delegate->NavigateTo(navigation::kNavHome);
}

void Prize::onBackKey() { closeCallBack(); }

void Prize::showInfoView(WarriorViewType type, warrior::WarriorCurInfo* hero, engine::Object* sender) {
    // The base is told of each view, since closeInfoView later asks it for the previous type and
    // the shown record.
    WarriorDelegate::showInfoView(type, hero, sender);
    if (type == kWarriorInfo) {
        m_warriorInfo.open([&](WarriorInfoView& view) {
            view.m_delegate = this;
            view.setWarrior(hero);
            m_details->show(&view);
        });
    } else if (type == kSkillInfoView) {
        m_skillInfo.open([&](SkillInfoView& view) {
            view.setDelegate(this);
            // For a skill the sender carries a number as an engine::Integer; null or any other
            // object selects 0.
            auto* skill = dynamic_cast<engine::Integer*>(sender);
            view.setSkillInfo(hero, skill ? unsigned(skill->getValue()) : 0);
            m_details->show(&view);
        });
    } else {
        // A hero view type that this screen does not show closes the details.
        m_details->close();
    }
}

// Back from a skill to the hero it was opened from.
void Prize::closeInfoView(WarriorViewType type) {
    if (type == kSkillInfoView && WarriorDelegate::getPreviousViewType() == kWarriorInfo) {
        // Going through showInfoView again replaces the skill on the details layer, so the layer
        // is not closed in between.
        return showInfoView(kWarriorInfo, WarriorDelegate::getShownRecord(), nullptr);
    }
    m_details->close();
    WarriorDelegate::closeInfoView(type);
}

void Prize::showInfoView(EquipViewType type, equip::EquipCurInfo* piece, engine::Object* sender) {
    EquipDelegate::showInfoView(type, piece, sender);
    m_details->showEquip(type, piece, this);
}

void Prize::closeInfoView(EquipViewType type) {
    EquipDelegate::closeInfoView(type);
    m_details->close();
}

void Prize::showInfoView(InventoryType type, item::ItemInfo* item, engine::Object* sender) {
    InventoryDelegate::showInfoView(type, item, sender);
    m_details->showItem(item, this);
}

void Prize::closeInfoView(InventoryType type) {
    InventoryDelegate::closeInfoView(type);
    m_details->close();
}
