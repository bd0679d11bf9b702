/*
 * Turns a touch into a voice recording with two one-shot timers and the flag m_recording. A press
 * shows the held picture and arms the start timer; when that fires, recording begins and the timer
 * for the longest length is armed. Release, time limit, a long slide and leaving the stage can
 * each end the recording. Whichever comes first lowers the flag, so a recording reports either
 * m_complete or m_cancel, and just once.
 */
#include "scenes/game/chat/ChatRecordButton.h"

#include "components/SoundManager.h"
#include "engine/base/FileUtils.h"
#include "engine/widget/Sprite.h"
#include "model/config/ConfigModel.h"
#include "utils/TimeUtil.h"

namespace {

constexpr const char* kFile = "cache.mp3";
constexpr float kHoldSeconds = 0.5f;
constexpr float kCancelDistance = 100;

}  // namespace

std::string ChatRecordButton::folder() { return engine::FileUtils::shared().getWritablePath() + "record/"; }

bool ChatRecordButton::init() {
    if (!Layer::init()) return false;
    // Pictures rather than a menu item: the button follows the finger itself.
    m_normal = engine::Sprite::create("ui/chat/btn_record.png");
    m_held = engine::Sprite::create("ui/chat/btn_record_h.png");
    if (!m_normal || !m_held) return false;
    for (engine::Sprite* look : {m_normal.get(), m_held.get()}) {
        // Both pictures sit on the same corner, so swapping their visibility does not move the
        // button.
        look->setAnchorPoint({});
        look->setPosition(0, 0);
        addChild(look);
    }
    m_held->setVisible(false);
    // The press is tested against the layer's box, which has to match the picture.
    setContentSize(m_normal->getContentSize());
    return true;
}

bool ChatRecordButton::ccTouchBegan(engine::Touch* touch) {
    if (!isVisible()) return false;
    m_touchDown = touch->getLocation();
    if (!worldBoundingBox().containsPoint(m_touchDown)) return false;
    // The callback answers through the reference; if it writes nothing, the 0 stands and the press
    // goes on.
    if (m_before) {
        int refusal = 0;
        m_before(refusal);
        if (refusal > 0) return false;
    }
    touchBegan();
    return true;
}

void ChatRecordButton::touchBegan() {
    showHeld(true);
    m_recording = false;
    unschedule(engine::MethodId(&ChatRecordButton::startRecord));
    scheduleOnce({this, &ChatRecordButton::startRecord}, kHoldSeconds);
}

void ChatRecordButton::startRecord(float) {
    m_startTime = serverTime();
    m_recording = true;
    SoundManager::sharedSoundManager()->startRecord(folder(), kFile);
    unschedule(engine::MethodId(&ChatRecordButton::mandatoryStopRecord));
    // Counts from the start of the recording, not from the press: a limit of 30 ends it about 30.5
    // seconds after the touch.
    scheduleOnce({this, &ChatRecordButton::mandatoryStopRecord}, configFloat("CHAT_RECORD_MAX_TIME"));
    m_start();
}

void ChatRecordButton::ccTouchMoved(engine::Touch* touch) {
    // A slide before the recording starts is ignored. A move of (60, 80) is exactly 100 long and
    // already cancels.
    if (!m_recording || (touch->getLocation() - m_touchDown).length() < kCancelDistance) return;
    // Lowered here so that the release that follows finds nothing to complete.
    m_recording = false;
    unschedule(engine::MethodId(&ChatRecordButton::mandatoryStopRecord));
    SoundManager::sharedSoundManager()->stopRecord(folder(), kFile);
    m_cancel();
}

void ChatRecordButton::touchEnded() {
    showHeld(false);
    // A release within the first half second ends here: the start is unscheduled and stopRecord()
    // returns without a callback.
    unschedule(engine::MethodId(&ChatRecordButton::startRecord));
    unschedule(engine::MethodId(&ChatRecordButton::mandatoryStopRecord));
    stopRecord();
}

void ChatRecordButton::stopRecord() {
    if (!m_recording) return;
    m_recording = false;
    SoundManager::sharedSoundManager()->stopRecord(folder(), kFile);
    const unsigned now = serverTime();
    const unsigned longest = configUInt("CHAT_RECORD_MAX_TIME");
    // Keeps the length between 1 and the limit. With a limit of 60, 0 seconds becomes 1 and 75
    // becomes 60. The comparison with m_startTime keeps the unsigned difference from wrapping when
    // the clock has stepped back.
    const unsigned seconds = std::min(std::max(now > m_startTime ? now - m_startTime : 0u, 1u), std::max(longest, 1u));
    m_complete(seconds);
}

// A recording does not go on behind a closed window.
void ChatRecordButton::onExit() {
    if (m_recording) {
        m_recording = false;
        SoundManager::sharedSoundManager()->stopRecord(folder(), kFile);
        m_cancel();
    }
    Layer::onExit();
}

void ChatRecordButton::showHeld(bool held) {
    m_normal->setVisible(!held);
    m_held->setVisible(held);
}
