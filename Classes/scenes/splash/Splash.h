#pragma once

#include <deque>

#include "components/VideoPlayer.h"
#include "scenes/BaseScenes.h"

// Plays the videos of "data/video", then shows the login scene. A touch skips one.
class Splash : public BaseScenes, public VideoPlayerDelegate {
public:
    static Splash* create() { return engine::make<Splash>(); }
    bool init();

    void onEnter() override;
    bool ccTouchBegan(engine::Touch* touch) override;
    void playEnd() override { playNext(); }

private:
    void playNext();

    RefPtr<VideoPlayer> m_player;
    std::deque<std::string> m_videos;
};
