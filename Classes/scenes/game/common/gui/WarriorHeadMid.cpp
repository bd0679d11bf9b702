/*
 * Draws a hero's head, or an empty position when there is none. The overload for a friend's hero
 * builds a temporary hero record, sends it through the main `updateView`, then overwrites what
 * differs. Without a hero, control passes to `showPosition`, which chooses between the locked and
 * the open mark. Experience counts up through an action on this node that calls `updateAddExp`.
 */
#include "scenes/game/common/gui/WarriorHeadMid.h"

#include "armature/Armature.h"
#include "components/LayoutWidget.h"
#include "components/NumberAction.h"
#include "components/ResourceManager.h"
#include "model/DataManager.h"
#include "model/formation/FormationModel.h"
#include "model/friends/FriendRecords.h"
#include "model/user/UserModel.h"
#include "model/warrior/WarriorCurInfo.h"
#include "model/warrior/WarriorModel.h"
#include "scenes/game/common/gui/Holder.h"

namespace {

const LayoutWidget<WarriorHeadMid> kWidget{"WarriorHeadMid", "ui/ccb/common/warriorHeadMid"};

constexpr float kExpCountSeconds = 1;

}  // namespace

void WarriorHeadMid::bind(LayoutBinder& layout) {
    layout.member("m_pHeadBgSprite", m_pHeadBgSprite);
    layout.member("m_pGrade", m_pGrade);
    layout.member("m_pWarriorHead", m_pWarriorHead);
    layout.member("m_pWarriorName", m_pWarriorName);
    layout.member("m_pUpLevel", m_pUpLevel);
    layout.member("m_pLevel", m_pLevel);
    layout.member("m_pExpAdd", m_pExpAdd);
    layout.member("m_pLevelupEffect", m_pLevelupEffect);
    layout.member("m_pWarriorContainer", m_pWarriorContainer);
    layout.member("m_pExpAddNode", m_pExpAddNode);
    layout.member("m_pUnlockLevel", m_pUnlockLevel);
    layout.member("m_pLock", m_pLock);
    layout.member("m_pUnlock", m_pUnlock);
    layout.member("m_pCanChange", m_pCanChange);
    // Layout names count from 1 and the array from 0: `m_bgColors[0]` takes "m_pBgColor1Sprite"
    // and `m_bgColors[3]` takes "m_pBgColor4Sprite".
    for (unsigned i = 0; i < m_bgColors.size(); ++i)
        layout.optionalMember(fmt::format("m_pBgColor{}Sprite", i + 1), m_bgColors[i]);
    // Kept as text, and `getIsFlash` compares it with "true", so any other value counts as off.
    layout.property("flash", m_flash);
}

void WarriorHeadMid::preloadPictures(const warrior::WarriorCurInfo* warrior) {
    if (!warrior) return;
    resources()->preload(&ResourceManager::getUpLevel, static_cast<std::int8_t>(warrior->getWarriorUpLv()));
    resources()->preload(&ResourceManager::getWarriorIcon50PForFormation, warrior->getAvatarId());
}

void WarriorHeadMid::updateView(const warrior::WarriorCurInfo* warrior, int addedExp, bool playLevelUp, int position) {
    if (!m_pWarriorHead) return;  // made without its layout
    // Set before the null test, so that an empty position can carry the mark too.
    m_pCanChange->setVisible(getIsFlash());
    m_pWarriorHead->removeAllChildren();
    if (!warrior) return showPosition(position);

    m_pUnlock->setVisible(false);
    m_pLock->setVisible(false);
    m_pWarriorContainer->setVisible(true);
    // A null picture still empties the holder, which clears an effect left by an earlier call.
    fillHolder(m_pLevelupEffect, playLevelUp ? resources()->getUIAnimate("warriorlevelup") : nullptr);
    fillHolder(m_pUpLevel, resources()->getUpLevel(static_cast<std::int8_t>(warrior->getWarriorUpLv())));
    const engine::Color3B color = models()->getWarriorModel()->getWarriorColorByWid(warrior->getWid());
    m_pHeadBgSprite->setColor(color);
    m_pGrade->setColor(color);

    // Ends a count still running from an earlier call, which would go on writing over the new
    // number. It stops every action on this node, not just the count.
    stopAllActions();
    m_pExpAddNode->setVisible(addedExp > 0);
    if (addedExp > 0) {
        // For 250 added points the label runs from "+0" to "+250".
        runAction(NumberTo::create(kExpCountSeconds, 0, float(addedExp), {this, &WarriorHeadMid::updateAddExp}));
    } else {
        updateAddExp(0);
    }

    const warrior::WarriorBaseInfo* base = warrior->getBaseInfo();
    m_pLevel->setString(std::to_string(warrior->getWarriorLv()));
    m_pWarriorName->setString(base ? base->getWarriorName() : "");
    // The dress decides the portrait if there is one, then the base info's picture, then id 0.
    // Dress 0 with picture 12 gives 12.
    const unsigned head = warrior->getDressId() ? warrior->getDressId() : base ? base->getResId() : 0;
    m_pWarriorHead->addChild(resources()->getWarriorIcon50PForFormation(head));
}

void WarriorHeadMid::updateView(const friends::FriendWarrior* warrior, int level) {
    if (!warrior) {
        updateView(static_cast<warrior::WarriorCurInfo*>(nullptr), 0, false, -1);
        // `showPosition` has just turned on the open mark for position -1. A friend's empty place
        // shows neither mark, so both go off after that call.
        m_pLock->setVisible(false);
        m_pUnlock->setVisible(false);
        return;
    }
    // Made from the hero's id to supply the name and the grade colour. The badge, portrait and
    // level must be written after `updateView`, which fills them from this temporary record.
    RefPtr<warrior::WarriorCurInfo> own = warrior::WarriorCurInfo::create(warrior->getWID());
    updateView(own, 0, false, -1);
    fillHolder(m_pUpLevel, resources()->getUpLevel(static_cast<std::int8_t>(warrior->getUpLevel())));
    fillHolder(m_pWarriorHead, resources()->getWarriorIcon50PForFormation(warrior->getAvatarID()));
    m_pLevel->setString(std::to_string(level));
}

void WarriorHeadMid::showPosition(int position) {
    m_pWarriorContainer->setVisible(false);
    bool locked = false;
    // Any other position has no unlock level to look up and counts as open.
    if (position > 0) {
        const int level = models()->getFormationModel()->getUnlockLevel(static_cast<std::uint8_t>(position));
        // The unlock level itself is enough: with level 20 required, a player at 19 sees the lock
        // and one at 20 does not.
        locked = player()->getUserLv() < level;
        m_pUnlockLevel->setString(std::to_string(level));
    }
    m_pLock->setVisible(locked);
    m_pUnlock->setVisible(!locked);
}

// The cast drops the fraction, so 12.9 on the way up reads "+12".
void WarriorHeadMid::updateAddExp(float exp) {
    if (m_pExpAdd) m_pExpAdd->setString(fmt::format("+{}", static_cast<int>(exp)));
}

// The new value is stored as well as shown, because `updateView` sets the mark from it again.
void WarriorHeadMid::setFlash(bool flash) {
    if (flash == getIsFlash()) return;
    m_flash = flash ? "true" : "false";
    m_pCanChange->setVisible(flash);
}
