/*
 * Fills the three kinds of row in a chapter's list: a stage, the all-star award and the movie. The
 * table reuses its rows, so setting a stage or chapter moves the row's watch to it, and drawing
 * resets what the last one left behind. Touches go to the delegate, except for opening a row out,
 * which the map view does since it knows which row is open. The sweep button and its countdown
 * follow the user's events apart from the stage's.
 */
#include "scenes/game/pve/MapViewCell.h"

#include "armature/Armature.h"
#include "components/CountdownLabel.h"
#include "components/ResourceManager.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/config/ConfigModel.h"
#include "model/mall/MallModel.h"
#include "model/pve/PveEvents.h"
#include "model/pve/PveModel.h"
#include "model/user/UserEvents.h"
#include "model/user/UserModel.h"
#include "scenes/game/pve/MapView.h"
#include "scenes/game/pve/PveDelegate.h"
#include "utils/Lang.h"
#include "utils/TimeUtil.h"

using namespace pve;

namespace {

// A closed row shows only its top, by lowering its content.
constexpr float kClosedShift = -144;

}  // namespace

// Rows

void MapRow::setChapterInfo(ChapterInfo* chapter) {
    // A new chapter is drawn by its watch; the same chapter needs no new watch and is drawn
    // directly.
    if (chapter != m_chapter.get()) return m_chapter.watch(chapter, kPveChapterUpdated, &MapRow::updateView);
    updateView();
}

// A stage

void MapViewCell::bind(LayoutBinder& layout) {
    parts().bind(layout);
    layout.member("m_pContent", m_pContent);
    layout.member("m_RushBtnInfo", m_RushBtnInfo);
    layout.member("m_pHaveTimesNode", m_pHaveTimesNode);
    layout.member("m_pEquipBox1", m_pEquipBox1);
    layout.member("m_pEquipFrame1", m_pEquipFrame1);
    layout.member("m_RushTime", m_RushTime);
    layout.member("m_pRushTimeBack", m_pRushTimeBack);
    layout.member("m_limitFight", m_limitFight);
    layout.member("m_bossBack", m_bossBack);
    layout.member("m_lbBack", m_lbBack);
    layout.member("m_normalBack", m_normalBack);
    layout.member("m_BossIcon", m_BossIcon);
    layout.member("m_pEliteMark", m_pEliteMark);
    layout.members("m_star{}", m_stars);
    layout.menu("onRush", &MapViewCell::onRush);
    layout.menu("onExplore", &MapViewCell::onExplore);
    layout.menu("onTouchNode", &MapViewCell::onTouchNode);
}

void MapViewCell::setNew(bool marked) {
    // Made on the first mark and afterwards just shown or hidden, so rows that are never marked go
    // without it.
    if (!m_go && marked) {
        m_go = engine::Node::create();
        m_go->setContentSize(m_pNewMapEffectNode->getContentSize());
        m_go->setPosition(m_pNewMapEffectNode->getPosition());
        if (Node* marker = resources()->getUIAnimate("pve_new")) {
            marker->setPosition(m_go->getContentSize().center());
            m_go->addChild(marker);
        }
        // Lies beside the effect node, not inside it, because updateView empties and hides that
        // node.
        m_pNewMapEffectNode->getParent()->addChild(m_go);
    }
    if (m_go) m_go->setVisible(marked);
}

void MapViewCell::updateCell(MapInfo* stage, bool expanded) {
    // Done for the same stage too, since a touch can open or close the row without changing its
    // stage.
    parts().open(m_pContent, expanded, kClosedShift);
    if (stage == m_stage.get()) return updateView();
    m_stage.watch(stage, kPveMapUpdated, &MapViewCell::updateView);
}

void MapViewCell::onEnter() {
    MapRow::onEnter();
    observe(globalEvents(), kUserViplevelup, &MapViewCell::updateRushStatus);
    // Refreshes at once and shares its handler with the VIP event above, so that one needs no
    // refresh of its own.
    observe(models()->getUserModel(), kGetPrivileges, &MapViewCell::updateRushStatus, Refresh::now);
    observe(models()->getUserModel(), kPveRushTime, &MapViewCell::onRushUpdated, Refresh::now);
}

