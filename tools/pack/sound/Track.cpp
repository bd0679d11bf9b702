/*
 * Synthesises sounds as one channel of float samples and has sox encode them as MP3. Names are
 * first looked up as a voice, a burst or a note number; the two play methods then compute samples
 * at 32000 a second and pass them to add, which sums them into the shared buffer, so sounds may
 * overlap and be played in any order. mp3 comes last and levels a copy, which leaves the mix
 * itself unchanged.
 */
#include "tools/pack/sound/Track.h"

#include <complex>
#include <random>

#include "engine/base/Files.h"

namespace synth {

// A note as a sum of sines. A partial's ratio multiplies the note's pitch, and its level scales
// the note's. Attack and release are in seconds and must be above zero, since play divides by
// both.
struct Voice {
    struct Partial {
        float ratio, level, fading;  // fading is per second
    };

    float attack, release;
    std::vector<Partial> partials;
};

namespace {

constexpr int kRate = 32000;
constexpr float kTurn = 2 * engine::kPi;

std::size_t samplesIn(float seconds) { return std::size_t(seconds * kRate); }

// The result refers into the table, so the table must outlive it; both callers below keep theirs
// static.
template <class Row>
const Row& lookUp(const std::map<std::string, Row>& table, const std::string& name, const char* kind) {
    auto found = table.find(name);
    if (found == table.end()) throw std::runtime_error(fmt::format("there is no {} \"{}\"", kind, name));
    return found->second;
}

}  // namespace

const Voice& voiceNamed(const std::string& name) {
    static const std::map<std::string, Voice> kVoices{
        {"bell", {0.002f, 0.7f, {{1, 1, 3}, {2, 0.3f, 5}, {3.01f, 0.12f, 8}, {5.4f, 0.07f, 16}}}},
        {"harp", {0.004f, 0.6f, {{1, 1, 2.6f}, {2, 0.42f, 4}, {3, 0.2f, 6}, {4, 0.08f, 9}}}},
        {"wood", {0.001f, 0.04f, {{1, 1, 38}, {3.9f, 0.3f, 90}}}},
        {"flute", {0.05f, 0.18f, {{1, 0.8f, 0.25f}, {1.003f, 0.2f, 0.25f}, {2, 0.18f, 0.5f}, {3, 0.06f, 0.8f}}}},
        {"horn",
         {0.035f, 0.14f, {{1, 0.7f, 0.5f}, {2, 0.5f, 0.7f}, {3.004f, 0.3f, 1}, {4, 0.16f, 1.5f}, {5, 0.08f, 2}}}},
        {"pad", {0.45f, 0.7f, {{0.998f, 0.5f, 0}, {1.002f, 0.4f, 0}, {2.003f, 0.2f, 0}, {2.995f, 0.08f, 0}}}},
        {"bass", {0.008f, 0.1f, {{1, 1, 1.2f}, {2, 0.45f, 2.2f}, {3, 0.16f, 4}}}},
    };
    return lookUp(kVoices, name, "voice");
}

const Burst& burstNamed(const std::string& name) {
    static const std::map<std::string, Burst> kBursts{
        {"hit", {0.2f, 0.002f, 2600, 400, 1, 190, 55, 0.9f}},
        {"slash", {0.22f, 0.03f, 5200, 1100, 1.2f, 0, 0, 0}},
        {"gust", {0.55f, 0.22f, 350, 2400, 1.2f, 0, 0, 0}},
        {"boom", {0.9f, 0.004f, 900, 70, 1.6f, 95, 32, 1}},
        {"step", {0.11f, 0.006f, 900, 260, 1, 110, 70, 0.4f}},
        {"drum", {0.32f, 0.002f, 500, 120, 0.4f, 130, 48, 1}},
        {"snare", {0.16f, 0.001f, 3200, 1500, 0.7f, 210, 150, 0.3f}},
        {"shaker", {0.07f, 0.01f, 5000, 5000, 0.2f, 0, 0, 0}},
    };
    return lookUp(kBursts, name, "burst");
}

int noteNamed(const std::string& name) {
    // A letter's position is its semitone within the octave: C is 0, E 4, F 5 and B 11. The spaces
    // hold the places of the sharps and flats.
    constexpr std::string_view kOctave = "C D EF G A B";
    bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    // The length is tested first, so an empty name throws before back() is called on it.
    if (name.size() != 2u + altered || kOctave.find(name[0]) == kOctave.npos || !std::isdigit(name.back())) {
        throw std::runtime_error(fmt::format("\"{}\" is no note", name));
    }
    // "F#5" gives 12 * 6 + 5 + 1 = 78, and "Bb3" gives 12 * 4 + 11 - 1 = 58.
    return 12 * (name.back() - '0' + 1) + int(kOctave.find(name[0])) + (!altered ? 0 : name[1] == '#' ? 1 : -1);
}

Track::Track(float loopLength) : m_loops(loopLength > 0), m_samples(samplesIn(loopLength)) {}

// Mixes by adding. A loop of 2 seconds holds 64000 samples, so index 64010 lands on 10, and a tail
// longer than the whole loop keeps going round. Without a loop, the gap up to the new index is
// filled with silence.
void Track::add(std::size_t index, float sample) {
    if (index >= m_samples.size()) {
        if (m_loops) {
            index %= m_samples.size();
        } else {
            m_samples.resize(index + 1);
        }
    }
    m_samples[index] += sample;
}

void Track::play(const Voice& voice, int note, float start, float length, float level) {
    // Note 69 is 440 Hz and 12 notes double the pitch, so note 60 comes to about 261.6 Hz.
    double pitch = 440 * std::exp2((note - 69) / 12.0);
    std::size_t first = samplesIn(start), count = samplesIn(length + voice.release);
    for (const Voice::Partial& partial : voice.partials) {
        // Above half the sample rate a partial would fold back as a false lower tone. The bell's
        // 5.4 partial at note 108 would be about 22600 Hz, so it is left out.
        if (pitch * partial.ratio > kRate / 2) continue;
        // A shrinking, turning vector is a fading sine.
        std::complex<double> wave = level * partial.level;
        // The shrinking adds up to exp(-fading) per second: a fading of 3 leaves about 5% after
        // one second, and 0 holds the level.
        auto turn = std::polar(std::exp(-double(partial.fading) / kRate), kTurn * pitch * partial.ratio / kRate);
        for (std::size_t i = 0; i < count; ++i, wave *= turn) {
            // fall stays above 1 until the release begins, when `length` has passed, then drops to
            // 0. Squared, it is down to a quarter halfway through the release.
            float rise = float(i) / (voice.attack * kRate), fall = float(count - i) / (voice.release * kRate);
            add(first + i, float(wave.imag()) * std::min({rise, fall * fall, 1.f}));
        }
    }
}

void Track::play(const Burst& burst, float start, float level) {
    std::size_t first = samplesIn(start), count = samplesIn(burst.seconds);
    // Seeded by the start sample, so a burst at the same time gets the same noise on every run,
    // while other start times get other noise.
    std::minstd_rand hiss(first + 1);
    float low = 0, band = 0, phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        float left = 1 - float(i) / float(count), noise = float(hiss() % 2001) / 1000 - 1;
        // A band-pass filter whose centre glides.
        float centre = kTurn * std::lerp(burst.noiseTo, burst.noiseFrom, left * left) / kRate;
        // low must be updated before band, which uses the new value. In this form the filter is
        // stable while centre stays below about 1.4, roughly 7200 Hz; the table's highest, 5200
        // Hz, gives about 1.02.
        low += centre * band;
        band += centre * (noise - low - 0.7f * band);
        // The phase is summed step by step because the pitch changes; computing it from the time
        // alone would bend the glide.
        phase += kTurn * std::lerp(burst.toneTo, burst.toneFrom, left * left * left) / kRate;
        float loudness = std::min(float(i) / (burst.attack * kRate), 1.f) * left * left;
        add(first + i, level * loudness * (band * burst.noiseLevel + std::sin(phase) * burst.toneLevel));
    }
}

