/*
 * Turns an effect recipe into a skeleton file. For each movement the recipe's text is split into a
 * timing and layers; a layer is painted once as a picture and then becomes one track per piece,
 * with a pose sampled for each frame. The SkeletonFile collects pictures, displays and movements
 * along the way, and its bytes are written at the end.
 */
#include "engine/base/Text.h"
#include "tools/pack/armature/Layer.h"
#include "tools/pack/art/Picture.h"

namespace rig {
namespace {

constexpr const char* kDefaultArmature = "ani";
constexpr float kLongestSeconds = 60;

// Layers that look alike share their picture.
std::string addPicture(SkeletonFile& file, const Layer& layer) {
    // A kind without a paint function yields an empty picture name.
    if (!layer.kind->paint) return {};
    const auto [r, g, b, a] = layer.color;
    // The name doubles as the key for sharing, so whatever changes the painted picture must appear
    // in it. Colours that agree to two decimals count as the same.
    const std::string name = fmt::format("{} {} {}x{} {:.2f},{:.2f},{:.2f},{:.2f}", layer.kind->name, layer.subject,
                                         layer.pictureSize().width, layer.pictureSize().height, r, g, b, a);
    if (!file.hasPicture(name)) {
        const art::Canvas canvas = layer.kind->paint(layer);
        // The crop leaves a margin of one pixel. Subtracting its origin from the canvas centre
        // keeps that centre as the pivot, however much is cut away.
        const engine::Rect painted = art::inset(canvas.paintedBounds(), -1);
        file.addPicture(name, {canvas.cropped(painted), canvas.center() - painted.origin});
    }
    return name;
}

// `key` is "movement" or "armature/movement", and its argument "1.2s [loop]; layer; layer ...".
void addMovement(SkeletonFile& file, const pack::Recipe& recipe, const std::string& key) {
    const std::size_t slash = key.find('/');
    const std::string armature = slash == std::string::npos ? kDefaultArmature : key.substr(0, slash);
    const auto fields = engine::split(recipe.text(key), ';');
    const std::string_view timing = fields.empty() ? std::string_view() : engine::trim(fields[0]);
    const float seconds = engine::toDouble(timing);
    // Without a slash, npos + 1 wraps to 0 and the whole key is the name. So "hit/play" gives
    // movement "play" in armature "hit", and "play" alone goes to the default armature.
    Movement movement{key.substr(slash + 1), timing.ends_with("s loop"), {}};
    if (fields.size() < 2 || seconds <= 0 || seconds > kLongestSeconds || !(movement.loops || timing.ends_with("s"))) {
        recipe.fail(key + " must read \"1.5s; layer; ...\" or \"1.5s loop; layer; ...\"");
    }

    // A movement that plays once ends on its last moment; a loop stops just short of its first.
    const int frames = std::max(2, int(std::lround(seconds * kFrameRate)));
    // With 10 frames, a single run divides by 9 and its last frame falls on the full time; a loop
    // divides by 10 and ends at 0.9 of it. The minimum of 2 frames keeps the divisor above zero.
    const float steps = movement.loops ? frames : frames - 1;
    const Color color = art::colorOf(recipe, "color", art::kGold);
    for (std::size_t field = 1; field < fields.size(); ++field) {
        const Layer layer = parseLayer(std::string(engine::trim(fields[field])), color, seconds);
        const std::string picture = addPicture(file, layer);
        for (int piece = 0; piece < layer.count; ++piece) {
            // Only the first piece may take the layer's bone name, since tracks need distinct
            // bones; the others are numbered by their position in the movement.
            const bool isNamed = piece == 0 && !layer.bone.empty();
            Track track{isNamed ? layer.bone : fmt::format("piece{}", movement.tracks.size()), {}};
            const int display = file.addDisplay(armature, track.bone, picture);
            for (int frame = 0; frame < frames; ++frame) {
                Pose& pose = track.frames.emplace_back(poseOf(layer, piece, seconds * (frame / steps), movement.loops));
                // A display that poseOf has already set to something other than 0 is kept.
                if (pose.display == 0) pose.display = display;
            }
            movement.tracks.push_back(std::move(track));
        }
    }
    file.addMovement(armature, std::move(movement));
}

void writeEffect(pack::Recipe& recipe) {
    SkeletonFile file(recipe.path());
    auto movements = recipe.list("movements");
    if (movements.empty()) movements = {"play"};
    for (const std::string& key : movements) addMovement(file, recipe, key);
    recipe.write(file.bytes());
}

const pack::Template kEffect{"effect", writeEffect};

}  // namespace
}  // namespace rig
