/*
 * Implements the two kinds of row in a hero chapter. A stage row redraws from the stage it
 * watches, and its explore button picks between leftover cards, the first run of the day and a
 * paid repeat. The header compares the conditions met with the rewards claimed to set its pips,
 * its button and the text of the next reward. Both read the same hero campaign model, so a server
 * answer reaches them as model events and not as a return value.
 */
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/config/ConfigModel.h"
#include "model/drop/AwardModels.h"
#include "model/drop/Drop.h"
#include "model/pve/PveInfo.h"
#include "model/pvehero/PveHeroEvents.h"
#include "model/pvehero/PveHeroModel.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"
#include "scenes/game/common/gui/EquipBox.h"
#include "scenes/game/pve/MapHeroView.h"
#include "scenes/game/pve/PveHeroNodes.h"
#include "utils/Lang.h"

using pveHero::PveHeroMap;

namespace {

// A closed row shows only its top line; the layout's root is the opened row's height.
constexpr float kClosedShift = -145;

PveHeroModel* heroCampaign() { return models()->getPveHeroModel(); }

}  // namespace

// A stage

bool MapHeroViewCell::init() {
    // Loading the layout fills the bound members, so the nodes hidden below can be used only after
    // it succeeds.
    if (!ListCell::init() || !(m_root = loadLayout("ui/ccb/pve/PveMapHeroNode"))) return false;
    addChild(m_root);
    m_extNode->setVisible(false);
    m_NeedMoney->setVisible(false);
    m_bNewMap->setVisible(false);
    // The award's icon is part of the row's top line, which opens the row.
    m_pEquipBox1->getTouchMenu()->setCallback({this, [this] {
                                                   if (m_view) m_view->onTouchCell(this);
                                               }});
    return true;
}

void MapHeroViewCell::bind(LayoutBinder& layout) {
    parts().bind(layout);
    layout.member("m_pEquipBox1", m_pEquipBox1);
    layout.member("m_pCondition", m_pCondition);
    layout.member("m_pdone", m_pdone);
    layout.member("m_pundo", m_pundo);
    layout.menu("onRush", {this, [] {}});
    layout.menu("onExplore", &MapHeroViewCell::onExplore);
    layout.menu("onTouchNode", {this, [this] {
                                    if (m_view) m_view->onTouchCell(this);
                                }});
}

// The root is passed along with the closed shift, so that opening and closing reuse one layout.
void MapHeroViewCell::updateCell(bool expanded) { parts().open(m_root, expanded, kClosedShift); }

void MapHeroViewCell::setMapInfo(PveHeroMap* stage) {
    // A different stage moves the watch to it; the same stage needs just a redraw.
    if (stage != m_stage.get()) return m_stage.watch(stage, kHeropveMapUpdated, &MapHeroViewCell::updateView);
    updateView();
}

void MapHeroViewCell::updateView() {
    if (!m_stage) return;
    m_mapName->setString(m_stage->name);
    m_suggestLev->setString(fmt::format("{}", m_stage->power));
    // The runs of today are capped at the daily limit: 1 of 3 leaves 2, and 5 of 3 leaves 0
    // instead of a number below zero.
    m_haveTimes->setString(fmt::format("{}", m_stage->dayTimes - std::min(m_stage->todayTimes, m_stage->dayTimes)));
    m_NeedMoneyNum->setString(fmt::format("{}", configUInt("PVEHERO_YUANBAO")));
    // The price appears once the stage has been run today, since onExplore checks points from the
    // second run on.
    m_NeedMoney->setVisible(m_stage->todayTimes > 0);
    m_MapBackDesc->setString(m_stage->desc);
    const bool done = heroCampaign()->findAchievesByMapId(m_stage->cid, m_stage->achieveId);
    m_pCondition->setIsComplete(done);
    m_pdone->setVisible(done);
    m_pundo->setVisible(!done);
    // Rows are reused, so the previous stage's award is cleared before the new one goes into the
    // box's container.
    m_pEquipBox1->reset();
    const bool shown =
        parts().showAward(m_stage->dropType, m_stage->dropId, m_pEquipBox1->getGrade(), m_pEquipBox1->getContainer());
    m_pEquipBox1->getContainer()->setVisible(shown);
}

// Leftover cards come before any new run: they reopen the popup and nothing is sent. After that,
// todayTimes separates the first run, which needs power, from a repeat, which needs a VIP level
// and points.
void MapHeroViewCell::onExplore() {
    if (!m_stage) return;
    heroCampaign()->setNowMapID(m_stage->mapId);
    if (!m_stage->cards.empty()) {
        if (m_view) m_view->openRewardPopup(m_stage);
        return;
    }
    user::UserInfo* me = player();
    if (m_stage->todayTimes == 0) {
        // Equal power is enough: a stage that asks for 20 can be run with exactly 20.
        if (me->getPower() < int(m_stage->power)) {
            if (m_delegate) m_delegate->showPowerNotEnough();
            return;
        }
        return httpClient()->herobattle(m_stage->mapId);
    }
    // The checks run in order, so points are looked at only when the VIP level is sufficient;
    // failing either one sends no request.
    if (!prompts::hasVipLevel(configUInt("PVE_EXPLORE_ONCE_MORE_VIPLEV")) ||
        !prompts::hasPoints(configUInt("PVEHERO_YUANBAO")))
        return;
    httpClient()->heroOnceMore(m_stage->mapId);
}