void MapViewCell::updateView() {
    if (!m_stage) return;
    const bool fresh = m_stage->times == 0;
    m_MapBackDesc->setString(m_stage->desc);
    m_bNewMap->setVisible(fresh);
    m_pNewMapEffectNode->setVisible(fresh);
    // Emptied at each drawing, or the glows of earlier updates and earlier stages would pile up.
    m_pNewMapEffectNode->removeAllChildren();
    if (fresh) {
        if (Node* glow = resources()->getUIAnimate("pve_new")) {
            glow->setPosition(m_pNewMapEffectNode->getContentSize().center());
            m_pNewMapEffectNode->addChild(glow);
        }
    }
    m_mapName->setString(fmt::format("{}. {}", m_stage->mapId % 100, m_stage->name));
    m_suggestLev->setString(std::to_string(m_stage->suggestLev));

    // All three start hidden, so nothing of the row's last stage shows through; the branches below
    // bring back what fits.
    m_limitFight->setVisible(false);
    m_pHaveTimesNode->setVisible(false);
    m_NeedMoney->setVisible(false);
    // Tested first, because such a stage's maxTimes is a marker and not a count to subtract from.
    if (m_stage->maxTimes == MapInfo::kUnlimitedRuns) {
        m_limitFight->setVisible(true);
    } else {
        // 3 runs a day with 1 used leave 2. With 5 used the result is 0, where a plain subtraction
        // would wrap to a huge number.
        const unsigned left = m_stage->maxTimes > m_stage->todayTimes ? m_stage->maxTimes - m_stage->todayTimes : 0;
        m_pHaveTimesNode->setVisible(true);
        m_haveTimes->setString(std::to_string(left));
        m_NeedMoney->setVisible(left == 0);
        // The price of a further run matters only once the day's runs are gone.
        if (left == 0) {
            const unsigned price = models()->getMallModel()->getProductPriceById(configUInt("PRODUCT_PVE_EXEC_TIMES"));
            m_NeedMoneyNum->setString(std::to_string(price));
        }
    }

    parts().showAward(m_stage->dropType, m_stage->dropId, m_pEquipFrame1, m_pEquipBox1);
    updateRushStatus();

    // An elite stage's row says so in words, so that its colour does not read as a row that the player chose.
    for (Node* back : {m_bossBack, m_lbBack, m_normalBack, m_BossIcon, m_pEliteMark}) back->setVisible(false);
    // A type not named here shows no back at all, since they have all been hidden above.
    switch (m_stage->mapType) {
    case 0: m_normalBack->setVisible(true); break;
    case MapInfo::kEliteStage:
        m_lbBack->setVisible(true);
        m_pEliteMark->setVisible(true);
        break;
    case MapInfo::kBossStage:
        m_bossBack->setVisible(true);
        m_BossIcon->setVisible(true);
        break;
    default: break;
    }
    if (m_mapView) {
        // A score of 2 lights stars 0 and 1 and gives the others the plain picture, which also
        // puts out the stars of the row's last stage.
        for (unsigned i = 0; i < m_stars.size(); ++i) m_stars[i]->setTexture(m_mapView->starFrame(i < m_stage->score));
    }
}

// The sweep needs a score of at least one. The user's events can come before the row has a stage,
// hence the check.
void MapViewCell::updateRushStatus() { m_RushBtnInfo->setVisible(m_stage && m_stage->score > 0); }

// The sweep rests for a while after each use; the countdown hides itself at the end.
void MapViewCell::onRushUpdated() {
    const bool resting = player()->getRushCD() > 0;
    m_pRushTimeBack->setVisible(resting);
    m_RushTime->setVisible(resting);
    // The label gets one countdown, made at the first rest and refreshed from then on.
    if (m_rushCountdown) return m_rushCountdown->refresh();
    if (!resting) return;
    m_rushCountdown = CountdownLabel::attachTo(
        m_RushTime, [] { return player()->getRushCD(); },
        [](int seconds) { return TimeUtil::getSeconds2String(seconds, "%M:%S", ":", "%02d"); });
    // At the end this method runs again, finds no rest left and hides the countdown's back as
    // well.
    if (m_rushCountdown) m_rushCountdown->setOnEnd({this, &MapViewCell::onRushUpdated});
}

