/*
 * Reads one line of a recipe into a Layer and works out where each of its pieces is at a given
 * time. parseLayer takes the defaults of the layer's kind, lets the options override them and
 * rejects what poseOf could not handle, such as a layer without duration. poseOf keeps no state:
 * it derives a piece's pose from the layer, the piece's number and the time, so frames can be
 * asked for in any order.
 */
#include "tools/pack/armature/Layer.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/base/Text.h"
#include "tools/pack/art/Noise.h"
#include "tools/pack/art/Palette.h"

namespace rig {
namespace {

constexpr float kEntrySeconds = 0.25f, kExitSeconds = 0.2f;
constexpr int kMostPieces = 200;

// Split at blanks, except between single quotes.
std::vector<std::string> wordsOf(const std::string& text) {
    // Starting with one empty word keeps back() valid and means that words[0] exists even for an
    // empty text. The quotes are dropped: text 'Well done' size=40 gives three words, the second
    // being Well done.
    std::vector<std::string> words(1);
    bool quoted = false;
    for (char c : text) {
        if (c == '\'') {
            quoted = !quoted;
        } else if (c != ' ' || quoted) {
            words.back() += c;
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    return words;
}

float numberOf(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The number must use up the whole text, so "12px" throws as well as "abc".
    if (error != std::errc() || end != text.end()) throw std::runtime_error(fmt::format("\"{}\" is no number", text));
    return number;
}

// "x,y", or one number for both.
Point pairOf(const std::string& text) {
    const std::size_t comma = text.find(',');
    // Without a comma find gives npos, and npos + 1 wraps round to 0. Both calls then read the
    // whole text, so "40" becomes (40, 40).
    return {numberOf(text.substr(0, comma)), numberOf(text.substr(comma + 1))};
}

// Recipes count upwards, as the game does.
Point pointOf(const std::string& text) { return {pairOf(text).x, -pairOf(text).y}; }

// The setter is a plain function pointer, so the lambdas in the table can't capture anything.
struct Option {
    const char* name;
    void (*set)(Layer&, const std::string&);
};

// The field is a template argument, which makes a separate plain function for each field, as
// Option::set requires.
template <float Layer::*kField>
void setNumber(Layer& layer, const std::string& value) {
    layer.*kField = numberOf(value);
}

using Text = const std::string&;
// rowNamed searches by name, so the order of rows is free. Count is held between 1 and kMostPieces
// because poseOf divides by it, and opacity is given in percent: 80 is stored as 0.8.
const Option kOptions[] = {
    {"move", [](Layer& layer, Text value) { layer.motion = &motionNamed(value); }},
    {"bone", [](Layer& layer, Text value) { layer.bone = value; }},
    {"color", [](Layer& layer, Text value) { layer.color = art::parseColor(value); }},
    {"size",
     [](Layer& layer, Text value) {
         layer.size = {pairOf(value).x, pairOf(value).y};
     }},
    {"count", [](Layer& layer, Text value) { layer.count = std::clamp(int(numberOf(value)), 1, kMostPieces); }},
    {"at", [](Layer& layer, Text value) { layer.at = pointOf(value); }},
    {"from", [](Layer& layer, Text value) { layer.from = pointOf(value); }},
    {"to", [](Layer& layer, Text value) { layer.to = pointOf(value); }},
    {"piece", setNumber<&Layer::piece>},
    {"start", setNumber<&Layer::start>},
    {"end", setNumber<&Layer::end>},
    {"turn", setNumber<&Layer::turn>},
    {"spin", setNumber<&Layer::spin>},
    {"scale", setNumber<&Layer::scale>},
    {"grow", setNumber<&Layer::grow>},
    {"squash", setNumber<&Layer::squash>},
    {"opacity", [](Layer& layer, Text value) { layer.opacity = numberOf(value) / 100; }},
};

}  // namespace

Layer parseLayer(const std::string& text, Color color, float seconds) {
    const auto words = wordsOf(text);
    Layer layer;
    // The kind comes first, as the defaults below depend on it.
    layer.kind = &layerKind(words[0]);
    layer.motion = &motionNamed(layer.kind->motion);
    layer.size = layer.kind->size;
    layer.count = layer.kind->count;
    // A kind made for a single picture has no piece width, yet count=5 turns it into a swarm,
    // which then needs one.
    layer.piece = layer.kind->piece > 0 ? layer.kind->piece : 40;
    layer.color = color;
    layer.end = seconds;

    for (std::size_t i = 1; i < words.size(); ++i) {
        // Options are recognised by their equals sign before the subject is considered, so the
        // subject may be left out: in "glow size=80" the second word is an option.
        const std::size_t equals = words[i].find('=');
        if (equals != std::string::npos) {
            rowNamed(kOptions, words[i].substr(0, equals), "option").set(layer, words[i].substr(equals + 1));
        } else if (words[i] == "stay") {
            layer.stays = true;
        } else if (i == 1) {
            layer.subject = words[i];
        } else {
            throw std::runtime_error(fmt::format("\"{}\" in \"{}\" is no option", words[i], text));
        }
    }
    // A kind that paints nothing is a bone for the game to fill, so its subject is the bone's name
    // and overrides a bone option.
    if (!layer.kind->paint) layer.bone = layer.subject;
    // A text drawn into a picture keeps its words in its bone's name, so that a look at the screen can read it.
    if (layer.kind->name == std::string_view("text") && layer.bone.empty()) layer.bone = "'" + layer.subject + "'";
    // poseOf divides by the length of the layer, which must therefore be above zero.
    if (layer.end <= layer.start) throw std::runtime_error(fmt::format("\"{}\" ends before it starts", text));
    return layer;
}

Pose poseOf(const Layer& layer, int piece, float seconds, bool loops) {
    using art::smoothStep;
    if (seconds < layer.start || (seconds > layer.end && !layer.stays)) return {.display = -1};
    // Time stops at the layer's end, so a layer that stays is held in its last pose.
    const float length = layer.end - layer.start, elapsed = std::min(seconds, layer.end) - layer.start;
    const float progress = elapsed / length;

    // The seed comes from the layer's own values, so a piece is thrown the same luck in each frame
    // while unlike layers differ. Because at.x is squared, layers at x and -x scatter alike.
    const auto seed = std::uint32_t(layer.size.width + layer.count * 7 + layer.at.x * layer.at.x + layer.start * 100);
    Moment moment{progress, elapsed, float(piece) / layer.count, art::scatter(piece, 1, seed),
                  art::scatter(piece, 2, seed)};
    if (const float stagger = layer.motion->stagger; stagger > 0) {
        const float delay = art::scatter(piece, 3, seed);
        // In a loop the pieces are only shifted in phase and wrap round, so the end meets the
        // start. In a one-shot they set off in turn and share the same lifetime: with a stagger of
        // 0.4 and a delay of 0.5, a piece lives from 0.2 to 0.8 of the layer's time and is hidden
        // outside it. The stagger must stay below 1.
        moment.t = loops ? std::fmod(progress + delay, 1.f) : (progress - delay * stagger) / (1 - stagger);
        if (moment.t < 0 || moment.t > 1) return {.display = -1};
    }
    // What is there from the start of a loop never makes an entrance.
    const bool isConstant = loops && layer.start == 0;
    // Puts the time far past the entry, for the slide below and for the motion's own function.
    if (isConstant) moment.seconds += 1000;

    const Shift shift = layer.motion->shift(moment, layer);
    Point at = layer.at;
    // The way left shrinks with the square: halfway through the entry, a quarter of the distance
    // remains.
    if (layer.from) at += (*layer.from - layer.at) * std::pow(1 - art::clamp01(moment.seconds / kEntrySeconds), 2.f);
    if (layer.to) at += (*layer.to - layer.at) * progress;
    const bool fadesOut = layer.motion->isSteady && !layer.stays && !isConstant;
    // The edges are swapped, so this falls from 1 to 0. A layer of 1 second fades over its last
    // 0.2, one of 0.3 seconds over its last 0.1.
    const float exit = fadesOut ? smoothStep(length, length - std::min(kExitSeconds, length / 3), elapsed) : 1;
    const float scale = layer.scale * shift.scale * art::lerp(1, layer.grow, progress);

    // The piece's own turn and scale come before the layer's turn and squash. A spinning ring thus
    // turns within its flattened plane, and a swarm is tilted as a whole.
    const AffineTransform own = placed(shift.offset, shift.turn + layer.spin * progress, {scale, scale});
    return {own.then(placed(at, layer.turn, {1, layer.squash})),
            art::kWhite.faded(layer.opacity * shift.opacity * exit)};
}

}  // namespace rig
