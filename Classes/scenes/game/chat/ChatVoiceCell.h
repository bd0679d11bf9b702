#pragma once

#include "components/ListView.h"
#include "utils/JsonView.h"

namespace sp {
class Armature;
}

// A row of a chat that may hold a voice message: a tap plays it, fetching it first when the device lacks it, and a
// second tap, another voice or leaving the stage stops it.
class ChatVoiceCell : public ListCell {
public:
    bool init();

    void playCallBack();
    bool playAudio(const std::string& path, unsigned seconds);
    void stopAudio(const std::string& path);
    void playComplete(float = 0);
    void onGetSoundFile(JsonView args, JsonView reply);
    void onStopAudio(engine::Object* path);
    bool isPlaying() const { return m_playing; }

    void onExit() override;

protected:
    // What the row shows now: its voice path and length, or none for a text.
    void setVoice(sp::Armature* icon, const std::string& path, unsigned seconds);
    // World and guild voices are listed for removal at the next start.
    virtual bool keepsDownloads() const { return false; }

private:
    void showStill();

    RefPtr<sp::Armature> m_voiceIcon;
    std::string m_path;
    unsigned m_seconds = 0, m_effect = 0;
    bool m_playing = false, m_isVoice = false;
};
