#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kOutputRate = 44100, kBufferSamples = 1024, kChannels = 24, kEveryChannel = -1, kForever = -1;

std::string fullPath(const std::string& file) { return FileUtils::shared().fullPathForFilename(file); }

}  // namespace

bool Audio::init() {
    m_open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kOutputRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
    if (!m_open) {
        logWarning("no sound: {}", SDL_GetError());
        return false;
    }
    m_idOnChannel.resize(Mix_AllocateChannels(kChannels));
    m_pausedChannel.resize(m_idOnChannel.size());
    return true;
}

Audio::~Audio() {
    if (!m_open) return;
    if (m_microphone) SDL_CloseAudioDevice(m_microphone);
    Mix_HaltChannel(kEveryChannel);
    stopMusic();
    for (auto& [path, effect] : m_effects) Mix_FreeChunk(effect);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::playMusic(const std::string& file) {
    if (!m_open) return;
    stopMusic();
    Mix_Music* music = Mix_LoadMUS(fullPath(file).c_str());
    if (music) m_music.reset(music, Mix_FreeMusic);
    if (!music || Mix_PlayMusic(music, kForever) != 0) {
        logWarning("cannot play {}: {}", file, Mix_GetError());
        return;
    }
    m_musicFile = file;
    Mix_ResumeMusic();
}

void Audio::stopMusic() {
    m_music.reset();
    m_musicFile.clear();
}

void Audio::pauseMusic() {
    if (m_music) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    if (m_music) Mix_ResumeMusic();
}

std::string Audio::audibleMusic() const {
    return m_music && Mix_PlayingMusic() && !Mix_PausedMusic() ? m_musicFile : "";
}

Mix_Chunk* Audio::loadEffect(const std::string& path) {
    if (auto known = m_effects.find(path); known != m_effects.end()) return known->second;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        logWarning("cannot play {}: {}", path, Mix_GetError());
        return nullptr;
    }
    return m_effects[path] = chunk;
}

unsigned Audio::playEffect(const std::string& file, bool loop) {
    Mix_Chunk* chunk = m_open ? loadEffect(fullPath(file)) : nullptr;
    if (!chunk) return 0;
    // With every channel busy, the oldest effect gives way.
    int channel = Mix_GroupAvailable(kEveryChannel);
    if (channel < 0) channel = int(std::ranges::min_element(m_idOnChannel) - m_idOnChannel.begin());
    if (Mix_PlayChannel(channel, chunk, loop ? kForever : 0) < 0) return 0;
    m_pausedChannel[channel] = false;
    return m_idOnChannel[channel] = ++m_lastId;
}

int Audio::channelOf(unsigned id) const {
    auto found = std::ranges::find(m_idOnChannel, id);
    return id == 0 || found == m_idOnChannel.end() ? -1 : int(found - m_idOnChannel.begin());
}

bool Audio::isEffectPlaying(unsigned id) const {
    int channel = channelOf(id);
    return channel >= 0 && Mix_Playing(channel) && !m_pausedChannel[channel];
}

void Audio::stopEffect(unsigned id) {
    if (int channel = channelOf(id); channel >= 0) Mix_HaltChannel(channel);
}

void Audio::stopAllEffects() {
    if (m_open) Mix_HaltChannel(kEveryChannel);
}

void Audio::pauseAllEffects() {
    if (!m_open) return;
    Mix_Pause(kEveryChannel);
    m_pausedChannel.assign(m_pausedChannel.size(), true);
}

void Audio::resumeAllEffects() {
    if (!m_open) return;
    Mix_Resume(kEveryChannel);
    m_pausedChannel.assign(m_pausedChannel.size(), false);
}

void Audio::unloadEffect(const std::string& file) {
    if (auto effect = m_effects.extract(fullPath(file))) Mix_FreeChunk(effect.mapped());
}

void Audio::setMusicVolume(float volume) {
    m_musicVolume = std::clamp(volume, 0.f, 1.f);
    applyVolumes();
}

void Audio::setEffectsVolume(float volume) {
    m_effectsVolume = std::clamp(volume, 0.f, 1.f);
    applyVolumes();
}

void Audio::setMuted(bool muted) {
    m_muted = muted;
    applyVolumes();
}

void Audio::applyVolumes() {
    if (!m_open) return;
    float loudest = m_muted ? 0 : MIX_MAX_VOLUME;
    Mix_VolumeMusic(int(m_musicVolume * loudest));
    Mix_Volume(kEveryChannel, int(m_effectsVolume * loudest));
}

}  // namespace engine
