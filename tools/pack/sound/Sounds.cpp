/*
 * Renders two kinds of recipe to MP3: a short line of notes, and a looping piece made of chords,
 * drums and a melody. Both mix into one Track, mostly through playLine(), with times worked out
 * from the length of a step, and write the result once at the end. kTemplates ties the template
 * names to the functions.
 */
#include "engine/base/Text.h"
#include "tools/pack/sound/Track.h"

namespace synth {
namespace {

constexpr int kStepsToBar = 8;

// Plays "C5 E5:2 - C5+G5 hit": notes or bursts, one step long unless a number follows; "-" rests, "+" joins.
void playLine(Track& track, const Voice& voice, const std::string& line, float start, float step, float level) {
    for (const std::string& word : engine::split(line, ' ')) {
        // Bar lines and doubled blanks take no time.
        if (word.empty() || word == "|") continue;
        std::vector<std::string> parts = engine::split(word, ':');
        // "E5:2" lasts two steps; the factor is held between 0.1 and 64.
        float length = step * (parts.size() > 1 ? float(std::clamp(engine::toDouble(parts[1]), 0.1, 64.0)) : 1);
        for (const std::string& name : engine::split(parts[0], '+')) {
            // A lower-case first letter means a burst, which uses neither the voice nor the
            // length.
            if (std::islower(name[0])) {
                track.play(burstNamed(name), start, level);
            } else if (name != "-") {
                track.play(voice, noteNamed(name), start, length, level);
            }
        }
        // Moves on once for each word, so names joined by "+" start together.
        start += length;
    }
}

void sound(pack::Recipe& recipe) {
    Track track;
    playLine(track, voiceNamed(recipe.text("voice", "bell")), recipe.text("notes"), 0,
             std::clamp(recipe.number("step", 0.08f), 0.005f, 2.f), 1);
    recipe.write(track.mp3(recipe.integer("reverb", 25)));
}

// One bar of "Am" or "Bb": a pad, a bass and a broken chord.
void playChord(Track& track, std::string name, float start, float step, bool driving) {
    bool minor = name.ends_with('m');
    if (minor) name.pop_back();
    int root = noteNamed(name + "3");
    // Keeps roots at G3 or below: "Am" finds A3 above it and drops to the A an octave lower, while
    // "C" stays at C3.
    if (root > noteNamed("G3")) root -= 12;
    int third = root + (minor ? 3 : 4), fifth = root + 7;
    for (int note : {root + 12, third + 12, fifth})
        track.play(voiceNamed("pad"), note, start, step * kStepsToBar, 0.13f);

    // One note for each step, so its length must match kStepsToBar.
    const int broken[kStepsToBar] = {root, fifth, root + 12, third + 12, fifth + 12, third + 12, root + 12, fifth};
    for (int i = 0; i < kStepsToBar; ++i) {
        float at = start + float(i) * step;
        track.play(voiceNamed("harp"), broken[i], at, step * 2, i % 2 ? 0.17f : 0.23f);
        // With drums the bass plays short notes on every step; without, it plays at steps 0 and 4,
        // each held for 3.6 steps.
        if (driving || i % 4 == 0) track.play(voiceNamed("bass"), root - 12, at, step * (driving ? 0.7f : 3.6f), 0.3f);
    }
}

// A loop that goes twice through its chords, one to a bar; a second voice takes the melody over. Steps are quavers.
void music(pack::Recipe& recipe) {
    std::vector<std::string> chords = engine::split(recipe.text("chords"), ' ');
    if (chords.empty()) recipe.fail("chords= is empty");
    // A quaver is half a beat: tempo 120 gives steps of 0.25 seconds and bars of 2, so four chords
    // make a round of 8 and a track of 16.
    float step = 30 / std::clamp(recipe.number("tempo"), 40.f, 240.f), bar = step * kStepsToBar;
    float round = bar * float(chords.size());
    std::string drums = recipe.text("drums", "");
    const Voice& lead = voiceNamed(recipe.text("voice", "flute"));

    Track track(2 * round);
    for (std::size_t index = 0; index < 2 * chords.size(); ++index) {
        playChord(track, chords[index % chords.size()], bar * float(index), step, !drums.empty());
        // The drum line starts afresh in each bar; an empty one plays nothing.
        playLine(track, lead, drums, bar * float(index), step, 0.6f);
    }
    playLine(track, lead, recipe.text("melody"), 0, step, 0.36f);
    playLine(track, voiceNamed(recipe.text("second", "bell")), recipe.text("melody"), round, step, 0.4f);
    // More reverb when there are no drums.
    recipe.write(track.mp3(drums.empty() ? 60 : 35));
}

const pack::Template kTemplates[] = {{"sound", sound}, {"music", music}};

}  // namespace
}  // namespace synth
