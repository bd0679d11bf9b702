/*
 * Poses a drawn figure and outputs it either as a still picture or as an armature file with all
 * its moves. Puppet draws the sketches once; after that, limbs and parts only turn a Stance into
 * transforms and tints for them. drawFighter paints the limbs of the default stance onto one
 * canvas. fighterFile stores each sketch as a display and then records the poses of each move
 * frame by frame, relying on parts to return the same bones in the same order each time.
 */
#include "tools/pack/armature/Fighter.h"

#include <span>

#include "tools/pack/Recipe.h"
#include "tools/pack/armature/Moves.h"

namespace rig {
namespace {

using namespace art;

constexpr const char* kArmature = "unit";

// One bone in one frame; `sketches` are its displays.
struct Part {
    const char* bone;
    // Points into the Puppet that made the part, so a Part must not outlive it.
    std::span<const Sketch> sketches;
    Pose pose;
};

Sketch strikeSketch(const Look& look) {
    Sketch sketch;
    // Three layers from the outside in: a soft glow, a bright shape and a white core 3 units
    // smaller.
    auto shining = [&](const Shape& shape) {
        sketch.soft(shape.grown(2), 7, look.glow.faded(0.8f))
            .flat(shape, look.glow.lighter(0.5f))
            .flat(shape.grown(-3), kWhite);
    };
    switch (styleOf(look)) {
    // The crescent is what a circle keeps after a larger one, shifted left, is taken away: the
    // right edges lie at x 26 and 6, so it is about 20 thick in the middle. The box drops the left
    // half.
    case Style::kSwing: shining((circle({-70, 0}, 96) - circle({-94, -6}, 100)) & box({-70, -100, 100, 180})); break;
    case Style::kThrust: shining(polygon({{-70, 0}, {22, -9}, {56, 0}, {22, 9}})); break;
    case Style::kCast: shining(capsule({-44, 0}, {10, 0}, 1, 15)); break;
    case Style::kShoot: shining(line({-50, 0}, {20, 0}, 3.5f) | polygon({{16, -8}, {36, 0}, {16, 8}})); break;
    case Style::kPounce:
        // Three claw marks, 20 apart and about 8 thick in the middle, made the same way as the
        // swing's crescent.
        for (float x : {-20.f, 0.f, 20.f})
            shining((circle({x - 44, 0}, 52) - circle({x - 56, 0}, 56)) & box({x - 20, -50, 40, 100}));
    }
    return sketch;
}

// A figure on its skeleton.
class Puppet {
public:
    explicit Puppet(const Look& look) : m_style(styleOf(look)), m_strike(strikeSketch(look)) {
        if (look.isBeast()) {
            drawBeast(look, m_figure);
        } else {
            drawBody(look, m_figure);
            drawHead(look, m_figure);
        }
        drawHat(look, m_figure);
        m_weaponTilt = look.weapon == Weapon::kBook ? 8 : (look.weapon == Weapon::kBow ? 15 : 24);

        // Must follow the drawing of the figure, which sets the width: 84 for a four-legged beast,
        // 68 for a slime, 52 by default.
        m_shadow.soft(ellipse({}, m_figure.joints.shadowWidth, 11), 5, kBlack.faded(0.35f));
        m_aura.soft(ellipse({0, -90}, 58, 78), 36, look.glow.faded(0.5f));
        const Shape ring = ellipse({}, 76, 18).outline(3.5f);
        m_aura.soft(ring.grown(2), 6, look.glow).flat(ring, look.glow.lighter(0.7f));
        m_star.solid(star({}, 5, 10, 5), rgb(0xffdf4f));
    }

