/*
 * Feeds items into a refine and previews the result before anything is sent. Each EquipRefineCell
 * shows one EquipRefineData and adds to it by tap or by holding. Every add posts kEquipRefineAdd,
 * on which the cell redraws and RefineBase totals the experience anew in updateRefineExp.
 * okCallBack gathers the added counts and sends them, and an accepted reply closes the screen.
 */
#include "scenes/game/common/RefineFeed.h"

#include <fmt/format.h>
#include <json/value.h>

#include "components/LayoutWidget.h"
#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "engine/widget/Label.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/item/ItemModel.h"
#include "scenes/game/common/gui/ItemBox.h"
#include "utils/Lang.h"

namespace {

const LayoutWidget<EquipRefineCell> kWidget{"EquipRefineCell", "ui/ccb/common/equipRefineCell"};

}  // namespace

bool EquipRefineData::init(unsigned itemId) {
    ItemModel* items = models()->getItemModel();
    item::ItemBase* base = items->getItemBaseByID(itemId);
    // An unknown item still makes valid data, only with an empty name.
    m_name = base ? base->getItemName() : "";
    m_count = items->getItemNum(itemId);
    m_id = itemId;
    return true;
}

void EquipRefineData::setCount(unsigned count) {
    m_count = count;
    postNotification(kEquipRefineUpdate);
}

void EquipRefineData::add() {
    if (getRemain() <= 0) return;
    ++m_added;
    postNotification(kEquipRefineAdd);
}

void EquipRefineData::fixAdd(int added) {
    m_added = added;
    // RefineBase observes kEquipRefineAdd but not this event, so correcting a count redraws the
    // cell without starting another preview.
    postNotification(kEquipRefineUpdate);
}

void EquipRefineCell::bind(LayoutBinder& layout) {
    layout.member("m_pItemName", m_pItemName);
    layout.member("m_pItemNeed", m_pItemNeed);
    layout.member("m_pItemBox", m_pItemBox);
    layout.member("m_pMark", m_pMark);
}

// The whole cell takes the touch; the icon's own button would only hide it.
void EquipRefineCell::onNodeLoaded() {
    if (m_pItemBox && m_pItemBox->getTouchEvent()) m_pItemBox->getTouchEvent()->setVisible(false);
}

void EquipRefineCell::setData(EquipRefineData* data) {
    // A hold begun on the old item must not go on adding to the new one.
    stopHolding();
    m_data.watch(data, kEquipRefineUpdate, &EquipRefineCell::updateView);
    if (data) m_data.alsoWatch(kEquipRefineAdd, &EquipRefineCell::updateView);
}

void EquipRefineCell::updateView() {
    const EquipRefineData* data = m_data;
    m_pItemBox->getContainer()->removeAllChildren();
    m_pMark->setVisible(data && data->getCount() != 0);
    m_pItemName->setString(data ? data->getName() : "");
    m_pItemNeed->setString(data ? fmt::format("x{}", data->getRemain()) : "");
    if (data) m_pItemBox->getContainer()->addChild(resources()->getItemIcon50P(data->getID()));
}

bool EquipRefineCell::dTouchBegan(engine::Touch* touch, bool*) {
    if (!m_data || !worldBoundingBox().containsPoint(touch->getLocation())) return false;
    m_holding = true;
    // The touch is still taken at the maximum, so that its release can show the tip; only the
    // repeating is left out.
    if (m_refineMax) return true;
    m_interval = kStartInterval;
    schedule({this, &EquipRefineCell::update}, kStartInterval, engine::Scheduler::kForever, kFirstDelay);
    return true;
}

void EquipRefineCell::dTouchEnded(engine::Touch*) {
    if (!m_holding) return;
    stopHolding();
    // m_held is set by the first repeat. A quick tap ends before that and adds one here, while the
    // release of a long hold adds nothing more.
    if (!m_held && m_data) {
        if (m_refineMax) {
            prompts::tip(localText("EquipRefineMax"));
        } else {
            m_data->add();
        }
    }
    m_held = false;
}

void EquipRefineCell::dTouchCancelled(engine::Touch*) {
    stopHolding();
    m_held = false;
}

