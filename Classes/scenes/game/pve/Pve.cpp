/*
 * Runs the campaign screen: it keeps one view at a time in m_content and puts the small popups in
 * a shade over the whole game. Four show flags, two each in PveModel and PveHeroModel, remember
 * which chapter list or map was up. The chapter and map methods write them, and updateView reads
 * them on entry and after a story to pick the view. Views report back through PveDelegate, and
 * their requests become another view, a popup or an HTTP call. A stage id left in the user object
 * can override the remembered place on entry.
 */
#include "scenes/game/pve/Pve.h"

#include "components/ResourceManager.h"
#include "engine/render/TextureCache.h"
#include "model/DataManager.h"
#include "model/battle/BattleEvents.h"
#include "model/movie/MovieModel.h"
#include "model/pve/PveEvents.h"
#include "model/pve/PveModel.h"
#include "model/pvehero/PveHeroModel.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"
#include "scenes/game/Game.h"
#include "scenes/game/pve/ChapterView.h"
#include "scenes/game/pve/MapHeroView.h"
#include "scenes/game/pve/MapInfoView.h"
#include "scenes/game/pve/MapView.h"
#include "scenes/game/pve/PveHeroOpen.h"
#include "scenes/game/pve/PveReward.h"
#include "scenes/game/pve/RecoverPower.h"
#include "scenes/game/pve/RushSettle.h"
#include "scenes/game/pve/WatchMoviePopup.h"
#include "scenes/game/user/UserInfoView.h"

using namespace pve;

namespace {

constexpr std::uint8_t kPopupDim = 180;
// Keeps the header above m_content, which is added without a z-order of its own.
constexpr int kZHeader = 20;

}  // namespace

bool Pve::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/pve/Pve")) return false;
    m_pveHeroModel = models()->getPveHeroModel();
    m_pveModel = models()->getPveModel();
    m_userModel = models()->getUserModel();
    m_content = engine::Node::create();
    addChild(m_content);
    UserInfoView::showIn(this, kZHeader);
    resources()->preloadUIAnimates({"pve_new"});  // the mark of the newest stage
    m_pveModel->getChapters();
    observeAlways(globalEvents(), kPveFailure, &Pve::pveFailure);
    observeAlways(globalEvents(), kPveHeroOpen, &Pve::pveHeroOpen);
    observe(globalEvents(), kBattleEnded, &Pve::afterFinalBattle);
    return true;
}

// A stage id handed over as the user object turns this entry into a jump to the map. A stage that
// isn't open yet still leads to the map, but to the chapter last shown there.
void Pve::onEnter() {
    DLayer::onEnter();
    auto* stageId = dynamic_cast<engine::Integer*>(getUserObject());
    MapInfo* stage = stageId ? m_pveModel->getMapInfo(stageId->getValue()) : nullptr;
    if (stage) {
        const bool synced = stage->chapter && stage->chapter->isSynced();
        // The opened flag counts once the chapter is synced; before that the player's own progress
        // decides. With getMid() at 15, stage 12 passes and stage 16 doesn't.
        if (synced ? stage->opened : stage->mapId <= player()->getMid()) {
            m_pveModel->setLastShowChapterID(int(stage->chapterId));
            m_pveModel->setLastShowMapID(int(stage->mapId));
            m_forceMapId = stage->mapId;
        }
        m_pveModel->setShowMap(true);
        m_pveModel->setShowChapter(false);
    }
    // Zero means that no hero chapter has been shown yet, so the unlocked chapter number is taken.
    if (m_pveHeroModel->getLastShowChapterID() == 0)
        m_pveHeroModel->setLastShowChapterID(int(m_pveHeroModel->getUnLockChapterNum()));
    // Cleared so that the next entry doesn't repeat the jump.
    setUserObject(nullptr);
    // The view waits for the pictures read ahead, a frame or two the first time, rather than decoding them at once.
    engine::TextureCache::shared()->whenPreloaded({this, [this] {
                                                       // The screen may have been left while the pictures
                                                       // were loading.
                                                       if (!isRunning()) return;
                                                       updateView();
                                                       // The jump holds for this one build of the view;
                                                       // later map views get 0.
                                                       m_forceMapId = 0;
                                                   }});
}

void Pve::onExit() {
    closePopup();
    // A story being told goes with the content.
    if (m_dialogs) {
        // m_dialogs also tells whether a story is running, so it is cleared before endStory.
        m_dialogs = nullptr;
        endStory();
    }
    m_content->removeAllChildren();
    m_markMapId = 0;
    DLayer::onExit();
}