void MapViewCell::onRush() {
    if (!m_stage || !m_delegate) return;
    // The VIP level is asked for only when the privilege is missing; having either one is enough.
    if (!models()->getUserModel()->checkPrivilegeType(2) && !prompts::hasVipLevel(configUInt("PVE_RUSH_MIN_VIPLEV")))
        return;
    // With no rest left the sweep starts here. With 90 seconds left the steps below offer to end
    // the rest for points instead.
    if (player()->getRushCD() <= 0) return m_delegate->rushMap(m_stage->mapId);
    const unsigned clearLevel = configUInt("PVE_RUSH_MIN_USEPOINT_VIPLEV");
    const int cost = player()->getRushCDCost();
    if (!prompts::hasVipLevel(clearLevel, localText("VIP%dUserCanUse%dMoneyClearRushCD", clearLevel, cost)) ||
        !prompts::hasPoints(unsigned(std::max(cost, 0))))
        return;
    // Ends the rest and no more: the sweep itself takes another touch.
    m_delegate->clearRushCD();
}

void MapViewCell::onExplore() {
    if (!m_stage || !m_delegate) return;
    // A stage with no runs left goes to playOnceMore, as MapInfoView would turn straight back to
    // the list.
    m_stage->maxTimes > m_stage->todayTimes ? m_delegate->showMapInfoView(m_stage->mapId)
                                            : m_delegate->playOnceMore(m_stage->mapId);
}

void MapViewCell::onTouchNode() {
    if (m_mapView) m_mapView->onTouchCell(this);
}

// The all-star row

void AllStarAwardCell::bind(LayoutBinder& layout) {
    layout.member("m_pReward", m_pReward);
    layout.member("m_pGet", m_pGet);
    layout.member("m_pGotten", m_pGotten);
    layout.member("m_pAnimate", m_pAnimate);
    layout.member("m_pReplay", m_pReplay);
    // The chapter is read at the touch, so a reused row acts for the one it shows now.
    layout.menu("rewardCallBack", {this, [this] {
                                       if (m_delegate && m_chapter) m_delegate->getGradeAward(m_chapter->cid);
                                   }});
    layout.menu("replayCallBack", {this, [this] {
                                       if (m_delegate && m_chapter) m_delegate->replayDialog(m_chapter);
                                   }});
}

// Without a chapter the whole row is hidden. Otherwise it shows either the collected mark or the
// button, which can be pressed and is animated once the chapter says the award is ready.
void AllStarAwardCell::updateView() {
    setVisible(m_chapter);
    if (!m_chapter) return;
    m_pGotten->setVisible(m_chapter->gradeAward);
    m_pGet->setVisible(!m_chapter->gradeAward);
    const bool ready = m_chapter->canGetAllStarReward();
    m_pReward->setEnabled(ready);
    m_pAnimate->setVisible(ready);
    MapInfo* last = models()->getPveModel()->getMapInfo(m_chapter->lastMapId);
    // The story can be replayed once the chapter's last stage has a score; a stage the model does
    // not know counts as not played.
    m_pReplay->setEnabled(last && last->score > 0);
}

// The movie row

void PveMovieCell::bind(LayoutBinder& layout) {
    layout.member("m_pIsReceived", m_pIsReceived);
    layout.menu("movieBtnClickCallBack", {this, [this] {
                                              if (m_delegate && m_chapter)
                                                  m_delegate->showMovieListPanel(m_chapter->cid);
                                          }});
}

void PveMovieCell::updateView() {
    // A row without a chapter hides itself; with one, the mark tells whether the movie's award has
    // been received.
    setVisible(m_chapter);
    if (m_chapter) m_pIsReceived->setVisible(m_chapter->videoAward);
}
