/*
 * Boots the game and carries it into the background and back. Launching prepares the view, the
 * frame rate and the search paths, and leaves the rest to initApp by way of the scheduler. initApp
 * starts the shared managers and the scripts, loads shaders and texts and ends by showing the
 * splash scene. The two handlers for background and foreground mirror each other and end by
 * posting an event to the rest of the game.
 */
#include "app/GameApp.h"

#include "app/GameManager.h"
#include "components/SoundManager.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Scheduler.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "model/platform/AnalyticsManager.h"
#include "model/platform/PlatformManager.h"
#include "model/version/VersionModel.h"
#include "utils/Lang.h"
#include "utils/Notification.h"
#include "utils/SystemUtil.h"
#include "utils/UIUtil.h"

namespace {

constexpr engine::Size kDesignResolution{640, 960};

SoundManager& sounds() { return *SoundManager::sharedSoundManager(); }

// The whole design area always shows; the screen's surplus lies beside it or above and below it.
void fitDesignResolution(engine::View& view) {
    engine::Size frame = view.getFrameSize();
    // The design ratio is 960 / 640 = 1.5. A frame of 768 x 1024 has 1.33 and counts as wider, so
    // the height is fixed; one of 1080 x 1920 has 1.78, so the width is.
    bool wider = kDesignResolution.height / kDesignResolution.width > frame.height / frame.width;
    view.setDesignResolutionSize(kDesignResolution,
                                 wider ? engine::FitPolicy::kFixedHeight : engine::FitPolicy::kFixedWidth);
}

// Localised copies win.
void addSearchPaths(engine::FileUtils& files) {
    std::vector<std::string> paths = files.getSearchPaths();
    // Goes before the paths that are already there, while the others go behind them, each
    // localised folder ahead of its plain one.
    paths.insert(paths.begin(), "lang/");
    paths.insert(paths.end(), {"lang/ui/ccb/", "ui/ccb/", "lang/scripts/", "scripts/"});
    files.setSearchPaths(std::move(paths));
}

}  // namespace

bool GameApp::applicationDidFinishLaunching() {
    // Until this is set, applicationWillEnterForeground returns at once, since there would be
    // nothing to resume.
    m_launched = true;
    auto* director = engine::Director::shared();
    director->setView(&engine::View::shared());
    fitDesignResolution(engine::View::shared());
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60);
    addSearchPaths(engine::FileUtils::shared());
    // With a delay of 0 the scheduler calls initApp, so the launch callback returns without
    // waiting for scripts and shaders.
    director->getScheduler()->scheduleOnce({this, &GameApp::initApp}, 0);
    return true;
}

void GameApp::initApp() {
    // Comes before the model is first asked for, so that the model finds its path from the
    // beginning.
    VersionModel::setStoragePath(engine::FileUtils::shared().getWritablePath() + "Resources/");
    VersionModel::sharedVersionModel();
    AnalyticsManager::sharedAnalyticsManager();
    PlatformManager::sharedPlatformManager();
    GameManager::sharedGameManager()->initScriptEngine();
    loadShaders();
    Lang::setLangFile("data/local");
    sounds().stopBackgroundMusic();
    sounds().stopAllEffects();
    SceneManager::goScene(SceneManager::kSceneSplash);
    SystemUtil::setIdleTimerDisabled(true);
}

void GameApp::loadShaders() {
    static constexpr std::pair<const char*, const char*> kShaders[] = {{"shader_mask", "shader/mask.fsh"},
                                                                       {"shader_gray", "shader/gray.fsh"},
                                                                       {"shader_mask_gray", "shader/mask_gray.fsh"},
                                                                       {"shader_hsv", "shader/hsv.fsh"}};
    for (auto [key, file] : kShaders) {
        // A file that is missing is logged and the loop goes on, so one bad shader does not cost
        // the others.
        if (auto source = engine::FileUtils::shared().getFileData(file)) {
            // Built now, so that a damaged one is named by its file.
            engine::ShaderProgram* shader = UIUtil::shaderForKey(key, engine::kStandardVertexShader, source->c_str());
            if (shader && !shader->prepare()) logError("The shader {} is damaged", file);
        } else {
            logError("The shader {} is missing", file);
        }
    }
}

void GameApp::applicationDidEnterBackground() {
    SystemUtil::setIdleTimerDisabled(false);
    engine::Director::shared()->stopAnimation();
    sounds().pauseBackgroundMusic();
    sounds().pauseAllEffects();
    AnalyticsManager::sharedAnalyticsManager()->onPause();
    globalEvents()->postNotification(kBackgroundEvent);
}

void GameApp::applicationWillEnterForeground() {
    if (!m_launched) return;
    SystemUtil::setIdleTimerDisabled(true);
    engine::Director::shared()->startAnimation();
    sounds().resumeBackgroundMusic();
    sounds().resumeAllEffects();
    // Comes before the event, so that its observers find the old clock already marked as out of
    // date.
    GameManager::sharedGameManager()->SyncGame();
    AnalyticsManager::sharedAnalyticsManager()->onResume();
    globalEvents()->postNotification(kForegroundEvent);
}
