/*
 * Plays a queue of videos and then moves to the login. The end of a video and a touch both reach
 * playNext, which takes the next name from the queue.
 */
#include "scenes/splash/Splash.h"

#include "app/SceneManager.h"
#include "engine/base/FileUtils.h"
#include "scenes/login/Login.h"
#include "utils/TableRow.h"

bool Splash::init() {
    if (!BaseScenes::init()) return false;
    for (const TableRow& row : readTable("data/video")) m_videos.push_back(row.text(0));
    m_player = VideoPlayer::create();
    m_player->setDelegate(this);
    // The login comes next; its pictures are decoded while this plays.
    preloadLayoutPictures({Login::kLayouts.begin(), Login::kLayouts.end()});
    return true;
}

void Splash::onEnter() {
    BaseScenes::onEnter();
    playNext();
}

bool Splash::ccTouchBegan(engine::Touch*) {
    playEnd();
    return false;
}

void Splash::playNext() {
    // The player is gone once the login was requested, so a late call cannot request it twice.
    if (!m_player) return;
    while (!m_videos.empty()) {
        std::string name = std::move(m_videos.front());
        m_videos.pop_front();
        // Names are taken off the queue before this test, so a missing file is simply passed over.
        if (engine::FileUtils::shared().isFileExist(name)) return m_player->playVideo(name);
    }
    setTouchEnabled(false);
    m_player->setDelegate(nullptr);
    m_player.reset();
    SceneManager::goScene(SceneManager::kSceneLogin);
}
