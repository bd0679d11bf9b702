/*
 * Draws one prestige box and keeps its state current. setInfo chooses the box, has showStageAward
 * draw the award, then calls updateStatus for the count, VIP mark and collect marks. While the box
 * is on stage, a VIP level-up runs updateStatus again, which looks the box up anew from the stored
 * chapter and level.
 */
#include "scenes/game/pve/RewardItemBox.h"

#include "armature/Armature.h"
#include "components/LayoutWidget.h"
#include "components/ResourceManager.h"
#include "model/DataManager.h"
#include "model/pve/PveInfo.h"
#include "model/user/UserEvents.h"
#include "model/user/UserModel.h"
#include "scenes/game/pve/StageAward.h"

namespace {

const LayoutWidget<RewardItemBox> kWidget{"RewardItemBox", "ui/ccb/pve/rewardItemBox"};

}  // namespace

void RewardItemBox::bind(LayoutBinder& layout) {
    layout.member("m_pGrade", m_pGrade);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pTouchEvent", m_pTouchEvent);
    layout.member("m_pName", m_pName);
    layout.member("m_pCount", m_pCount);
    layout.member("m_pVipLevel", m_pVipLevel);
    layout.member("m_pVip", m_pVip);
    layout.member("m_pCanGet", m_pCanGet);
    layout.member("m_pGotten", m_pGotten);
}

void RewardItemBox::setInfo(pve::ChapterInfo* chapter, unsigned vipLevel) {
    m_chapter = chapter;
    m_vipLevel = static_cast<std::uint8_t>(vipLevel);
    pve::PrestigeReward* box = chapter ? chapter->getAwardByVipLv(vipLevel) : nullptr;
    // The call both draws the award and decides visibility, so a box whose award cannot be shown
    // is hidden whole.
    setVisible(box && showStageAward(AwardPlace::kPrestigeBox, box->type, box->id, m_pGrade, m_pContainer, m_pName));
    updateStatus();
}

// The box is watched only while it is on show.
void RewardItemBox::onEnter() {
    OnStage::onEnter();
    observe(globalEvents(), kUserViplevelup, &RewardItemBox::updateStatus, Refresh::now);
}

void RewardItemBox::updateStatus() {
    pve::PrestigeReward* box = m_chapter ? m_chapter->getAwardByVipLv(m_vipLevel) : nullptr;
    // This can hide the box but never shows it again; that takes another setInfo.
    if (!box) return setVisible(false);
    m_pCount->setString(fmt::format("X {}", box->count));
    m_pVipLevel->setString(std::to_string(box->vipLv));
    m_pVip->setVisible(player()->getVipLevel() < box->vipLv);
    const bool canGet = m_chapter->isPresAwardCanGet(m_vipLevel);
    m_pCanGet->setVisible(canGet);
    // The glow is added once, when the box can first be collected; later updates just show or hide
    // its parent.
    if (canGet && m_pCanGet->getChildren().empty()) {
        if (Node* glow = resources()->getUIAnimate("collect_get")) m_pCanGet->addChild(glow);
    }
    m_pGotten->setVisible(m_chapter->isPresAwardIsGotten(m_vipLevel));
}
