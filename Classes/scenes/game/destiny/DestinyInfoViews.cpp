/*
 * Fills the detail pages of a destiny from the model and passes the player's taps and choices to
 * the delegate. On entering, a page starts to watch the destiny set beforehand, and each update of
 * it runs the virtual updateDestinyInfo, which the derived pages extend by calling their base. The
 * slot pages draw the named heroes and, in one kind, the award. The page that takes any hero works
 * on a copy of the destiny instead: every choice recounts the copy, and the model's own destiny is
 * left alone until the player submits.
 */
#include "scenes/game/destiny/DestinyInfoViews.h"

#include <json/json.h>

#include "components/ResourceManager.h"
#include "components/gui/DProgressBar.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/destiny/DestinyEvents.h"
#include "model/destiny/DestinyModel.h"
#include "model/drop/AwardModels.h"
#include "model/warrior/WarriorCurInfo.h"
#include "model/warrior/WarriorEvents.h"
#include "model/warrior/WarriorModel.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/destiny/DestinyWarriors.h"
#include "utils/Lang.h"

using namespace destiny;

namespace {

constexpr engine::Size kHeadCell{160, 220};
constexpr float kSlotCompleteScale = 0.6f;

WarriorModel* heroes() { return models()->getWarriorModel(); }

// Without an upgrade record the text is "+0"; a record with a reward number of 15 gives "+15".
std::string bonusText(DestinyInfo* destiny) {
    DestinyUpgradeInfo* record = destiny->getCurrentDestinyUpgradeInfo();
    return fmt::format("+{}", record ? record->getRewardItemNum() : 0u);
}

}  // namespace

void DestinyInfoView::bind(LayoutBinder& layout) {
    layout.member("m_pProperty", m_pProperty);
    layout.member("m_pLevel", m_pLevel);
    layout.member("m_pName", m_pName);
    layout.member("m_pHighLight", m_pHighLight);
    layout.member("m_pFullEffect", m_pFullEffect);
    layout.member("m_pGrade", m_pGrade);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pProgressBar", m_pProgressBar);
    layout.menu("closeCallBack", &DestinyInfoView::closeCallBack);
}

void DestinyInfoView::onEnter() {
    DLayer::onEnter();
    // The destiny given to setDestinyInfo becomes the shown one only here. The heroes are observed
    // after it because updateSlots returns at once while m_destiny is null, so a refresh before
    // this line would fill nothing.
    m_destiny.watch(m_pending, kDestinyUpdated, &DestinyInfoView::updateDestinyInfo);
    observe(heroes(), kUpdateWarriorList, &DestinyInfoView::updateWarrior, Refresh::now);
}

void DestinyInfoView::closeCallBack() { removeFromParent(); }

void DestinyInfoView::updateDestinyInfo() {
    DestinyInfo* destiny = m_destiny;
    if (!destiny) return;
    m_pProgressBar->setPercent(destiny->getPercent(), 0);
    showAnimation(m_pHighLight, true, "destinycomplete");
    // The effect is attached on every update, and this visibility alone tells whether a reward can
    // be collected.
    m_pHighLight->setVisible(destiny->isCanReward());
    const bool property = destiny->getRewardType() == kDestinyRewardProperty;
    // Only a property destiny shows a bonus number. DestinyInfoViewAny::updateView later reads
    // this same visibility to decide whether to write the previewed bonus.
    m_pProperty->setVisible(property);
    if (property) m_pProperty->setString(bonusText(destiny));
    m_pGrade->setColor(models()->getDestinyModel()->getDestinyColorByGrade(destiny->getDestinyGrade()));
    fillHolder(m_pContainer, resources()->getDestinyIcon(destiny->getID()));
    m_pLevel->setString(fmt::format("{}", destiny->getLvDisplay()));
    m_pName->setString(destiny->getName());
}

// Takes the layout's path so that the award page can load its own layout and still share the slot
// handling.
bool DestinyInfoViewNoAward::init(const std::string& layout) { return DLayer::init() && addLayout(layout); }

void DestinyInfoViewNoAward::bind(LayoutBinder& layout) {
    DestinyInfoView::bind(layout);
    layout.members("m_pSlot{}", m_slots);
}

