/*
 * Plays videos through the device and tells the delegate when one ends. VideoPlayer resolves the
 * name to a full path, and its implementation hears the end through the global events.
 */
#include "components/VideoPlayer.h"

#include "engine/base/FileUtils.h"
#include "host/Device.h"
#include "utils/Notification.h"

namespace {

class VideoPlayerImplAndroid : public VideoPlayerImpl {
public:
    VideoPlayerImplAndroid() {
        globalEvents()->addObserver(this, &VideoPlayerImplAndroid::playEnd, VideoPlayer::kEndEvent);
    }
    ~VideoPlayerImplAndroid() override { host::Device::current().stopVideo(); }

    void playVideo(const std::string& path) override { host::Device::current().playVideo(path); }

private:
    void playEnd() {
        engine::logInfo("video play end");
        // The hold keeps the delegate alive until playEnd returns, even if that call lets go of
        // its last other owner.
        if (auto held = m_delegate.hold(); m_delegate) m_delegate->playEnd();
    }
};

VideoPlayerImpl* __createSystemVideoPlayer() { return engine::construct<VideoPlayerImplAndroid>(); }

}  // namespace

bool VideoPlayer::init() {
    m_impl = __createSystemVideoPlayer();
    return true;
}

void VideoPlayer::playVideo(const std::string& name) {
    m_impl->playVideo(engine::FileUtils::shared().fullPathForFilename(name));
}
