/*
 * Draws one stage and, over it, tells a chapter's story line by line. setMapInfo watches the stage
 * and its chapter, and their events come back through onMapInfoUpdated, which either redraws or
 * hands over to the delegate's stage list. The explore button checks the player's power, plays the
 * walk and sends the request through the delegate. In the story the delegate picks the lines:
 * playDialog shows one in a popup built on first use, a tap asks the delegate for the next, and
 * closing the popup ends the story.
 */
#include "scenes/game/pve/MapInfoView.h"

#include "armature/Armature.h"
#include "components/ResourceManager.h"
#include "components/gui/DMenuItemImageSound.h"
#include "engine/widget/Menu.h"
#include "model/DataManager.h"
#include "model/battle/BattleModel.h"
#include "model/pve/PveEvents.h"
#include "model/pve/PveModel.h"
#include "model/pvehero/PveHeroModel.h"
#include "model/user/UserModel.h"
#include "scenes/game/Game.h"
#include "scenes/game/common/gui/StoryTalk.h"
#include "scenes/game/pve/ExploreEffects.h"
#include "scenes/game/pve/MapProgress.h"
#include "scenes/game/pve/PveDelegate.h"
#include "scenes/game/pve/RewardItemBox.h"
#include "scenes/game/pve/StageAward.h"

using namespace pve;

namespace {

constexpr std::uint8_t kDialogDim = 180;
constexpr int kZDialog = 100;
// Above the game's navigation bar.
constexpr float kDialogBottom = 120;

}  // namespace

bool MapInfoView::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/pve/PveExplore")) return false;
    m_pRewardItemBox->getTouchEvent()->setCallback({this, &MapInfoView::onTouchItem1});
    // The picture's resting place and scale, as the layout gives them. displayExploreAnimation
    // measures against them, so they are read before anything can move the picture.
    m_backgroundBase = m_pBackground->getPosition();
    m_backgroundScale = m_pBackground->getScale();
    const bool heroOpen = models()->getPveHeroModel()->isOpenHeroPve();
    m_pTitle1->setVisible(heroOpen);
    m_pTitle2->setVisible(false);
    return true;
}

void MapInfoView::bind(LayoutBinder& layout) {
    layout.member("m_ChapterName", m_ChapterName);
    layout.member("m_pRewardItemBox", m_pRewardItemBox);
    layout.member("m_pLblPlan", m_pLblPlan);
    layout.member("m_pBackground", m_pBackground);
    layout.member("m_mapName", m_mapName);
    layout.member("m_pItemAward", m_pItemAward);
    layout.member("m_pEquipBox1", m_pEquipBox1);
    layout.member("m_pEquipFrame1", m_pEquipFrame1);
    layout.member("m_pItemName", m_pItemName);
    layout.member("m_pPresEffectNode", m_pPresEffectNode);
    layout.member("m_pExplorerEffect", m_pExplorerEffect);
    layout.member("m_pEffectNode", m_pEffectNode);
    layout.member("m_pProgress", m_pProgress);
    layout.member("m_pTitle1", m_pTitle1);
    layout.member("m_pTitle2", m_pTitle2);
    layout.menu("onTouchArrow", {this, [this] {
                                     if (m_delegate) m_delegate->hideMapInfoView();
                                 }});
    layout.menu("onTouchExplore", &MapInfoView::onTouchExplore);
    // Whether the hero chapters are open is asked again at the touch, since the title's visibility
    // was settled once in init.
    layout.menu("changePveTypeCallBack", {this, [this] {
                                              if (m_delegate && models()->getPveHeroModel()->isOpenHeroPve())
                                                  m_delegate->showChapterView(true);
                                          }});
}

