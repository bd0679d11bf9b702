/*
 * Lists a chapter's movies with a reward row beneath them, and offers a separate tip that leads to
 * the campaign. The popup keeps the chapter and its id, and its list asks back for the count,
 * size, kind and content of the rows. A movie row looks up its own record and hands a tap back to
 * the popup, which opens the address. The reward row instead watches the chapter and sends its
 * request through the campaign's delegate, so it can change without the list being refilled.
 */
#include "scenes/game/pve/WatchMoviePopup.h"

#include "components/ResourceManager.h"
#include "model/DataManager.h"
#include "model/movie/MovieModel.h"
#include "model/pve/PveEvents.h"
#include "model/pve/PveModel.h"
#include "scenes/game/Game.h"
#include "scenes/game/pve/PveDelegate.h"
#include "utils/Lang.h"
#include "utils/SystemUtil.h"

namespace {

constexpr float kRowWidth = 640, kMovieHeight = 550, kRewardHeight = 90;

// Positions within a chapter start at 1, while list rows start at 0; fillMovie converts between
// them.
movie::MovieInfo* movieAt(unsigned chapterId, unsigned position) {
    return models()->getMovieModel()->getWatchInfoByMvID(chapterId, position);
}

}  // namespace

// The popup

bool WatchMoviePopup::setData(pve::ChapterInfo* chapter) {
    m_chapter = chapter;
    m_chapterId = chapter->cid;
    m_videoAward = chapter->videoAward;
    // The layout and the list are built on the first call only; later calls reuse them and just
    // set the new count.
    if (!m_pContainer && !addLayout("ui/ccb/activity/watchMovieChapter")) return false;
    if (!m_table) {
        m_table = ListView<ListCell>::addTo(
            m_pContainer,
            [this](unsigned row) {
                // The row after the last movie is the reward. With 3 movies, rows 0 to 2 are 550
                // high and row 3 is 90.
                return engine::Size{kRowWidth, row == movieCount() ? kRewardHeight : kMovieHeight};
            },
            [this](unsigned row) { return row == movieCount() ? 1 : 0; });
        // The order matters: the kind function above answers 0 for a movie and 1 for the reward,
        // matching these two registrations.
        m_table->addKind<WatchMovieCell>("ui/ccb/activity/watchMovieChapterCell", {this, &WatchMoviePopup::fillMovie});
        m_table->addKind<WatchMovieOkCell>("ui/ccb/activity/watchMovieOkCell", {this, &WatchMoviePopup::fillReward});
        m_table->setVerticalFillOrder(engine::kFillTopDown);
    }
    // The extra row is the reward, so a chapter without movies still shows one row.
    m_table->setCount(movieCount() + 1);
    return true;
}

void WatchMoviePopup::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.menu("closeCallBack", {this, [this] {
                                      if (m_delegate) m_delegate->onTouchMovieListPanelCancelBtn(m_chapterId);
                                  }});
}

unsigned WatchMoviePopup::movieCount() const {
    // The total is stored with the movies themselves, so it is read from the first one; without
    // that record the chapter counts as having none.
    movie::MovieInfo* first = movieAt(m_chapterId, 1);
    return first ? first->getMvNum() : 0;
}

void WatchMoviePopup::fillMovie(WatchMovieCell* row, unsigned index) {
    row->setDelegate(this);
    row->setData(m_chapterId, index + 1);
}

// A reward row is given its chapter once; it follows the chapter by itself.
void WatchMoviePopup::fillReward(WatchMovieOkCell* row, unsigned) {
    if (row->getChapterInfo()) return;
    row->setDelegate(m_delegate);
    row->setData(m_chapter);
}

void WatchMoviePopup::showMovie(unsigned position) {
    movie::MovieInfo* movie = movieAt(m_chapterId, position);
    if (!movie) return logWarning("chapter {} has no movie {}", m_chapterId, position);
    SystemUtil::openURL(movie->getUrl().c_str());
}

// A movie

void WatchMovieCell::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pName", m_pName);
    layout.member("m_pContent", m_pContent);
    layout.menu("playMvClickCallBack", {this, [this] {
                                            // The record's id within its chapter serves as the
                                            // position that showMovie looks up.
                                            if (m_delegate && m_movie) m_delegate->showMovie(m_movie->getMvId());
                                        }});
}

void WatchMovieCell::setData(unsigned chapterId, unsigned position) {
    m_movie = movieAt(chapterId, position);
    // The row may have shown another movie before, so its old picture goes first, even when no new
    // one follows.
    m_pContainer->removeAllChildren();
    if (!m_movie) {
        logWarning("chapter {} has no movie {}", chapterId, position);
        return setVisible(false);
    }
    // Undoes the hiding that a missing movie may have left on this row.
    setVisible(true);
    pve::ChapterInfo* chapter = models()->getPveModel()->getChapterInfo(chapterId);
    m_pName->setString(localText("%smovie%sTitle", chapter ? chapter->name : "", m_movie->getTitle()));
    m_pContent->setString(m_movie->getInfo());
    if (engine::Sprite* picture = resources()->getMoviePic(chapterId, position)) {
        picture->setPosition(m_pContainer->getContentSize().center());
        m_pContainer->addChild(picture);
    }
}

// The reward row

void WatchMovieOkCell::bind(LayoutBinder& layout) {
    layout.member("m_pIsReceived", m_pIsReceived);
    layout.member("m_pReward", m_pReward);
    layout.member("m_pContent", m_pContent);
    layout.menu("RewardCallBack", {this, [this] {
                                       // The request goes out only while the reward is
                                       // uncollected; the flag is read at the tap, not when the
                                       // row was filled.
                                       if (m_chapter && !m_chapter->videoAward && m_delegate)
                                           m_delegate->getMovieAward(m_chapterId);
                                   }});
}

void WatchMovieOkCell::setData(pve::ChapterInfo* chapter) {
    // The id is set before watching starts, because updateView looks up the chapter's name by it.
    m_chapterId = chapter ? chapter->cid : 0;
    m_chapter.watch(chapter, kPveChapterUpdated, &WatchMovieOkCell::updateView);
}

void WatchMovieOkCell::updateView() {
    if (!m_chapter) return;
    // Exactly one of the two nodes is visible, depending on whether the reward has been collected.
    m_pIsReceived->setVisible(m_chapter->videoAward);
    m_pReward->setVisible(!m_chapter->videoAward);
    pve::ChapterInfo* chapter = models()->getPveModel()->getChapterInfo(m_chapterId);
    m_pContent->setString(chapter ? chapter->name : "");
}

// The tip

bool WatchMovieTips::init() {
    if (!DPopup::init(true) || !addLayout("ui/ccb/activity/watchMovieTip")) return false;
    m_pContent->setString(localText("movieTips"));
    return true;
}

void WatchMovieTips::bind(LayoutBinder& layout) {
    layout.member("m_pContent", m_pContent);
    layout.menu("goCallBack", {this, [this] {
                                   // Closing may drop the last other reference to the tip, so this
                                   // one keeps it alive until the navigation call has returned.
                                   RefPtr<WatchMovieTips> keep(this);
                                   closePopup();
                                   game()->NavigateTo(navigation::kNavPve);
                               }});
    layout.menu("closeCallBack", &WatchMovieTips::doClosePopup);
}