void DestinyInfoViewNoAward::updateDestinyInfo() {
    DestinyInfoView::updateDestinyInfo();
    // The base returns early on a null destiny without telling its caller, so the check is
    // repeated here.
    if (!m_destiny) return;
    const unsigned count = m_destiny->getDestinySlotCount();
    for (unsigned i = 0; i < m_slots.size(); ++i) {
        // With a slot count of 3, holders 0 to 2 are shown and the rest hidden, so nothing stays
        // from a destiny with more slots.
        m_slots[i]->setVisible(i < count);
        // The index is captured by value, while the destiny is read at the tap, so the feeding
        // view opens for the destiny shown at that moment.
        m_slots[i]->getIcon()->getMenuItem()->setCallback({this, [this, i] {
                                                               if (m_delegate && m_destiny)
                                                                   m_delegate->showDestinyWarriorView(m_destiny, i);
                                                           }});
    }
    updateSlots();
}

// Runs on updates of the destiny and of the hero list alike, since either can change what a slot
// shows.
void DestinyInfoViewNoAward::updateSlots() {
    if (!m_destiny) return;
    // The smaller of the two counts bounds the loop, so a destiny with more slots than the layout
    // has holders does not index past m_slots.
    for (unsigned i = 0; i < std::min<unsigned>(m_destiny->getDestinySlotCount(), m_slots.size()); ++i) {
        const DestinySlot* slot = m_destiny->getDestinySlotByIndex(i);
        DestinyWarriorIconItem* item = m_slots[i];
        DestinyWarriorIcon* icon = item->getIcon();
        const unsigned wid = slot->getWarriorID();
        const bool complete = slot->isSlotUnlock();
        item->setCanBeCollected(slot->isCanCollect());
        item->getCount()->setString(fmt::format("{}/{}", slot->getCurrentNum(), slot->getUpgradeNum()));
        icon->getGrade()->setColor(heroes()->getWarriorColorByWid(wid));
        // A completed slot takes no taps, so its feeding view cannot be opened from here.
        icon->getMenuItem()->setEnabled(!complete);
        fillHolder(icon->getHeadContainer(), resources()->getWarriorIcon40PForDestiny(wid));
        icon->getHighLight()->setVisible(complete);
        showAnimation(icon->getHighLight(), complete, "destinycomplete", kSlotCompleteScale);
        const warrior::WarriorBaseInfo* base = heroes()->getWarriorBaseByWID(wid);
        // An unknown hero gets an empty name, which also clears the name drawn before.
        icon->getName()->setString(base ? base->getWarriorName() : "");
    }
}

bool DestinyInfoViewAward::init() {
    // The layout has to load first, because bind fills in the menu items and the effect node used
    // below.
    if (!DestinyInfoViewNoAward::init("ui/ccb/destiny/destinyInfoViewAward")) return false;
    m_pRewardMenuItem->setCallback({this, &DestinyInfoViewAward::reward});
    m_pViewInfoMenuItem->setCallback({this, &DestinyInfoViewAward::viewInfo});
    showAnimation(m_pRewardEffect, true, "destinyreward");
    return true;
}

void DestinyInfoViewAward::bind(LayoutBinder& layout) {
    DestinyInfoViewNoAward::bind(layout);
    layout.member("m_pRewardMenuItem", m_pRewardMenuItem);
    layout.member("m_pViewInfoMenuItem", m_pViewInfoMenuItem);
    layout.member("m_pAwardName", m_pAwardName);
    layout.member("m_pAwardContainer", m_pAwardContainer);
    layout.member("m_pRewardEffect", m_pRewardEffect);
    layout.member("m_pAwardGrade", m_pAwardGrade);
    layout.member("m_pAwardCount", m_pAwardCount);
    layout.member("m_pRewardDaily", m_pRewardDaily);
}

void DestinyInfoViewAward::onEnter() {
    DestinyInfoViewNoAward::onEnter();
    // Fills the award on every entrance, after the base call has put m_destiny in place.
    updateAward();
}