// The stage must not be null: its ids are read before it is watched.
void MapInfoView::setMapInfo(MapInfo* stage) {
    // ~0u matches no real step, so the new stage's track is drawn even when its step, length and
    // type equal those of the stage before.
    m_lastStep = m_lastTotal = m_lastBoss = ~0u;
    PveModel* campaign = models()->getPveModel();
    campaign->setLastShowMapID(int(stage->mapId));
    campaign->setLastShowChapterID(int(stage->chapterId));
    campaign->setShowChapter(false);
    campaign->setShowMap(false);
    // Takes away the weather of the stage shown before, which would otherwise stay under the new
    // one.
    m_pEffectNode->removeAllChildren();
    battle::SceneInfo* scene = models()->getBattleModel()->getSceneInfo(stage->chapterId);
    if (!scene) logWarning("chapter {} has no scene", stage->chapterId);
    // An effect id of 0 is a scene without weather.
    if (engine::Node* weather = scene && scene->effectId ? resources()->getEffect(scene->effectId) : nullptr)
        m_pEffectNode->addChild(weather);
    // The chapter is watched first and with its refresh put off, so that m_chapter is in place
    // when the stage's own watch draws the view.
    m_chapter.watch(stage->chapter.get(), kPveChapterUpdated, &MapInfoView::onMapInfoUpdated, Refresh::later);
    m_chapter.alsoWatch(kPveChapterPresAdd, &MapInfoView::showPresAdd);
    m_stage.watch(stage, kPveMapUpdated, &MapInfoView::onMapInfoUpdated);
}

// A stage whose runs are spent for the day gives way to its chapter's list.
void MapInfoView::onMapInfoUpdated() {
    // The chapter's event can arrive while no stage is set. With 3 runs a day, 2 used redraws the
    // view and 3 used leaves for the list, unless a story is showing: that is told on this view
    // and must not lose it.
    if (!m_stage) return;
    if (m_stage->maxTimes > m_stage->todayTimes || m_isShowingDialog) return updateView();
    if (m_delegate) m_delegate->showMapView(m_stage->chapterId);
}

// Needs m_stage, which onMapInfoUpdated has checked. Without a chapter its name, box and prestige
// keep what they showed.
void MapInfoView::updateView() {
    if (m_chapter) {
        m_ChapterName->setString(m_chapter->name);
        PrestigeReward* box = m_chapter->getAwardToShow();
        m_pRewardItemBox->setInfo(m_chapter, box ? box->vipLv : 0);
        m_pLblPlan->setString(fmt::format("{}/{}", m_chapter->pres, m_chapter->getMaxPrestige()));
    }
    // The last two digits of the id number the stage within its chapter: id 1203 reads as "3. "
    // and the name.
    m_mapName->setString(fmt::format("{}. {}", m_stage->mapId % 100, m_stage->name));
    // A stage without steps has no track to walk.
    const unsigned step = m_stage->steps == 0 ? 0 : m_stage->times % m_stage->steps;
    // Runs go round the track again and again: on 5 steps, 7 runs stand at step 2 and 10 runs are
    // back at step 0.
    AdjustExplorePoint(step, m_stage->steps, m_stage->mapType);
    m_pProgress->setBossPicture(m_stage->mapType != 0 ? resources()->getWarriorIconForBossMark(m_stage->warriorId)
                                                      : nullptr);
    m_pItemAward->setVisible(showStageAward(AwardPlace::kStageInfo, m_stage->dropType, m_stage->dropId, m_pEquipFrame1,
                                            m_pEquipBox1, m_pItemName));
    // Lends its texture and rectangle to the background, which keeps its own position and scale.
    // If there is no picture, the background stays as it was.
    if (engine::Sprite* picture = resources()->getSceneIcon(m_stage->chapterId)) {
        m_pBackground->setTexture(picture->getTexture());
        m_pBackground->setTextureRect(picture->getTextureRect());
    }
}

// Longer tracks than the picture has are drawn with its longest, the walker on its last step at most.
void MapInfoView::AdjustExplorePoint(unsigned step, unsigned total, unsigned boss) {
    // Stage and chapter events come for many reasons; without this the walker would repeat its
    // last step at each of them. The values are compared as given, before they are cut to the
    // track's limits.
    if (step == m_lastStep && total == m_lastTotal && boss == m_lastBoss) return;
    m_lastStep = step;
    m_lastTotal = total;
    m_lastBoss = boss;
    // 7 steps with the walker on step 6 become 5 steps with the walker on step 4. The return for
    // short tracks also keeps total - 1 from wrapping below.
    total = std::min(total, MapProgress::kMostSteps);
    if (total < MapProgress::kFewestSteps) return;
    step = std::min(step, total - 1);
    // The length goes first, because it selects the set of step nodes from which moveToNthStep
    // reads its positions.
    m_pProgress->setTotalStep(total);
    m_pProgress->setIsBoss(boss != 0);
    m_pProgress->moveToNthStep(step, true);
}

