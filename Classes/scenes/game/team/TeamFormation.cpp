/*
 * Shows the team between two battles and lets the player place buff items on its heroes. Choosing
 * an icon marks the slots that can take the item, and touching a marked slot comes back through
 * TeamFormationItemSelected, which sets a flag on the hero and counts the item in m_used. The bag
 * is not changed by placing: what is left is computed as owned minus used, and the counts go to
 * the model when the battle is sent. A successful reply sets them back to zero.
 */
#include "scenes/game/team/TeamFormation.h"

#include "components/gui/DButton.h"
#include "engine/widget/BitmapLabel.h"
#include "engine/widget/MenuItem.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/drop/Drop.h"
#include "model/formation/FormationModel.h"
#include "model/friends/FriendsEvents.h"
#include "model/friends/FriendsModel.h"
#include "model/item/ItemInfo.h"
#include "model/item/ItemModel.h"
#include "scenes/game/common/gui/AwardItemSmall.h"
#include "utils/Lang.h"

using namespace friends;

bool TeamFormation::init() {
    if (!DPopup::init() || !addLayout(kLayout)) return false;
    m_model = models()->getFriendsModel();
    m_pDBtnBattle->getButton()->setCallback({this, [this](engine::MenuItem*) { callBackBattle(); }});
    m_pBMFNum->setString("0/0");
    // The tag is the slot's index, which TeamFormationItemSelected reads back to tell whether the
    // slot is the friend's.
    for (unsigned slot = 0; slot < m_slots.size(); ++slot) {
        m_slots[slot]->setDelegate(this);
        m_slots[slot]->setTag(static_cast<int>(slot));
    }
    // Each buff item needs an entry from the start, because left() and getUsed() read the map with
    // at(), which throws on a missing key.
    for (unsigned item : kBuffItems) m_used[item] = 0;
    m_pTTFTips->setString(localText("TeamItemUnselected"));
    return true;
}

void TeamFormation::bind(LayoutBinder& layout) {
    layout.member("m_pTTFTips", m_pTTFTips);
    layout.member("m_pDBtnBattle", m_pDBtnBattle);
    layout.member("m_pTTFName", m_pTTFName);
    layout.member("m_pBMFNum", m_pBMFNum);
    layout.members("m_pWarrior{}", m_slots, 1);
    layout.members("m_pItem{}", m_items, 0);
    layout.menu("callBackDeselect", {this, &TeamFormation::callBackDeselect});
}

void TeamFormation::onEnter() {
    DPopup::onEnter();
    observe(m_model, kFriendsDungeon, &TeamFormation::updateView, Refresh::now);
}

// Compared as int, so a negative friend index matches no slot; without a selected chapter no slot
// is the friend's either.
bool TeamFormation::isFriendSlot(unsigned slot) const {
    ChapterInfo* chapter = m_model->getSelectedChapter();
    return chapter && FriendsModel::getFriendIndex(chapter->getFriendPos()) == static_cast<int>(slot);
}

void TeamFormation::updateView() {
    Dungeon* dungeon = m_model->getDungeon();
    if (ChapterInfo* chapter = m_model->getSelectedChapter()) {
        m_pTTFName->setString(chapter->getName());
        m_pBMFNum->setString(fmt::format("{}/{}", dungeon->getOngoingProgress(), chapter->getTurns()));
    }
    DictionaryOf<DungeonWarrior> warriors(dungeon->getWarriors());
    FormationModel* formation = models()->getFormationModel();
    for (unsigned slot = 0; slot < m_slots.size(); ++slot) {
        // Heroes are looked up by the pid of a position and not by the slot index, so the
        // formation has to translate one into the other first.
        formation::PositionInfo* position = formation->getPositionInfoByIndex(slot);
        if (!position || !position->isOpened()) {
            m_slots[slot]->updateViewUnlock(position ? static_cast<int>(position->pid) : 0);
            continue;
        }
        m_slots[slot]->updateViewWithHealth(warriors.at(position->pid), isFriendSlot(slot));
    }
    updateItem();
}

// With 5 owned and 2 placed, 3 are left. Should the bag hold fewer than were placed, the result is
// 0 instead of an unsigned wrap to a huge number.
unsigned TeamFormation::left(unsigned itemId) const {
    const unsigned owned = models()->getItemModel()->getItemNum(itemId), used = m_used.at(itemId);
    return owned > used ? owned - used : 0;
}