// The header

bool pveHeroCondition::init() {
    if (!ListCell::init() || !addLayout("ui/ccb/pve/pveHeroCondition")) return false;
    for (auto& pip : m_pips) {
        pip->setVisible(false);
        pip->setIsComplete(false);
    }
    return true;
}

void pveHeroCondition::bind(LayoutBinder& layout) {
    layout.member("m_pRewardTxt", m_pRewardTxt);
    layout.member("m_pCanReward", m_pCanReward);
    layout.member("m_pReward", m_pReward);
    layout.member("m_pAnimate", m_pAnimate);
    layout.members("m_pCondition{}", m_pips);
    layout.menu("onRewardBtnCallBack", &pveHeroCondition::onRewardBtnCallBack);
}

void pveHeroCondition::setMaxNum(unsigned stages) {
    // A chapter with 3 stages shows pips 0 to 2; one with more than 5 still shows 5.
    for (unsigned i = 0; i < kPips; ++i) m_pips[i]->setVisible(i < stages);
}

void pveHeroCondition::onEnter() {
    // The base class enters first, then the header subscribes. The second subscription asks for an
    // immediate refresh, which covers changes made before the header was on screen.
    ListCell::onEnter();
    observe(heroCampaign(), kHeropveChaptersUpdated, &pveHeroCondition::updateView);
    observe(heroCampaign(), kHeropveRewardChange, &pveHeroCondition::updateView, Refresh::now);
}

namespace {

// Looks the name up in the model that matches the reward's type. Coins and points ignore the id,
// while an unknown id or type gives an empty name.
std::string rewardName(const pveHero::PveHeroAchieveReward& reward) {
    switch (reward.type) {
    case drop::kDropTypeItem:
    case drop::kDropTypePkg:
        if (auto* item = models()->getItemModel()->getItemBaseByID(reward.id)) return item->getItemName();
        return {};
    case drop::kDropTypeEquip:
        if (auto* equip = models()->getEquipModel()->getEquipBaseInfoByID(reward.id)) return equip->getEquipName();
        return {};
    case drop::kDropTypeSoul:
    case drop::kDropTypeWarrior:
        if (auto* hero = models()->getWarriorModel()->getWarriorBaseByWID(reward.id)) return hero->getWarriorName();
        return {};
    case drop::kDropTypeCoin: return localText("Coin");
    case drop::kDropTypePoint: return localText("Point");
    default: return {};
    }
}

}  // namespace

// Does nothing until both the chapter and its hero data are there, so it can be called early by an
// event.
void pveHeroCondition::updateView() {
    pveHero::PveHeroChapterInfo* hero = m_chapter ? heroCampaign()->findHeroChapterInfoByCid(m_chapter->cid) : nullptr;
    if (!hero) return;
    // Rewards are claimed in order, so a single count is enough to tell which one is next.
    const unsigned met = unsigned(hero->achieves.size()), claimed = hero->rewardNum;
    for (unsigned i = 0; i < kPips; ++i) m_pips[i]->setIsComplete(i < met);
    const bool waiting = !hero->allReward();
    m_pReward->setEnabled(waiting);
    m_pAnimate->setVisible(waiting);
    m_pCanReward->setVisible(met == 0 && claimed == 0);
    const unsigned stages = hero->maps.size();
    // Once there are as many claims as stages, the closing text is shown and no further reward is
    // looked up.
    if (claimed >= stages) return m_pRewardTxt->setString(localText("pveAchieveReward3"));
    pveHero::PveHeroAchieveReward* next =
        claimed < hero->achieveRewards.size() ? hero->achieveRewards.at(claimed) : nullptr;
    // With no such entry the previous text stays, while the pips and the button are already up to
    // date.
    if (!next) return logWarning("hero chapter {} has no reward {}", hero->cid, claimed + 1);
    const std::string name = rewardName(*next);
    // The waiting state picks the wording: a reward ready to claim is shown with its number, one
    // still to be earned without it.
    if (hero->allReward()) {
        m_pRewardTxt->setString(localText("pveAchieve%s%dReward1", name, int(next->count)));
    } else {
        m_pRewardTxt->setString(localText("pveAchieve%d%s%dReward2", int(claimed + 1), name, int(next->count)));
    }
}

void pveHeroCondition::onRewardBtnCallBack() {
    pveHero::PveHeroChapterInfo* hero = m_chapter ? heroCampaign()->findHeroChapterInfoByCid(m_chapter->cid) : nullptr;
    // The model expects a number counted from 1: with 2 rewards claimed, the request is for 3. The
    // state is tested again at the tap, so a late tap with nothing waiting sends no claim.
    if (hero && !hero->allReward()) heroCampaign()->heroAchieveReward(hero->cid, hero->rewardNum + 1);
}