    // The figure itself, back to front.
    std::vector<Part> limbs(const Stance& s) const {
        const Figure& f = m_figure;
        const Joints& j = f.joints;
        // A transform maps from a part's own coordinates outwards: `then(body)` adds the lean at
        // the hips, and the body already includes the root's position and topple.
        const AffineTransform body = bodyTransform(s), head = headTransform(s), root = rootTransform(s);
        const AffineTransform farArm = placed(j.farShoulder, -j.farArm - s.farArm * j.agility).then(body);
        // Still measured from the hips, as the weapon's own transform adds the body. With the arm
        // at 60 degrees and 35 long, the hand is about 30 in front of the shoulder and 17.5 below
        // it.
        const Point hand = placed(j.farShoulder, -j.farArm - s.farArm).apply(Point(0, j.armLength));
        // Legs hang from the root and not from the body, so leaning does not drag the feet along.
        // For hips at 46, a crouch of 6 scales the leg to about 0.87; the limit of 0.8 is reached
        // at 9.2.
        auto leg = [&](Point joint, float angle) {
            // A crouch shortens the leg, so that the foot stays on the ground.
            const float length = -j.hips.y - joint.y;
            return placed(j.hips + joint + Point(0, s.crouch), -angle, {1, std::max(1 - s.crouch / length, 0.8f)})
                .then(root);
        };
        // The pictures are multiplied by white at rest; flush pulls the tint towards red, then
        // pallor pulls the result towards grey.
        const Color tint = kWhite.mixed(rgb(0xff9f94), s.flush).mixed(rgb(0xa5a4ba), s.pallor);
        auto part = [&](const char* bone, const Sketch& sketch, const AffineTransform& transform) {
            return Part{bone, {&sketch, 1}, {transform, tint}};
        };
        return {part("back", f.back, placed(j.back, s.flutter).then(body)),
                part("back_hair", f.backHair, placed({}, s.flutter * 0.3f).then(head)),
                part("far_arm", f.farArm, farArm),
                part("far_leg", f.farLeg, leg(j.farLeg, s.farLeg)),
                part("near_leg", f.nearLeg, leg(j.nearLeg, s.nearLeg)),
                part("body", f.body, body),
                part("near_arm", f.nearArm, placed(j.nearShoulder, -j.nearArm - s.nearArm * j.agility).then(body)),
                part("weapon", f.weapon, placed(hand, m_weaponTilt + s.weapon).then(body)),
                part("head", f.head, head),
                {"face", f.faces, {head, tint, int(s.face)}},
                part("hat", f.hat, head)};
    }

    // With shadow and lights; `cycle` is how far the movement has come, from 0 to 1.
    std::vector<Part> parts(const Stance& s, float cycle) const {
        auto light = [](const char* bone, const Sketch& sketch, const AffineTransform& transform, float opacity) {
            return Part{bone, {&sketch, 1}, {transform, kWhite.faded(opacity)}};
        };
        // `lying` goes from 0 upright to 1 at 90 degrees, where the shadow is one unit of scale
        // wider and shifted 85 to the left. Height is negative y, so at y -40 the shadow shrinks
        // to 0.75, yet it stays on the ground.
        const float lying = std::abs(s.topple) / 90, shadow = 1 + s.y / 160, aura = 0.7f + 0.3f * s.aura;
        std::vector<Part> all{light("shadow", m_shadow, placed({s.x - 85 * lying, -1}, 0, {shadow + lying, shadow}), 1),
                              light("aura", m_aura, placed({s.x, 0}, 0, {aura, aura}), s.aura)};
        for (const Part& limb : limbs(s)) all.push_back(limb);

        // Shots and spells travel 150 units as `strike` goes from 0 to 1; the other styles move
        // only 26.
        const float flight = m_style == Style::kShoot || m_style == Style::kCast ? 150 : 26;
        const Point strike(s.x + 92 + flight * s.strike, m_style == Style::kSwing ? -100 : -74);
        const float turn = m_style == Style::kSwing ? lerp(-35, 25, s.strike) : 0;
        // Fades in until 0.3 and, through the reversed limits, out from 0.5 to 1, so the strike is
        // invisible at both ends and can stay in the list at all times.
        all.push_back(light("strike", m_strike, placed(strike, turn),
                            smoothStep(0, 0.3f, s.strike) * smoothStep(1, 0.5f, s.strike)));

        for (const auto& [bone, start] : {std::pair{"star1", 0.f}, {"star2", 120.f}, {"star3", 240.f}}) {
            // One full turn per cycle, with the stars 120 degrees apart, so that a looping
            // movement closes without a jump.
            const Point around = polar({}, start + 360 * cycle, 1);
            // The ring is flattened to 44 by 10 and added after the head's transform, so it
            // follows the head but stays level. Stars in front have the larger y and are drawn up
            // to 1.25 times as big, those behind down to 0.75.
            const Point at = headTransform(s).apply(Point(0, -66)) + Point(around.x * 44, around.y * 10);
            const float size = 1 + 0.25f * around.y;
            all.push_back(light(bone, m_star, placed(at, 360 * cycle, {size, size}), s.stars));
        }
        return all;
    }

