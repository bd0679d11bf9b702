#pragma once

#include "engine/scene/Layer.h"
#include "utils/Core.h"

namespace engine {
class Sprite;
}

// Hold to talk: half a second into a press it records the microphone into "record/cache.mp3", and the release ends the
// recording. Sliding 100 points away cancels it, and it ends by itself at CHAT_RECORD_MAX_TIME seconds.
class ChatRecordButton : public engine::Layer {
public:
    static ChatRecordButton* create() { return engine::make<ChatRecordButton>(); }
    bool init();

    // Asked when a press begins; a refusal above 0 leaves the press unclaimed.
    void setBeforeCallBack(Callback<int&> before) { m_before = std::move(before); }
    void setStartCallBack(Callback<> start) { m_start = std::move(start); }
    void setCancelCallBack(Callback<> cancel) { m_cancel = std::move(cancel); }
    // Takes the length in whole seconds.
    void setCompleteCallBack(Callback<unsigned> complete) { m_complete = std::move(complete); }

    bool isRecording() const { return m_recording; }

    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchMoved(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch*) override { touchEnded(); }
    void ccTouchCancelled(engine::Touch*) override { touchEnded(); }
    void onExit() override;

private:
    void touchBegan();
    void showHeld(bool held);
    void touchEnded();
    void startRecord(float = 0);
    void stopRecord();
    void mandatoryStopRecord(float = 0) { stopRecord(); }
    static std::string folder();

    RefPtr<engine::Sprite> m_normal, m_held;
    Callback<int&> m_before;
    Callback<> m_start, m_cancel;
    Callback<unsigned> m_complete;
    engine::Point m_touchDown;
    unsigned m_startTime = 0;
    bool m_recording = false;
};