void DestinyInfoViewAward::updateDestinyInfo() {
    DestinyInfoViewNoAward::updateDestinyInfo();
    if (!m_destiny) return;
    m_pRewardMenuItem->setVisible(m_destiny->isCanReward());
    // The effect copies the button's visibility, so the two cannot disagree.
    m_pRewardEffect->setVisible(m_pRewardMenuItem->isVisible());
    updateAward();
}

void DestinyInfoViewAward::updateAward() {
    // The icon goes first, so a missing record or a kind without a display leaves no old icon
    // behind.
    m_pAwardContainer->removeAllChildren();
    DestinyUpgradeInfo* record = m_destiny ? m_destiny->getCurrentDestinyUpgradeInfo() : nullptr;
    if (!record) return;
    m_pRewardDaily->setVisible(m_destiny->getRewardType() == kDestinyRewardDaily);
    // Shown by default and hidden again by showItem and the default case, so equipment is the one
    // kind that keeps its grade.
    m_pAwardGrade->setVisible(true);
    const unsigned id = record->getRewardItemID(), amount = record->getRewardItemNum();
    // Items, power and coins share this display: an amount of 50 reads "x50", and the grade gives
    // way to the count. Capturing by reference is fine because the lambda is not kept beyond this
    // call.
    const auto showItem = [&](unsigned item, const std::string& name) {
        m_pAwardGrade->setVisible(false);
        m_pAwardCount->setVisible(true);
        m_pAwardCount->setString(fmt::format("x{}", amount));
        m_pAwardName->setString(name);
        fillHolder(m_pAwardContainer, resources()->getItemIcon40P(item));
    };
    switch (record->getRewardItemType()) {
    case kDestinyRewardItemEquip: {
        EquipModel* gear = models()->getEquipModel();
        const equip::EquipBaseInfo* base = gear->getEquipBaseInfoByID(id);
        // Without a base record the icon falls back to the record's ID, the name is empty and the
        // grade is black.
        fillHolder(m_pAwardContainer, resources()->getEquipIcon40P(base ? base->getEquipId() : id));
        m_pAwardName->setString(base ? base->getEquipName() : "");
        m_pAwardGrade->setColor(base ? gear->getEquipColorByGrade(base->getEquipGrade()) : engine::kBlack);
        m_pAwardCount->setVisible(false);
        break;
    }
    case kDestinyRewardItemItem: {
        const item::ItemBase* base = models()->getItemModel()->getItemBaseByID(id);
        showItem(base ? base->getItemId() : id, base ? base->getItemName() : "");
        break;
    }
    // Power and coins take the item ID of their icon from the configuration, not from the reward
    // record.
    case kDestinyRewardItemPower: showItem(configUInt("ITEM_POWER"), localText("Power")); break;
    case kDestinyRewardItemCoin: showItem(configUInt("ITEM_COIN"), localText("Coin")); break;
    default:  // a kind without a display shows no award, nor the one shown before
        m_pAwardGrade->setVisible(false);
        m_pAwardCount->setVisible(false);
        m_pAwardName->setString("");
        break;
    }
}

// Only the ID is sent. The button is not touched here; updateDestinyInfo sets it from isCanReward.
void DestinyInfoViewAward::reward() {
    if (m_delegate && m_destiny) m_delegate->reward(m_destiny->getID());
}

// Opens details for equipment and items, building a piece or stack from the record just to show
// it. Power, coins and other kinds have no detail view, so the tap does nothing.
void DestinyInfoViewAward::viewInfo() {
    DestinyUpgradeInfo* record = m_destiny ? m_destiny->getCurrentDestinyUpgradeInfo() : nullptr;
    if (!m_delegate || !record) return;
    const unsigned id = record->getRewardItemID();
    switch (record->getRewardItemType()) {
    case kDestinyRewardItemEquip: return m_delegate->showInfoView(kEquipInfo, equip::EquipCurInfo::create(id), nullptr);
    case kDestinyRewardItemItem:
        return m_delegate->showInfoView(kItemInfo, item::ItemInfo::create(id, record->getRewardItemNum()), nullptr);
    default: return;
    }
}

