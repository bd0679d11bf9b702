/*
 * Plays one piece of music and many effects through SDL_mixer, keeping decoded effects cached by
 * full path. playEffect takes its chunk from the cache, from a preload or by decoding on the spot,
 * then records a fresh id for the channel it starts on. A preload goes from the worker to the main
 * thread through a shared Preload, whose begun flag settles who decodes. Without an open device,
 * volumes are still stored but nothing plays.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <mutex>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Worker.h"

namespace engine {
namespace {

constexpr int kOutputRate = 44100, kBufferSamples = 1024, kChannels = 24, kEveryChannel = -1, kForever = -1;

std::string fullPath(const std::string& file) { return FileUtils::shared().fullPathForFilename(file); }

}  // namespace

// An effect decoding on the thread. Whoever begins it owns the decoding: the thread, or the main thread when it plays
// the effect first.
struct Audio::Preload {
    // Frees only a chunk that nobody took: takers leave null behind, which Mix_FreeChunk ignores.
    ~Preload() { Mix_FreeChunk(chunk); }

    std::mutex mutex;
    std::condition_variable done;
    bool begun = false, finished = false;
    Mix_Chunk* chunk = nullptr;
    std::string error;
};

bool Audio::init() {
    m_open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kOutputRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
    if (!m_open) {
        logWarning("no sound: {}", SDL_GetError());
        return false;
    }
    // Sized by the number of channels the mixer granted. A slot holding 0 has not played an effect
    // yet.
    m_idOnChannel.resize(Mix_AllocateChannels(kChannels));
    m_pausedChannel.resize(m_idOnChannel.size());
    return true;
}

Audio::~Audio() {
    if (!m_open) return;
    // Cached chunks, music and the capture device must go before the mixer and SDL's audio shut
    // down.
    m_worker.reset();
    m_preloads.clear();
    if (m_microphone) SDL_CloseAudioDevice(m_microphone);
    Mix_HaltChannel(kEveryChannel);
    stopMusic();
    for (auto& [path, effect] : m_effects) Mix_FreeChunk(effect);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::playMusic(const std::string& file) {
    if (!m_open) return;
    // The old music ends even if the new file cannot be loaded, so a failure leaves silence.
    stopMusic();
    Mix_Music* music = Mix_LoadMUS(fullPath(file).c_str());
    // Mix_FreeMusic, kept as the deleter, also halts the music, so resetting m_music is enough for
    // stopMusic to end playback.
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
    Mix_Chunk* chunk = takePreloaded(path);
    if (!chunk) {
        logWarning("cannot play {}: {}", path, Mix_GetError());
        return nullptr;
    }
    // Only successes are cached, so a file that failed is tried again at the next play.
    return m_effects[path] = chunk;
}

// What the thread decoded, waited for if it has begun; else the main thread decodes it now.
Mix_Chunk* Audio::takePreloaded(const std::string& path) {
    auto found = m_preloads.find(path);
    if (found == m_preloads.end()) {
        ++m_loadedAtOnce;
        return Mix_LoadWAV(path.c_str());
    }
    const std::shared_ptr<Preload> preload = std::move(found->second);
    m_preloads.erase(found);
    std::unique_lock lock(preload->mutex);
    // Whoever turns begun from false to true decodes. Claiming it here makes the worker's job
    // return at once, and decoding now avoids waiting behind jobs queued earlier.
    if (!std::exchange(preload->begun, true)) {
        lock.unlock();
        ++m_loadedAtOnce;
        return Mix_LoadWAV(path.c_str());
    }
    preload->done.wait(lock, [&] { return preload->finished; });
    // SDL keeps errors per thread, so the worker's text is set again here for loadEffect to log.
    if (!preload->chunk) SDL_SetError("%s", preload->error.c_str());
    return std::exchange(preload->chunk, nullptr);
}

void Audio::preloadEffect(const std::string& file) {
    if (!m_open) return;
    std::string path = fullPath(file);
    if (m_effects.contains(path) || m_preloads.contains(path)) return;
    auto preload = std::make_shared<Preload>();
    m_preloads[path] = preload;
    if (!m_worker) m_worker = RefPtr<Worker>::adopt(new Worker);
    m_worker->submit(
        [preload, path] {
            std::unique_lock lock(preload->mutex);
            if (std::exchange(preload->begun, true)) return;
            // Decoding runs unlocked, since unloadEffect takes the same mutex and would otherwise
            // block until the file was decoded.
            lock.unlock();
            Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
            std::string error = chunk ? "" : Mix_GetError();
            SDL_TLSCleanup();  // the error's storage: SDL frees it only for threads of its own
            lock.lock();
            preload->chunk = chunk;
            preload->error = std::move(error);
            preload->finished = true;
            preload->done.notify_all();
        },
        [this, preload, path] {
            auto found = m_preloads.find(path);
            // The entry may be gone, because playEffect took it or it was unloaded, or replaced by
            // a newer preload of the same path. Then this result must not enter the cache.
            if (found == m_preloads.end() || found->second != preload || !preload->finished) return;
            m_preloads.erase(found);
            if (preload->chunk) {
                m_effects[path] = std::exchange(preload->chunk, nullptr);
            } else {
                logWarning("cannot play {}: {}", path, preload->error);
            }
        });
}

unsigned Audio::playEffect(const std::string& file, bool loop) {
    Mix_Chunk* chunk = m_open ? loadEffect(fullPath(file)) : nullptr;
    if (!chunk) return 0;
    // With every channel busy, the oldest effect gives way.
    int channel = Mix_GroupAvailable(kEveryChannel);
    // Later plays get larger ids, so the smallest marks the earliest start: ids 7, 5 and 9 give
    // channel 1.
    if (channel < 0) channel = int(std::ranges::min_element(m_idOnChannel) - m_idOnChannel.begin());
    if (Mix_PlayChannel(channel, chunk, loop ? kForever : 0) < 0) return 0;
    m_pausedChannel[channel] = false;
    return m_idOnChannel[channel] = ++m_lastId;
}

// 0 fills unused slots and also stands for "nothing plays", so it must not match a channel.
int Audio::channelOf(unsigned id) const {
    auto found = std::ranges::find(m_idOnChannel, id);
    return id == 0 || found == m_idOnChannel.end() ? -1 : int(found - m_idOnChannel.begin());
}

bool Audio::isEffectPlaying(unsigned id) const {
    int channel = channelOf(id);
    return channel >= 0 && Mix_Playing(channel) && !m_pausedChannel[channel];
}

void Audio::stopEffect(unsigned id) {
    // Without the test, -1 for an unknown id would make Mix_HaltChannel stop every channel.
    if (int channel = channelOf(id); channel >= 0) Mix_HaltChannel(channel);
}

void Audio::stopAllEffects() {
    if (m_open) Mix_HaltChannel(kEveryChannel);
}

void Audio::pauseAllEffects() {
    if (!m_open) return;
    Mix_Pause(kEveryChannel);
    // Idle channels are marked too; playEffect clears the mark of the channel it takes.
    m_pausedChannel.assign(m_pausedChannel.size(), true);
}

void Audio::resumeAllEffects() {
    if (!m_open) return;
    Mix_Resume(kEveryChannel);
    m_pausedChannel.assign(m_pausedChannel.size(), false);
}

void Audio::unloadEffect(const std::string& file) {
    const std::string path = fullPath(file);
    if (auto effect = m_effects.extract(path)) Mix_FreeChunk(effect.mapped());
    if (auto preload = m_preloads.extract(path)) {
        // Declared after the map node, so the mutex is released before the node can destroy it.
        std::lock_guard lock(preload.mapped()->mutex);
        preload.mapped()->begun = true;  // the thread skips it if it has not begun; what it decodes goes with it
    }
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

// A volume of 0.5 becomes 64 of the mixer's 128. Muting scales by 0 and leaves the stored volumes
// alone.
void Audio::applyVolumes() {
    if (!m_open) return;
    float loudest = m_muted ? 0 : MIX_MAX_VOLUME;
    Mix_VolumeMusic(int(m_musicVolume * loudest));
    Mix_Volume(kEveryChannel, int(m_effectsVolume * loudest));
}

}  // namespace engine