// The chapter's prestige boxes.
void MapInfoView::onTouchItem1() {
    if (m_delegate && m_chapter) m_delegate->showTouchItem(m_chapter->cid);
}

// With no power left nothing is played or sent. The checks here also cover
// displayExploreAnimation, which uses the delegate and the stage without asking.
void MapInfoView::onTouchExplore() {
    if (!m_delegate || !m_stage) return;
    if (player()->getPower() == 0) return m_delegate->showPowerNotEnough();
    displayExploreAnimation();
}

void MapInfoView::displayExploreAnimation() {
    if (ExploreEffect* walk = ExploreEffect::create(m_stage)) {
        // Makes the walk follow a background that has moved or grown: from x 320 to 330 and from
        // scale 1 to 1.2 gives an offset of 10 and a factor of 1.2.
        walk->setOffset(m_pBackground->getPosition() - m_backgroundBase, m_pBackground->getScale() / m_backgroundScale);
        m_pExplorerEffect->addChild(walk);
    }
    // Sent at once, with or without an effect; it does not wait for the walk to finish.
    m_delegate->startExploreRequest(m_stage->mapId);
}

void MapInfoView::showPresAdd() {
    if (m_chapter) m_pLblPlan->setString(fmt::format("{}/{}", m_chapter->pres, m_chapter->getMaxPrestige()));
    // Loaded on the first gain and kept for later ones. If loading fails the label is already up
    // to date, and the next gain tries again.
    if (!m_presAnimation && !(m_presAnimation = resources()->getUIAnimate("pres"))) return;
    // A node can have one parent at a time, so an animation still playing from the last gain is
    // detached before it is added again.
    m_presAnimation->removeFromParent();
    m_pPresEffectNode->addChild(m_presAnimation);
    m_presAnimation->getAnimation()->addObserver({this, [this] { m_presAnimation->removeFromParent(); }}, sp::COMPLETE);
    m_presAnimation->getAnimation()->playByIndex(0, -1, 0, true);
}

// The story

bool MapInfoView::makeDialogPopup() {
    // m_dialogPopup is set last, so a failed attempt leaves it null and the next line tries again.
    if (m_dialogPopup) return true;
    auto* popup = DPopup::create();
    m_talk = readLayout<StoryTalk>("ui/ccb/common/storyTalk");
    if (!popup || !m_talk) return false;
    m_talk->getNextDialogButton()->setCallback({this, &MapInfoView::playNextDialog});
    m_talk->setPositionY(kDialogBottom);
    // A tap anywhere moves the talk on, as in battles; the box's own tap lies above it.
    popup->addChild(tapAnywhere({this, &MapInfoView::playNextDialog}));
    popup->addChild(m_talk);
    popup->setOpacity(kDialogDim);
    // Sends the popup's back key and its closing to onPopupBack and onPopupClose here.
    popup->setPopupDelegate(this);
    m_dialogPopup = popup;
    return true;
}

// The box plays each line's voice and stops the one before.
void MapInfoView::playDialog(MapDialogInfo* line) {
    // A null line changes nothing on screen. Later lines reuse the open popup, which is added
    // again only if it is not showing.
    if (!line || !makeDialogPopup()) return;
    m_talk->showInfo(line);
    // The game's popups wait while the story is told, so the story's own box lies on this view.
    if (!m_dialogPopup->isOpening()) addChild(m_dialogPopup, kZDialog);
}

// Ending the story removes this view; it lives until the call is over.
void MapInfoView::playNextDialog() {
    RefPtr<MapInfoView> keep(this);
    RefPtr<DPopup> popup = m_dialogPopup;
    // Silences the current line first, so that its voice does not run on after the last line or
    // into the next.
    if (m_talk) m_talk->stopVoice();
    if (!m_delegate) return;
    if (m_delegate->isLastDialog()) {
        // Only closes the popup; the delegate hears of the end through onPopupClose, so a close
        // from elsewhere ends the story the same way.
        if (m_dialogPopup) m_dialogPopup->closePopup();
        return;
    }
    m_delegate->playNextDialog();
}

void MapInfoView::onPopupClose(DPopup*) {
    RefPtr<MapInfoView> keep(this);
    if (m_delegate) m_delegate->endDialog();
}