void TeamFormation::updateItem() {
    for (unsigned k = 0; k < kBuffItems.size(); ++k) {
        const unsigned id = kBuffItems[k];
        AwardItemSmall* icon = m_items[k];
        icon->updateView(drop::Drop::create(item::ItemInfo::create(id, left(id))));
        if (engine::MenuItem* button = icon->getIconMenu()) {
            // The tag is the index into kBuffItems, from which callBackItem finds the item.
            button->setTag(static_cast<int>(k));
            button->setCallback({this, &TeamFormation::callBackItem});
        }
        icon->setRotateAnimationPlay(id == m_selected);
        icon->setScaleAnimatePlay(id == m_selected);
    }
}

void TeamFormation::callBackItem(engine::MenuItem* sender) {
    // A missing sender counts as the first icon. A negative tag becomes a large unsigned number
    // and is stopped by the range check.
    const auto k = static_cast<unsigned>(sender ? sender->getTag() : 0);
    if (k >= kBuffItems.size()) return;
    const unsigned id = kBuffItems[k];
    m_pTTFTips->setString(localText(fmt::format("TeamItem{}", id)));
    // Returns before m_selected changes, so an earlier choice and its marked slots stay as they
    // were.
    if (!left(id))
        return globalEvents()->postNotification(kNotEnoughItems, engine::Integer::create(static_cast<int>(id)));
    m_selected = id;
    for (unsigned i = 0; i < m_items.size(); ++i) {
        m_items[i]->setRotateAnimationPlay(i == k);
        m_items[i]->setScaleAnimatePlay(i == k);
    }
    updateSelect();
}

void TeamFormation::updateSelect() {
    RefPtr<item::ItemInfo> item = m_selected ? item::ItemInfo::create(m_selected, left(m_selected)) : nullptr;
    for (TeamFormationItem* slot : m_slots) slot->selectedIfAvailable(item);
}

void TeamFormation::TeamFormationItemSelected(TeamFormationItem* slot) {
    DungeonWarrior* warrior = slot->getDungeonWarrior();
    // getAnimating() carries the verdict of selectedIfAvailable, so the switch below need not
    // check again whether this hero can take the item.
    if (!m_selected || !slot->getAnimating() || !warrior) return;
    switch (m_selected) {
    case 9093: warrior->setRevival(true); break;
    case 9094: warrior->setRecover(true); break;
    case 9095: warrior->setEnhance(true); break;
    default: return;
    }
    // The flag has to be set before this redraw, which derives the health and the marks from it.
    slot->updateViewWithHealth(warrior, isFriendSlot(static_cast<unsigned>(slot->getTag())));
    ++m_used[m_selected];
    // While some are left, this slot alone needs a new verdict. After the last one, updateSelect
    // passes a count of 0 and so unmarks every slot: with 2 owned, the first placing takes this
    // branch and the second the other.
    if (left(m_selected)) {
        slot->selectedIfAvailable(item::ItemInfo::create(m_selected, left(m_selected)));
    } else {
        updateSelect();
    }
    updateItem();
}

void TeamFormation::callBackDeselect() {
    if (!m_selected) return;
    m_selected = 0;
    m_pTTFTips->setString(localText("TeamItemUnselected"));
    for (AwardItemSmall* icon : m_items) {
        icon->setRotateAnimationPlay(false);
        icon->setScaleAnimatePlay(false);
    }
    for (TeamFormationItem* slot : m_slots) slot->selectedIfAvailable(nullptr);
}

void TeamFormation::callBackBattle() {
    // Neither request takes the counts as an argument, so the model must have them before either
    // is sent.
    m_model->setBuffItemNum(m_used);
    const Callback<JsonView, JsonView> sent{this, &TeamFormation::onBattleSent};
    if (m_model->getDungeon()->getIsHero()) return m_model->friendGoHero(sent);
    m_model->friendGo(sent);
}

// A fought battle took the placed items from the bag: none of them is placed any more. A refused one took nothing,
// so what was placed stays placed and counted, to be paid for by the next battle.
void TeamFormation::onBattleSent(JsonView, JsonView reply) {
    if (!succeeded(reply)) return;
    // Without this, left() would subtract the spent items twice: of 5 owned and 2 placed the bag
    // keeps 3, and 1 would be shown.
    for (auto& [item, count] : m_used) count = 0;
    m_selected = 0;
    updateItem();
}
