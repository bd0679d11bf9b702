/*
 * Tells the story that closes a chapter, at first after the chapter's last battle and later as a
 * replay. A story battle read from a file may come first, with m_dialogPending carrying the
 * dialogue over to the next updateView. showDialogs then loads the lines and playNextDialog steps
 * through them in a MapInfoView until none are left. After that updateView restores a normal view,
 * and endStory sends what had waited and shows the popups again.
 */
#include "components/BaseTips.h"
#include "engine/base/FileUtils.h"
#include "model/DataManager.h"
#include "model/battle/BattleEvents.h"
#include "model/battle/BattleModel.h"
#include "model/pve/PveEvents.h"
#include "model/pve/PveModel.h"
#include "model/pvehero/PveHeroModel.h"
#include "scenes/game/Game.h"
#include "scenes/game/pve/MapInfoView.h"
#include "scenes/game/pve/Pve.h"
#include "utils/Lang.h"

using namespace pve;

namespace {

constexpr int kPlotSkipType = 0;

}  // namespace

// The win that opened a new chapter has been replayed: the finished chapter's story follows.
void Pve::afterFinalBattle() {
    // updateView sets this flag; the ends of other battles are ignored, and this one is handled
    // once.
    if (!std::exchange(m_awaitsFinalBattle, false)) return;
    game()->setPopupVisible(false);
    // The win has already moved the last shown chapter on to the new one: with 5 there, the story
    // belongs to chapter 4.
    m_plotChapterId = unsigned(m_pveModel->getLastShowChapterID() - 1);
    m_afterFinal = true;
    ChapterInfo* chapter = m_pveModel->getChapterInfo(m_plotChapterId);
    if (!chapter || !chapter->getCPlotBattle()) return showDialogs(m_exploreMapId);
    m_dialogPending = true;
    displayPlotBattle();
}

// Without its file the story battle is left out, and the dialogue plays at once.
void Pve::displayPlotBattle() {
    const std::string file = fmt::format("plotdata/{}.json", m_plotChapterId);
    const engine::FileUtils& files = engine::FileUtils::shared();
    // A missing, unreadable or empty file ends up as the same empty string.
    const std::string bytes = files.isFileExist(file) ? files.getFileData(file).value_or("") : "";
    if (bytes.empty()) {
        logWarning("chapter {} has no story battle", m_plotChapterId);
        game()->setPopupVisible(true);
        return showDialogs(m_exploreMapId);
    }
    BattleModel* battle = models()->getBattleModel();
    battle->parsePlotInfo(bytes);
    battle->setIsShowResult(false);
    battle->setIsShowStart(false);
    globalEvents()->postNotification(kStartBattle, engine::Integer::create(kPlotSkipType));
    game()->setPopupVisible(true);
}

void Pve::showDialogs(unsigned mapId) {
    game()->setPopupVisible(false);
    m_dialogIndex = 0;
    // Must be read before the next line replaces m_exploreChapterId, which on a replay holds the
    // chapter being replayed.
    m_dialogs = m_pveModel->getDialog(m_exploreChapterId);
    m_exploreChapterId = unsigned(m_pveModel->getLastShowChapterID());
    m_content->removeAllChildren();
    MapInfoView* view = MapInfoView::create();
    MapInfo* stage = m_pveModel->getMapInfo(mapId);
    if (view && stage) {
        view->setisShowingDialog(true);
        view->setDelegate(this);
        view->setMapInfo(stage);
        m_dialogView = view;
        setContent(view);
    }
    // These flags choose the view that follows the story, and the return from a battle, coming
    // second, overrides the map. Both members must be cleared before the last line: otherwise
    // updateView would start the story again or go back to waiting for a battle.
    if (std::exchange(m_dialogPending, false)) m_pveModel->setShowMap(true);
    if (std::exchange(m_battleReturn, false)) {
        m_pveModel->setShowMap(false);
        m_pveModel->setShowChapter(true);
    }
    m_pveModel->setLastShowChapterID(int(m_exploreChapterId));
    playNextDialog();
}

// The index moves on before the line plays, so isLastDialog is already true while the last one is
// on screen: with 3 lines, the third call leaves it at 3. Missing lines or a missing view end the
// story at once.
void Pve::playNextDialog() {
    if (m_dialogs && m_dialogIndex < m_dialogs->count() && m_dialogView) {
        auto* line = static_cast<MapDialogInfo*>(m_dialogs->objectAtIndex(m_dialogIndex++));
        return m_dialogView->playDialog(line);
    }
    m_content->removeAllChildren();
    m_dialogView = nullptr;
    m_dialogs = nullptr;
    updateView();
    endStory();
}

// Told to its end or left half told, the story is over: what waited for it follows, and the popups show again.
void Pve::endStory() {
    if (std::exchange(m_afterFinal, false)) {
        // Sent for the first telling only, since replayDialog clears m_afterFinal. It carries the
        // finished chapter, again one below the last shown.
        globalEvents()->postNotification(kAfterDialog, engine::Integer::create(m_pveModel->getLastShowChapterID() - 1));
        if (m_pveHeroModel->isFriestOpenHeroPve()) globalEvents()->postNotification(kPveHeroOpen);
    }
    game()->setPopupVisible(true);
}

bool Pve::isLastDialog() const { return !m_dialogs || m_dialogIndex >= m_dialogs->count(); }

void Pve::endDialog() {
    // Skipping moves the index past the last line, so playNextDialog takes its normal ending.
    if (m_dialogs) m_dialogIndex = unsigned(m_dialogs->count());
    playNextDialog();
}

void Pve::replayDialog(ChapterInfo* chapter) {
    if (!chapter || !m_pveModel->getDialog(chapter->cid)) return tips()->alert(localText("To_Be_Continued"));
    m_exploreChapterId = m_plotChapterId = chapter->cid;
    m_exploreMapId = chapter->lastMapId;
    // Serves both ways: after a story battle it leads updateView to the dialogue, and without one
    // showDialogs uses it to set the map flag.
    m_dialogPending = true;
    m_afterFinal = false;
    chapter->getCPlotBattle() ? displayPlotBattle() : showDialogs(m_exploreMapId);
}