bool DestinyInfoViewAny::init() {
    // The copy that updateDestinyInfo refills and updateView levels up; both use it without a null
    // check, so it must be made here.
    m_preview = DestinyInfo::create();
    if (!DLayer::init() || !addLayout("ui/ccb/destiny/destinyInfoViewAny")) return false;
    m_table = ListView<DestinyWarriorListCell>::addTo(m_pListContainer, kHeadCell, "ui/ccb/destiny/destinyWarriorCell",
                                                      {this, &DestinyInfoViewAny::fillCell});
    m_table->setDirection(engine::kScrollHorizontal);
    m_pGiveup->setCallback({this, &DestinyInfoViewAny::resetCallBack});
    m_pSubmit->setCallback({this, &DestinyInfoViewAny::submitCallBack});
    // Nothing is chosen yet; updateView enables both buttons once the choice is worth something.
    m_pGiveup->setEnabled(false);
    m_pSubmit->setEnabled(false);
    return true;
}

void DestinyInfoViewAny::bind(LayoutBinder& layout) {
    DestinyInfoView::bind(layout);
    layout.member("m_pListContainer", m_pListContainer);
    layout.member("m_pGiveup", m_pGiveup);
    layout.member("m_pSubmit", m_pSubmit);
}

// Forgets the last level and the entries, so the next entrance starts with no choice and plays no
// level effect for its first fill.
void DestinyInfoViewAny::onExit() {
    m_lastLevel = 0;
    m_pFullEffect->removeAllChildren();
    DestinyInfoView::onExit();
    m_feed.clear();
}

// Starts the choice over. The copy is refreshed, dropping any previewed level, and the list is
// rebuilt from new entries, so what was chosen before is lost on every update of the destiny.
void DestinyInfoViewAny::updateDestinyInfo() {
    if (!m_destiny) return;
    m_preview->copyFrom(m_destiny);
    DestinyInfoView::updateDestinyInfo();
    m_feed.clear();
    const auto enlist = [this](DestinyWarriorData* entry) {
        observe(entry, kDestinyWarriorAdd, &DestinyInfoViewAny::updateView);
        m_feed.add(entry);
    };
    WarriorModel* model = heroes();
    for (auto* hero : ArrayOf<warrior::WarriorCurInfo>(model->getWarriorVec())) {
        // The first null hero ends the list.
        if (!hero) break;
        const warrior::WarriorBaseInfo* base = hero->getBaseInfo();
        // Fielded heroes and experience carriers are not offered. A hero without a base record
        // still is, unless fielded.
        if (WarriorModel::isFielded(hero->getWid()) || (base && base->isExpCarrier())) continue;
        enlist(DestinyWarriorData::create(hero));
    }
    for (auto* souls : ArrayOf<warrior::SoulInfo>(model->getSoulVec())) enlist(DestinyWarriorData::create(souls));
    // The lowest grades first.
    m_feed.sort([](const DestinyWarriorData* a, const DestinyWarriorData* b) {
        // Pairs compare by grade, then by ID: grade 1 with ID 42 comes before grade 2 with ID 5.
        // The ID keeps the order of equal grades steady between rebuilds.
        return std::pair(static_cast<int>(a->getGrade()), a->getID()) <
               std::pair(static_cast<int>(b->getGrade()), b->getID());
    });
    // Set after the sort, because fillCell finds each cell's entry by its index in m_feed.
    m_table->setCount(m_feed.size());
    updateView(nullptr);
}

void DestinyInfoViewAny::fillCell(DestinyWarriorListCell* cell, unsigned index) {
    cell->getHead()->setData(m_feed.at(index));
}

