#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"

struct Mix_Chunk;

namespace engine {

class Worker;

// One looping piece of music and any effects over it. Files are named as for FileUtils; one that is missing or damaged
// is reported and plays nothing. Without a sound device everything is accepted and nothing plays.
class Audio : public Object {
public:
    static Audio* shared() { return singleton<Audio>(); }
    bool init();
    // Closes the device; a later shared() opens it again.
    ~Audio() override;

    void playMusic(const std::string& file);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    // The file being heard: empty while the music is stopped or paused.
    std::string audibleMusic() const;

    // The id of this playing, never used again; 0 when nothing plays. The decoded file is kept until it is unloaded.
    unsigned playEffect(const std::string& file, bool loop = false);
    bool isEffectPlaying(unsigned id) const;
    void stopEffect(unsigned id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    // Also stops it.
    void unloadEffect(const std::string& file);
    // Decodes on a thread what playEffect would decode at once, for an effect heard soon. One played before then is
    // decoded at once if the thread has not begun it, else waited for.
    void preloadEffect(const std::string& file);
    // How many effects the main thread decoded itself.
    std::uint64_t loadedAtOnce() const { return m_loadedAtOnce; }

    // From 0 to 1.
    float getMusicVolume() const { return m_musicVolume; }
    float getEffectsVolume() const { return m_effectsVolume; }
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);
    // Silences everything, keeping the volumes.
    void setMuted(bool muted);

    // Records the microphone until stopRecording writes the file, which playEffect can play. An earlier file of that
    // path is removed at once, so that a failure never leaves it in place of the new one.
    bool startRecording(const std::string& path);
    bool stopRecording();

private:
    struct Preload;

    Mix_Chunk* loadEffect(const std::string& path);
    Mix_Chunk* takePreloaded(const std::string& path);
    int channelOf(unsigned id) const;
    void applyVolumes();

    bool m_open = false, m_muted = false;
    float m_musicVolume = 1, m_effectsVolume = 1;
    std::string m_musicFile;
    std::shared_ptr<void> m_music;
    std::map<std::string, Mix_Chunk*> m_effects;                 // by full path
    std::map<std::string, std::shared_ptr<Preload>> m_preloads;  // on their way, by full path
    RefPtr<Worker> m_worker;
    std::uint64_t m_loadedAtOnce = 0;
    std::vector<unsigned> m_idOnChannel;
    std::vector<bool> m_pausedChannel;  // our own: the mixer's mark reads as none in the first millisecond
    unsigned m_lastId = 0;
    unsigned m_microphone = 0;
    std::string m_recordingPath;
};

}  // namespace engine