// The order of the tests matters. A story waiting behind its battle goes first, then the wait for
// the end of a chapter's last battle, then the hero views. The campaign's chapter list comes
// before its map because showChapterView sets both of those flags. With no flag set, the last
// stage is shown.
void Pve::updateView() {
    if (m_dialogPending) return showDialogs(m_exploreMapId);
    if (m_battleReturn && m_pveModel->getShowChapter()) {
        m_awaitsFinalBattle = true;
        return;
    }
    if (m_pveHeroModel->getShowChapter()) return showChapterView(true);
    if (m_pveHeroModel->getShowMap()) return showMapHeroView(unsigned(m_pveHeroModel->getLastShowChapterID()));
    if (m_pveModel->getShowChapter()) return showChapterView(false);
    if (m_pveModel->getShowMap()) return showMapView(unsigned(m_pveModel->getLastShowChapterID()));
    MapInfo* stage = m_pveModel->getMapInfo(unsigned(m_pveModel->getLastShowMapID()));
    if (!stage) return;
    // A stage with no runs left today leads to its chapter's map: at 2 of 3 runs its own view
    // opens, at 3 of 3 the map does.
    stage->todayTimes < stage->maxTimes ? showMapInfoView(stage->mapId) : showMapView(stage->chapterId);
}

void Pve::setContent(engine::Node* view) {
    m_content->removeAllChildren();
    if (view) m_content->addChild(view);
}

// Views

void Pve::showChapterView(bool hero) {
    showChapterView(unsigned(hero ? m_pveHeroModel->getLastShowChapterID() : m_pveModel->getLastShowChapterID()), hero);
}

// The hero list leaves just its own chapter flag set, while the campaign's list sets the map flag
// along with the chapter flag. Code that asks which view is up must therefore test the chapter
// flag first.
void Pve::showChapterView(unsigned cid, bool hero) {
    m_content->removeAllChildren();
    m_pveModel->setShowChapter(true);
    ChapterView* view = ChapterView::create();
    if (!view) return;
    view->setDelegate(this);
    if (hero) {
        m_pveModel->setShowChapter(false);
        m_pveModel->setShowMap(false);
        m_pveHeroModel->setShowMap(false);
        m_pveHeroModel->setShowChapter(true);
        view->showHeroChapterView();
    } else {
        view->showChapterView();
        m_pveModel->setShowChapter(true);
        m_pveModel->setShowMap(true);
        m_pveHeroModel->setShowMap(false);
        m_pveHeroModel->setShowChapter(false);
    }
    setContent(view);
    view->rotateTo(cid);
}

// The flags are written before the chapter is looked up, so an unknown cid leaves the content
// empty with the map still remembered.
void Pve::showMapView(unsigned cid) {
    m_content->removeAllChildren();
    m_pveModel->setShowChapter(false);
    m_pveModel->setShowMap(true);
    m_pveHeroModel->setShowMap(false);
    m_pveHeroModel->setShowChapter(false);
    ChapterInfo* chapter = m_pveModel->getChapterInfo(cid);
    if (!chapter) return logWarning("the campaign has no chapter {}", cid);
    MapView* view = MapView::create();
    if (!view) return;
    view->setDelegate(this);
    view->setForceMapID(m_forceMapId);
    view->setChapterInfo(chapter);
    // The mark stays across map views until the screen is left or another failure hint sets it
    // anew; 0 stands for no mark.
    view->setLastMapID(m_markMapId);
    setContent(view);
}

// Here the view gets its chapter after it is attached, while showMapView hands it over before.
void Pve::showMapHeroView(unsigned cid) {
    m_content->removeAllChildren();
    m_pveHeroModel->setNowCid(cid);
    if (MapHeroView* view = MapHeroView::create()) {
        view->setDelegate(this);
        setContent(view);
        view->setChapterInfo(m_pveModel->getChapterInfo(cid));
    }
    m_pveHeroModel->setLastShowChapterID(int(cid));
    m_pveHeroModel->setShowMap(true);
    m_pveModel->setShowMap(false);
    m_pveHeroModel->setShowChapter(false);
    m_pveModel->setShowChapter(false);
}

// Leaves the show flags as they are, unlike the chapter and map methods. The stage is looked up
// before the content is cleared, so an unknown id keeps the present view.
void Pve::showMapInfoView(unsigned mapId) {
    MapInfo* stage = m_pveModel->getMapInfo(mapId);
    if (!stage) return logWarning("the campaign has no stage {}", mapId);
    m_content->removeAllChildren();
    MapInfoView* view = MapInfoView::create();
    if (!view) return;
    view->setDelegate(this);
    view->setMapInfo(stage);
    setContent(view);
}

