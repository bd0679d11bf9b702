#pragma once

#include <set>
#include <string>

#include "utils/Core.h"

class SettingModel;
namespace engine {
class Node;
}
namespace sound {
class Sound;
}

// The game's door to music, effects and voice recording; it honours the player's two switches. Most effects arrive as
// the engine event "play sfx".
class SoundManager : public engine::Object {
public:
    static SoundManager* sharedSoundManager();
    static void purgeSoundManager();
    ~SoundManager() override;
    bool init();

    // Each kind of music steps through its tracks.
    void playMainUISound();
    void playBattleSound();
    void playBossSound();
    void playChallengeSound();
    void playMusic();
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();

    // The name lies below "sounds/sfx/" and needs no ".mp3". These give the effect's id, or 0 when nothing plays.
    unsigned playSFX(const std::string& name);
    unsigned playSFX(engine::String* name);
    // A name, a sound::Sound, or anything else for the default click.
    void playSFX(engine::Object* object);
    // At once, whatever its delay.
    void playSound(sound::Sound* sound);
    void stopSFX(unsigned id);
    void stopSound(engine::String* id);
    // Also drops the effects that are still waiting.
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void unloadEffect(const std::string& name);
    void unloadAllEffects();
    // Decodes ahead, on a thread, the effects that a skeleton's movements play.
    void preloadAnimationSounds(const std::string& skeleton);

    void startRecord(const std::string& folder, const std::string& fileName);
    void stopRecord(const std::string& folder, const std::string& fileName);
    void muteAudioFocus(bool mute);

private:
    void updateMusicStatus();
    void updateSfxStatus();
    void playLangSound(engine::Object* key);
    void playAnimationSound(engine::Object* key);
    void requestTrack(std::string track);
    void dropDelayNode();

    RefPtr<SettingModel> m_settings;
    std::string m_requestedTrack, m_currentTrack;
    RefPtr<engine::Node> m_delayNode;  // never shown; it runs the delays and the timed stops
    std::set<std::string> m_playedEffects;
};
