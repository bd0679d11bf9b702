/*
 * Switches between the splash, login and game scenes: goScene picks the layer for a tag, wrap puts
 * it into a new scene and the director replaces the running one.
 */
#include "app/SceneManager.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "scenes/game/Game.h"
#include "scenes/login/Login.h"
#include "scenes/splash/Splash.h"

namespace {

// One past the last tag, so the first goScene counts as a change.
constexpr int kNoScene = 3;
int shownTag = kNoScene;

engine::Node* layerFor(SceneManager::sceneTag tag) {
    switch (tag) {
    case SceneManager::kSceneSplash: return Splash::create();
    case SceneManager::kSceneLogin: return Login::create();
    case SceneManager::kSceneGame: return Game::sharedGame();
    }
    return nullptr;
}

}  // namespace

void SceneManager::goScene(sceneTag tag) {
    if (tag < kSceneSplash || tag > kSceneGame)
        return engine::logError("no scene has the tag {}", static_cast<int>(tag));
    // The tag is stored before the layer is made, so asking for the same scene meanwhile does
    // nothing.
    if (std::exchange(shownTag, tag) != tag) mGoScene(layerFor(tag));
}

void SceneManager::mGoScene(engine::Node* layer) { engine::Director::shared()->replaceScene(wrap(layer)); }

engine::Scene* SceneManager::wrap(engine::Node* layer) {
    auto* scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}