void Pve::hideMapInfoView() { showMapView(unsigned(m_pveModel->getLastShowChapterID())); }

// Popups

// The small popups dim and hold the whole game, header and navigation included; shortage prompts show over them.
void Pve::openInPopupLayer(engine::Node* popup) {
    // One small popup at a time: the former one goes first, and a null popup does no more than
    // that.
    closePopup();
    if (!popup) return;
    DPopup* shade = DPopup::create();
    shade->setOpacity(kPopupDim);
    // A popup that is kept and shown again, such as m_recoverPower, may still hang in its former
    // shade.
    popup->removeFromParent(false);
    shade->addChild(popup);
    m_popup = shade;
    game()->openScreenPopup(this, shade);
}

void Pve::closePopup() { closeChild(m_popup.get()); }

void Pve::showTouchItem(unsigned cid) {
    ChapterInfo* chapter = m_pveModel->getChapterInfo(cid);
    if (!chapter) return logWarning("the campaign has no chapter {}", cid);
    PveReward* popup = PveReward::create();
    if (!popup) return;
    popup->UpdateInfo(chapter, this);
    openInPopupLayer(popup);
}

// Created at the first shortage and then reused, unlike the other popups, which are made anew for
// each showing.
void Pve::showPowerNotEnough() {
    if (!m_recoverPower && (m_recoverPower = RecoverPower::create())) m_recoverPower->setDelegate(this);
    openInPopupLayer(m_recoverPower);
}

void Pve::showMovieListPanel(unsigned cid) {
    ChapterInfo* chapter = m_pveModel->getChapterInfo(cid);
    if (!chapter || !models()->getMovieModel()->getWatchInfoByMvID(cid, 1))
        return logWarning("chapter {} has no movies", cid);
    WatchMoviePopup* popup = WatchMoviePopup::create();
    if (!popup) return;
    popup->setDelegate(this);
    // When setData refuses the chapter, the new popup is dropped and the one already open stays.
    if (popup->setData(chapter)) openInPopupLayer(popup);
}

void Pve::onTouchPveRewardOk(unsigned cid, std::uint8_t vip) { httpClient()->collectChapterBox(cid, vip); }

void Pve::getMovieAward(unsigned cid) { httpClient()->getMovieAward(cid); }

void Pve::getGradeAward(unsigned cid) { httpClient()->getGradeAward(cid); }

// The rush settlement replaces the campaign on screen while it is open; other popups leave the
// campaign visible behind them.
void Pve::onPopupOpen(DPopup* popup) {
    if (popup == m_rushSettle.get()) setVisible(false);
}

void Pve::onPopupClose(DPopup* popup) {
    if (popup == m_rushSettle.get()) setVisible(true);
}

// Goes one level up: from a stage to its map, from a map to its chapter list, and from either
// chapter list out through BackKeyInterface.
void Pve::onBackKey() {
    if (m_dialogView) return m_dialogView->playNextDialog();  // the story's box goes on to its next line
    if (m_pveHeroModel->getShowMap()) return showChapterView(unsigned(m_pveHeroModel->getLastShowChapterID()), true);
    if (m_pveHeroModel->getShowChapter()) return BackKeyInterface::onBackKey();
    // Neither campaign flag set means that a single stage is on show.
    if (!m_pveModel->getShowMap() && !m_pveModel->getShowChapter())
        return showMapView(unsigned(m_pveModel->getLastShowChapterID()));
    if (m_pveModel->getShowChapter()) return BackKeyInterface::onBackKey();
    showChapterView(unsigned(m_pveModel->getLastShowChapterID()), false);
}

// A hint that sends the player back to earlier stages marks the one that was lost.
void Pve::pveFailure(engine::Object* object) {
    auto* hint = dynamic_cast<PveFailureInfo*>(object);
    if (!hint || hint->type != kFailureLevel || m_pveModel->getShowMap() || m_pveModel->getShowChapter()) return;
    MapInfo* lost = m_pveModel->getMapInfo(m_exploreMapId);
    // A stage that already has a score isn't marked: with score 0 the mark is m_exploreMapId, with
    // score 2 it is 0.
    m_markMapId = lost && lost->score == 0 ? m_exploreMapId : 0;
    showMapView(unsigned(m_pveModel->getLastShowChapterID()));
}

// Opened through the game rather than openInPopupLayer, so it neither replaces m_popup nor is
// closed by closePopup.
void Pve::pveHeroOpen() {
    PveHeroOpen* popup = PveHeroOpen::create();
    if (!popup) return;
    popup->setDelegate(this);
    game()->openPopup(popup);
}
