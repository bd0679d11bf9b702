#pragma once

#include <string>
#include "utils/EventName.h"

#include "utils/Core.h"

class VideoPlayerDelegate {
public:
    virtual ~VideoPlayerDelegate() = default;
    virtual void playEnd() = 0;
};

// The platform's half of a VideoPlayer.
class VideoPlayerImpl : public engine::Object {
public:
    VideoPlayerDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(VideoPlayerDelegate* delegate) { m_delegate = delegate; }
    virtual void playVideo(const std::string& path) = 0;

protected:
    WeakRef<VideoPlayerDelegate> m_delegate;
};

// Plays a video over the whole screen. Every living player hears of the end of any video, and a player that is
// destroyed stops the one on show.
class VideoPlayer : public engine::Object {
public:
    // Posted by the device.
    static inline const EventName kEndEvent{"android video play end"};

    static VideoPlayer* create() { return engine::make<VideoPlayer>(); }
    bool init();

    // May be asked while another video is still shown.
    void playVideo(const std::string& name);
    VideoPlayerDelegate* getDelegate() const { return m_impl->getDelegate(); }
    void setDelegate(VideoPlayerDelegate* delegate) { m_impl->setDelegate(delegate); }

private:
    RefPtr<VideoPlayerImpl> m_impl;
};
