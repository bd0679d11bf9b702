/*
 * Records mono 16-bit sound from the default capture device and saves it as a WAV file.
 * startRecording opens the device without a callback, so SDL queues the samples until
 * stopRecording drains them, closes the device and writes the file. m_microphone is nonzero while
 * a recording runs.
 */
#include <SDL.h>

#include "engine/audio/Audio.h"
#include "engine/base/ByteReader.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// Enough for speech, and small to send.
constexpr std::uint32_t kRate = 11025;
constexpr std::uint16_t kSampleBytes = 2;
constexpr std::size_t kFewestBytes = 2048;  // a file without samples would not play

std::string waveFile(const std::string& samples) {
    // The header size leaves out the first 8 bytes, the RIFF mark and the size itself: 4 for WAVE,
    // 8 + 16 for the format and 8 before the samples make 36.
    constexpr std::uint32_t kFormatBytes = 16, kHeaderBytes = 36;
    constexpr std::uint16_t kPcm = 1, kMono = 1;
    std::string file = "RIFF";
    appendBytes(file, std::uint32_t(kHeaderBytes + samples.size()));
    file += "WAVEfmt ";
    appendBytes(file, kFormatBytes);
    appendBytes(file, kPcm);
    appendBytes(file, kMono);
    appendBytes(file, kRate);
    appendBytes(file, kRate * kSampleBytes);
    appendBytes(file, kSampleBytes);
    appendBytes(file, std::uint16_t(8 * kSampleBytes));
    file += "data";
    appendBytes(file, std::uint32_t(samples.size()));
    return file + samples;
}

}  // namespace

bool Audio::startRecording(const std::string& path) {
    if (m_microphone) SDL_CloseAudioDevice(m_microphone);
    m_recordingPath = path;
    // Drops the decoded earlier recording, which playEffect would otherwise go on playing from the
    // cache.
    unloadEffect(path);
    std::remove(path.c_str());

    SDL_AudioSpec format{};
    format.freq = kRate;
    format.format = AUDIO_S16LSB;
    format.channels = 1;
    format.samples = 512;
    m_microphone = SDL_OpenAudioDevice(nullptr, SDL_TRUE, &format, nullptr, 0);
    if (!m_microphone) {
        logWarning("cannot record: {}", SDL_GetError());
        return false;
    }
    // SDL opens devices paused, so nothing is queued before this call.
    SDL_PauseAudioDevice(m_microphone, SDL_FALSE);
    return true;
}

bool Audio::stopRecording() {
    if (!m_microphone) return false;
    // A short recording is padded with zeros, which are silence: 2048 bytes hold 1024 samples,
    // about 0.09 seconds.
    std::string samples(std::max<std::size_t>(SDL_GetQueuedAudioSize(m_microphone), kFewestBytes), '\0');
    SDL_DequeueAudio(m_microphone, samples.data(), Uint32(samples.size()));
    SDL_CloseAudioDevice(std::exchange(m_microphone, 0));
    if (writeFileAtomically(m_recordingPath, waveFile(samples))) return true;
    logWarning("cannot write {}", m_recordingPath);
    return false;
}

}  // namespace engine
