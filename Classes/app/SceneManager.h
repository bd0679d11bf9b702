#pragma once

namespace engine {
class Node;
class Scene;
}  // namespace engine

class SceneManager {
public:
    enum sceneTag : int { kSceneSplash = 0, kSceneLogin = 1, kSceneGame = 2 };

    // Does nothing for the scene that was shown last; a tag that names no scene is refused with a logged error.
    static void goScene(sceneTag tag);
    static void mGoScene(engine::Node* layer);
    static engine::Scene* wrap(engine::Node* layer);
};