std::string Track::mp3(int reverb) const {
    // Leaves room for what the reverb adds. The closing gain sets the final level, so the levels
    // given to play count only relative to each other.
    constexpr float kHeadroom = 0.4f;
    if (m_samples.empty()) throw std::runtime_error("there is nothing to hear");
    // Starts above zero so that a silent track is not divided by zero.
    float peak = 1e-6f;
    for (float sample : m_samples) peak = std::max(peak, std::abs(sample));
    std::vector<float> samples = m_samples;
    for (float& sample : samples) sample *= kHeadroom / peak;

    // A loop is played twice and its second round kept, so that its start carries the echo of its end.
    std::string effects = m_loops ? fmt::format("repeat 1 reverb {} trim {}s", reverb, samples.size())
                                  : fmt::format("pad 0 {} reverb {}", reverb / 100.0, reverb);
    engine::TemporaryFolder folder;
    std::string input = folder.path() + "in.f32", output = folder.path() + "out.mp3";
    // The shell expands the quoted variables without parsing the paths again. They belong to the
    // whole process, so calls to mp3 must not overlap.
    setenv("TARV_SOX_IN", input.c_str(), 1);
    setenv("TARV_SOX_OUT", output.c_str(), 1);
    std::string command =
        fmt::format(R"(sox -R -V1 -r {} -c 1 "$TARV_SOX_IN" -C 64.7 "$TARV_SOX_OUT" {} gain -n -3)", kRate, effects);
    bool made =
        engine::writeFileAtomically(input, {reinterpret_cast<const char*>(samples.data()), samples.size() * 4}) &&
        std::system(command.c_str()) == 0;
    std::optional<std::string> file = engine::readFile(output);
    if (!made || !file) throw std::runtime_error("sox could not encode the sound");
    return *file;
}

}  // namespace synth