void EquipRefineCell::stopHolding() {
    m_holding = false;
    unschedule(&EquipRefineCell::update);
}

// Each repeat comes sooner than the last, until one comes every frame.
void EquipRefineCell::update(float) {
    m_held = true;
    if (!m_data) return;
    if (m_interval > 0) {
        // Counted in steps of kIntervalStep, an interval of 2.5 goes to 1.5, 0.5 and then 0, after
        // which it is not scheduled again.
        m_interval = std::max(0.0f, m_interval - kIntervalStep);
        schedule({this, &EquipRefineCell::update}, m_interval);
    }
    // The add comes after the scheduling, because its notification can lead to setRefineMax or
    // resetRefineInterval, and their change to the schedule has to stand.
    m_data->add();
}

void EquipRefineCell::setRefineMax(bool max) {
    m_refineMax = max;
    if (max) unschedule(&EquipRefineCell::update);
}

void EquipRefineCell::resetRefineInterval() {
    m_interval = kStartInterval;
    // Only the cell under the finger is scheduled again, at the slow starting pace and without the
    // first delay.
    if (m_holding && !m_refineMax) schedule({this, &EquipRefineCell::update}, m_interval);
}

void RefineBase::bindCells(LayoutBinder& layout) {
    for (unsigned cell = 0; cell < kCells; ++cell)
        layout.member(fmt::format("m_pEquipRefineCell{}", cell + 1), m_cells[cell]);
}

void RefineBase::fillCells(const std::vector<unsigned>& itemIds) {
    for (unsigned cell = 0; cell < kCells; ++cell) {
        // Cells beyond the given ids get null data, which empties them: with two ids, the third
        // cell and later ones show nothing.
        EquipRefineData* data = cell < itemIds.size() ? EquipRefineData::create(itemIds[cell]) : nullptr;
        m_cells[cell]->setData(data);
        if (data) observe(data, kEquipRefineAdd, &RefineBase::updateRefineExp);
    }
}

void RefineBase::updateRefineExp() {
    // The old level is kept for comparison, as updateRefineInfo may change m_previewLevel.
    const unsigned before = m_previewLevel;
    m_previewExp = baseExp();
    for (EquipRefineCell* cell : m_cells) {
        const EquipRefineData* data = cell->getData();
        // The sum starts from baseExp() each time, so repeated calls do not pile up. With a base
        // of 100, three items worth 20 and one worth 50 give 100 + 60 + 50 = 210.
        if (data && data->getAdded() > 0) m_previewExp += unsigned(data->getAdded()) * valueOf(data->getID());
    }
    updateRefineInfo();
    if (before >= m_previewLevel) return;
    if (UIAnimate* animation = levelUpAnimation()) {
        animation->setVisible(true);
        animation->setDelegate(this);
        animation->playAtIndex(0);
    }
    // A hold slows down again at each new level, even where there is no animation, which gives the
    // player a chance to stop.
    for (EquipRefineCell* cell : m_cells) cell->resetRefineInterval();
}

void RefineBase::finishPreview(bool max, DButton* ok) {
    bool added = false;
    for (EquipRefineCell* cell : m_cells) {
        cell->setRefineMax(max);
        // The loop does not stop at the first added item, since setRefineMax has to reach every
        // cell.
        added = added || (cell->getData() && cell->getData()->getAdded() > 0);
    }
    if (ok) ok->getButton()->setEnabled(added);
}

void RefineBase::okCallBack() {
    Json::Value items(Json::objectValue);
    for (EquipRefineCell* cell : m_cells) {
        const EquipRefineData* data = cell->getData();
        // Each entry maps an item id to its count, so three of item 12 become "12": 3. With
        // nothing added, the screen closes without a request.
        if (data && data->getAdded() > 0) items[fmt::format("{}", data->getID())] = data->getAdded();
    }
    if (items.empty()) return close();
    sendRefine(items);
}

// A refused refine leaves the screen open with its preview.
void RefineBase::refineEquipCallBack(JsonView, JsonView reply) {
    if (succeeded(reply)) close();
}

void RefineBase::animationComplete(UIAnimate* animate) {
    if (animate) animate->setVisible(false);
}