// Recounts the preview from all entries. The argument is the entry whose choice has just changed,
// or null for a plain recount after a rebuild.
void DestinyInfoViewAny::updateView(DestinyWarriorData* added) {
    if (!m_destiny) return;
    // An entry left over from an earlier list is not in m_feed, and its post must not change the
    // current choice.
    if (added && !m_feed.contains(added)) return;
    // Slot 0 holds the whole progress of this kind, and the cast gives access to the counts within
    // the current level.
    auto* slot = dynamic_cast<DestinySlotAny*>(m_preview->getDestinySlotByIndex(0));
    const DestinySlot* real = m_destiny->getDestinySlotByIndex(0);
    if (!slot || !real) return;
    // The preview can rise no further, so one unit is taken back from the entry that posted and
    // the totals stay as they are.
    if (added && (m_preview->isEqUserLevel() || m_preview->isFullLevel())) return added->fixAdd(added->getAdded() - 1);
    unsigned worth = 0;
    for (DestinyWarriorData* entry : m_feed) {
        const warrior::WarriorGrowInfo* growth = heroes()->getWarriorGrowInfoByGrade(entry->getID());
        // Skipping zero and negative choices also keeps the cast below from turning a negative
        // into a huge count.
        if (!growth || entry->getAdded() <= 0) continue;
        const unsigned count = static_cast<unsigned>(entry->getAdded());
        // A hero is first turned into souls, then into points. With 10 souls a hero and 5 points a
        // soul, 2 heroes give 2 * 10 * 5 = 100 and 3 souls give 15, together 115.
        worth += (entry->getIsWarrior() ? count * growth->getRctSoul() : count) * growth->getSoulValue();
    }
    // Adds to the real slot's number, not the preview's, so repeated recounts do not pile up: 40
    // held and 115 chosen make 155 each time.
    slot->setCurrentNum(worth + real->getCurrentNum());
    // Climbs one level at a time and reads both counts again after each step. It only raises the
    // level; copying the destiny again is what lowers it.
    while (slot->getLvCurrentNum() >= slot->getLvUpgradeNum() && !m_preview->isEqUserLevel() &&
           !m_preview->isFullLevel()) {
        m_preview->setLevel(m_preview->getLevel() + 1);
    }
    m_pSubmit->setEnabled(worth != 0);
    m_pGiveup->setEnabled(worth != 0);
    const unsigned need = slot->getLvUpgradeNum();
    // A level that needs nothing reads as full.
    const float fraction = need == 0 ? 1.f : static_cast<float>(slot->getLvCurrentNum()) / static_cast<float>(need);
    // When a cap stops the climb, the count may exceed the need: 30 of 25 gives 1.2 and is drawn
    // as 1.
    m_pProgressBar->setPercent(std::min(fraction, 1.f), 0);
    const unsigned shown = m_preview->getLvDisplay();
    // Zero means that no level has been shown yet, so the first fill plays nothing; going from 3
    // to 4 does.
    if (m_lastLevel != 0 && m_lastLevel != shown) showAnimation(m_pFullEffect, true, "destinyfull");
    m_lastLevel = shown;
    if (m_pProperty->isVisible()) m_pProperty->setString(bonusText(m_preview));
    m_pLevel->setString(fmt::format("{}", shown));
}

void DestinyInfoViewAny::resetCallBack() {
    // Cleared first, or falling back from the previewed level would count as a change and play the
    // effect.
    m_lastLevel = 0;
    updateDestinyInfo();
}

// Heroes go as bare IDs and souls as objects with their number. Hero 101 and 3 souls of 205 give
// [101] and [{"wid": 205, "num": 3}].
void DestinyInfoViewAny::submitCallBack() {
    Json::Value warriors(Json::arrayValue), souls(Json::arrayValue);
    for (DestinyWarriorData* entry : m_feed) {
        if (entry->getAdded() < 1) continue;
        if (entry->getIsWarrior()) {
            warriors.append(entry->getID());
        } else {
            Json::Value stack;
            stack["wid"] = entry->getID();
            stack["num"] = entry->getAdded();
            souls.append(stack);
        }
    }
    // The next fill then counts as a first one and plays no level effect.
    m_lastLevel = 0;
    if (m_delegate && m_destiny) {
        m_delegate->improveDestinys(m_destiny->getID(), warriors, souls, {this, &DestinyInfoViewAny::improveCallBack});
    }
}

void DestinyInfoViewAny::improveCallBack(JsonView, JsonView reply) {
    // A failed reply leaves the page and its choice as they are, and a reply that comes after the
    // page has been left is ignored.
    if (reply["code"].asString() != "0000" || !isRunning()) return;
    closeCallBack();
    m_table->scrollToRow(0);
}