    // Works from the inside out: the head's centre is offset from the neck, turned about the neck
    // by the nod, then carried along by the body.
    AffineTransform headTransform(const Stance& s) const {
        const Joints& j = m_figure.joints;
        return placed(j.head - j.neck).then(placed(j.neck, s.nod)).then(bodyTransform(s));
    }

private:
    // Topples about the ground point. A stretch of 0.1 makes the figure 1.1 times as tall and 0.92
    // times as wide.
    static AffineTransform rootTransform(const Stance& s) {
        return placed({s.x, s.y}, s.topple, {1 - s.stretch * 0.8f, 1 + s.stretch});
    }
    AffineTransform bodyTransform(const Stance& s) const {
        const Joints& j = m_figure.joints;
        return placed(j.hips + Point(0, s.crouch), s.lean * j.agility).then(rootTransform(s));
    }

    Style m_style;
    Figure m_figure;
    Sketch m_strike, m_shadow, m_aura, m_star;
    float m_weaponTilt = 0;
};

// Pictures are painted at their final size, so only distances grow with the scale.
AffineTransform atScale(AffineTransform transform, float scale) {
    transform.tx *= scale;
    transform.ty *= scale;
    return transform;
}

const pack::Template kFighter{"fighter", [](pack::Recipe& recipe) {
                                  recipe.write(fighterFile(readLook(recipe), recipe.path(), recipe.number("scale", 1)));
                              }};

}  // namespace

Picture drawFighter(const Look& look, float scale) {
    const Puppet puppet(look);
    const Point feet = Point(150, 275) * scale;
    Canvas canvas(int(320 * scale), int(290 * scale));
    for (const Part& part : puppet.limbs({})) {
        // For the face, the first sketch is the calm one.
        if (part.sketches[0].empty()) continue;
        // The picture is first moved so that its pivot lies on the origin, then posed, then moved
        // to the feet; posing it earlier would turn it about its corner.
        const Picture picture = part.sketches[0].paint(scale);
        canvas.draw(picture.canvas,
                    placed(-picture.pivot).then(atScale(part.pose.transform, scale)).then(placed(feet)));
    }
    const Rect painted = canvas.paintedBounds();
    // The head's centre is computed at scale 1, so it is scaled and shifted to the feet like the
    // limbs, then corrected for the crop.
    return {canvas.cropped(painted), puppet.headTransform({}).apply(Point()) * scale + feet - painted.origin};
}

std::string fighterFile(const Look& look, const std::string& path, float scale) {
    const Puppet puppet(look);
    SkeletonFile file(path);
    // The default stance serves only to list the bones and their sketches; its poses are not used.
    for (const Part& part : puppet.parts({}, 0)) {
        for (const Sketch& sketch : part.sketches) {
            if (sketch.empty()) continue;
            // The sketch's index within its part makes the name unique, such as "face3". Displays
            // are added in that same order, which is how the face number in a pose picks its
            // picture.
            const std::string name = part.bone + std::to_string(&sketch - part.sketches.data());
            file.addPicture(name, sketch.paint(scale));
            file.addDisplay(kArmature, part.bone, name);
        }
    }

    for (const Move& move : fighterMoves(look)) {
        Movement movement{move.name, move.loops, {}};
        for (std::size_t frame = 0; frame < move.stances.size(); ++frame) {
            std::size_t track = 0;
            // The cycle stops short of 1: with 8 stances it runs from 0 to 0.875.
            for (Part part : puppet.parts(move.stances[frame], float(frame) / move.stances.size())) {
                if (part.sketches[0].empty()) continue;
                // Tracks are created in the first frame and found by position afterwards. That
                // works because empty parts are skipped alike in each frame, without advancing
                // `track`.
                if (frame == 0) movement.tracks.push_back({part.bone, {}});
                part.pose.transform = atScale(part.pose.transform, scale);
                movement.tracks[track++].frames.push_back(part.pose);
            }
        }
        file.addMovement(kArmature, std::move(movement));
    }
    return file.bytes();
}

}  // namespace rig
