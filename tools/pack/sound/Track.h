#pragma once

#include <string>
#include <vector>

#include "tools/pack/Recipe.h"

namespace synth {

// How an instrument sounds.
struct Voice;
// These two throw on a name that they do not know. A note is written like "C4", "F#5" or "Bb3", and comes back as its
// number of semitones, middle C being 60.
const Voice& voiceNamed(const std::string& name);
int noteNamed(const std::string& name);

// A burst of filtered noise over a tone, both gliding from one frequency to another: a drum, a blow, a gust.
struct Burst {
    float seconds, attack;
    float noiseFrom, noiseTo, noiseLevel;
    float toneFrom, toneTo, toneLevel;
};
const Burst& burstNamed(const std::string& name);

// One channel of sound being mixed. Times are seconds.
class Track {
public:
    // With a loop length, whatever rings past it wraps round to the start; without, the track grows.
    explicit Track(float loopLength = 0);

    void play(const Voice& voice, int note, float start, float length, float level);
    void play(const Burst& burst, float start, float level);

    // Adds `reverb` percent of room, levels it and encodes it, all through sox.
    std::string mp3(int reverb) const;

private:
    void add(std::size_t index, float sample);

    bool m_loops;
    std::vector<float> m_samples;
};

}  // namespace synth
