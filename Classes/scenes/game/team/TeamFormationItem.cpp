/*
 * Draws one slot of a line-up as empty, locked, or holding a hero, and decides whether a chosen
 * buff item fits that hero. For a run, updateViewWithHealth first calls updateView for the common
 * parts and then sets the health and buff marks on top. The health shown is a forecast from the
 * flags on the hero, whose own HP is left alone. A touch is passed to the delegate, which judges
 * it by the flag that selectedIfAvailable left behind.
 */
#include "scenes/game/team/TeamFormationItem.h"

#include <algorithm>

#include "components/LayoutWidget.h"
#include "components/gui/DProgressBar.h"
#include "components/gui/UIAnimate.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/friends/FriendsModel.h"
#include "model/item/ItemInfo.h"
#include "model/warrior/WarriorModel.h"
#include "scenes/game/common/gui/WarriorHeadMid.h"
#include "scenes/game/common/gui/WarriorTypeMark.h"

namespace {

const LayoutWidget<TeamFormationItem> kWidget{"TeamFormationItem", TeamFormationItem::kLayout};

// The same ids stand in TeamFormation::kBuffItems and in the switch of TeamFormationItemSelected;
// a change has to reach all three.
constexpr unsigned kRevival = 9093, kRecover = 9094, kEnhance = 9095;

}  // namespace

void TeamFormationItem::bind(LayoutBinder& layout) {
    layout.member("m_pPBHealth", m_pPBHealth);
    layout.member("m_pWarrior", m_pWarrior);
    layout.member("m_pAnimateSelected", m_pAnimateSelected);
    layout.member("m_pWarriorTypeMark", m_pWarriorTypeMark);
    layout.member("m_pNodeDefense", m_pNodeDefense);
    layout.member("m_pNodeAttack", m_pNodeAttack);
    layout.member("m_pNodeDead", m_pNodeDead);
    layout.member("m_pNodeFriend", m_pNodeFriend);
    layout.member("m_pAnimateAdd", m_pAnimateAdd);
    layout.menu("callBackTouch", {this, &TeamFormationItem::callBackTouch});
}

void TeamFormationItem::updateView(friends::FriendWarrior* warrior, int level, bool friendSlot,
                                   unsigned char position) {
    m_position = position;
    if (warrior) {
        m_pWarrior->updateView(warrior, level);
    } else {
        // The cast names the pointer type, and so the overload of updateView, which a bare nullptr
        // would not.
        m_pWarrior->updateView(static_cast<const warrior::WarriorCurInfo*>(nullptr), 0, false, 0);
    }
    m_pWarriorTypeMark->setVisible(warrior != nullptr);
    m_pPBHealth->setVisible(warrior != nullptr);
    m_pNodeFriend->setVisible(friendSlot);
    const bool invites = !warrior && friendSlot;
    m_pAnimateAdd->setVisible(invites);
    if (invites) m_pAnimateAdd->playAtIndex(0);
    // The marks of a run are cleared here, so a slot that is drawn again does not keep those of
    // its previous hero.
    m_pNodeDead->setVisible(false);
    m_pNodeAttack->setVisible(false);
    m_pNodeDefense->setVisible(false);
    if (!warrior) return;
    // A hero that the tables do not know shows no type.
    auto* base = models()->getWarriorModel()->getWarriorBaseByWID(warrior->getWID());
    m_pWarriorTypeMark->setVisible(base != nullptr);
    if (base) m_pWarriorTypeMark->setWarriorInfo(base);
}

void TeamFormationItem::updateViewUnlock(int position) {
    m_pWarrior->updateView(static_cast<const warrior::WarriorCurInfo*>(nullptr), 0, false, position);
    const std::initializer_list<engine::Node*> marks{m_pWarriorTypeMark, m_pPBHealth,   m_pNodeFriend, m_pAnimateAdd,
                                                     m_pNodeDead,        m_pNodeAttack, m_pNodeDefense};
    for (engine::Node* node : marks) {
        node->setVisible(false);
    }
}

// Returns health points. Revival comes first because recovery adds to a health above 0 only. If
// the settings were 50 and 30 percent, a fallen hero with a maximum of 1000 and both buffs would
// show 500, then 800; one at 900 with recovery would stop at 1000. The divisions round down.
unsigned TeamFormationItem::shownHealth(const friends::DungeonWarrior& warrior) {
    const unsigned max = warrior.getMaxHP();
    unsigned shown = warrior.getHP();
    if (shown == 0 && warrior.getRevival()) shown = max * configUInt("TEAM_REVIVAL_PERCENT") / 100;
    if (shown && warrior.getRecover()) shown = std::min(max, shown + max * configUInt("TEAM_RECOVER_PERCENT") / 100);
    return shown;
}

float TeamFormationItem::healthShare(const friends::DungeonWarrior& warrior) {
    const unsigned max = warrior.getMaxHP();
    return max ? static_cast<float>(shownHealth(warrior)) / static_cast<float>(max) : 0.f;
}

void TeamFormationItem::updateViewWithHealth(friends::DungeonWarrior* warrior, bool friendSlot) {
    // Stored even when null, so that selectedIfAvailable refuses an empty slot.
    m_warrior = warrior;
    if (!warrior) return updateView(nullptr, 1, friendSlot, 0);
    // Must come before the marks below, since updateView hides them.
    updateView(warrior, static_cast<int>(warrior->getLevel()), friendSlot, 0);
    m_pPBHealth->setPercent(healthShare(*warrior), 0);
    // Judged by the forecast: a placed revival that yields health removes the mark although the
    // hero's HP is still 0.
    m_pNodeDead->setVisible(shownHealth(*warrior) == 0);
    // An enhanced hero shows one of two marks by its position: 4 gives the attack mark, 5 the
    // defense mark.
    const bool even = warrior->getPosition() % 2 == 0;
    m_pNodeAttack->setVisible(warrior->getEnhance() && even);
    m_pNodeDefense->setVisible(warrior->getEnhance() && !even);
    m_pAnimateAdd->setVisible(false);
}

void TeamFormationItem::selectedIfAvailable(item::ItemInfo* item) {
    // Lowered first, so the early return cannot leave an old true for TeamFormationItemSelected to
    // act on.
    m_animating = false;
    if (!item || !item->getNum() || !m_warrior) {
        m_pAnimateSelected->setVisible(false);
        return;
    }
    const friends::DungeonWarrior& warrior = *m_warrior;
    // A hero at 0 HP with a revival placed no longer counts as down, so it can take recovery and
    // enhancement as well. Each case also turns false once its own flag is set, which limits a
    // hero to one of each item.
    const bool down = warrior.getHP() == 0 && !warrior.getRevival();
    switch (item->getItemId()) {
    case kRevival: m_animating = down; break;
    case kRecover: m_animating = !down && warrior.getHP() < warrior.getMaxHP() && !warrior.getRecover(); break;
    case kEnhance: m_animating = !down && !warrior.getEnhance(); break;
    default: break;
    }
    m_pAnimateSelected->setVisible(m_animating);
    if (m_animating) m_pAnimateSelected->playAtIndex(0);
}

void TeamFormationItem::callBackTouch() {
    FriendsModel* model = models()->getFriendsModel();
    // Stored before the delegate is told, so that whatever it opens can read the position, as
    // TeamFriends::getSlot does.
    if (model->getisHero()) model->setSeletePos(m_position);
    if (m_delegate) m_delegate->TeamFormationItemSelected(this);
}
