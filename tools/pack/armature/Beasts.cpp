/*
 * Draws a slime or a four-legged fighter straight into a Figure: drawBeast sets the joints first,
 * then fills the sketches that hang from them. A slime is a single blob kept in the head sketch,
 * while the other kinds get a trunk, four paws and a skull, with the front paws stored as the
 * arms. Shapes added later cover earlier ones, so the order of the calls decides what hides what.
 * Each face gets its own sketch, which is laid over the head. In all coordinates y grows
 * downwards.
 */
#include "tools/pack/armature/Figure.h"

namespace rig {
namespace {

using namespace art;

// Shifts the eyes left and up, which leaves room for the muzzle centred at y 21. The slime does
// without it and takes the default offset.
constexpr Point kEyeOffset{-3, -14};

Color belly(const Look& look) { return look.skin.mixed(rgb(0xfff0cf), 0.62f); }

// Hips and neck both lie on the ground, so a nod swings the whole slime about that point. The
// head's centre is 52 up and the outline's lowest points are 53 below it, which sets the jelly on
// the ground. Body and limb sketches stay empty.
void drawSlime(const Look& look, Figure& figure) {
    figure.joints = {.hips{0, 0}, .neck{0, 0}, .head{-4, -52}, .agility = 0.3f, .shadowWidth = 68};
    const Shape jelly = blob({{4, -48}, {48, -34}, {76, 30}, {58, 53}, {-50, 53}, {-70, 30}, {-42, -34}})
                            .blended(curve({4, -36}, {4, -58}, {-12, -66}, 14, 3), 12);
    figure.head.solid(jelly, look.skin).flat(ellipse({4, 43}, 42, 6), look.skin.lighter(0.3f));
    figure.head.flat(ellipse({30, -20}, 11, 6).rotated(40, {30, -20}) | circle({45, -3}, 3), kWhite.faded(0.8f));
    figure.head.flat(circle({-38, 22}, 5) | circle({-44, 8}, 3), look.skin.lighter(0.35f));
    for (int face = 0; face < kFaceCount; ++face) {
        drawEyes(look, Face(face), figure.faces[face]);
        drawMouth(look, Face(face), figure.faces[face]);
    }
}

// Serves for hind and front legs alike. The foot's ellipse reaches down to y 50, but the box cuts
// it at 45 for a flat sole. The joint lies 58 - 13 = 45 above the ground, so the sole just touches
// it; changing one of these numbers alone lifts or sinks the paw.
void drawPaw(const Look& look, Sketch& leg, float thigh, bool isFar) {
    const Color coat = isFar ? shaded(look.skin) : look.skin;
    const float ankle = look.kind == Kind::kBear ? 13 : 9;
    const Shape foot = ellipse({4, 40}, ankle + 5, 10) & box({-30, 20, 60, 25});
    leg.solid(capsule({0, -2}, {0, 34}, thigh, ankle).blended(foot, 4), coat);
    if (look.kind == Kind::kBoar) {
        // The hoof is the lowest 8 units of the foot, from 37 to the sole at 45, and takes the
        // place of the claws.
        leg.flat(foot & box({-30, 37, 60, 10}), kInk.lighter(0.15f));
        return;
    }
    // The claws follow the ankle's width: they start at x 6, 12 and 18 for a bear, at 2, 8 and 14
    // for the thinner legs.
    for (float x : {ankle - 7, ankle - 1, ankle + 5}) leg.flat(capsule({x, 39}, {x + 3, 44}, 2.2f, 0.8f), kIvory);
}

void drawTrunk(const Look& look, Figure& figure) {
    Sketch& body = figure.body;
    const float girth = look.kind == Kind::kWolf || look.kind == Kind::kDrake ? 30 : 40;
    const Shape trunk = capsule({-30, 0}, {22, -5}, girth - 3, girth + 2);
    if (look.kind == Kind::kDrake) {
        body.solid(polygon({{-104, -32}, {-112, -60}, {-86, -46}}).grown(2), look.trim);
        body.solid(curve({-40, 4}, {-92, 14}, {-98, -36}, 19, 3), look.skin);
    }
    if (look.kind != Kind::kBear) {
        const Color ridge = look.kind == Kind::kDrake ? look.trim : look.skin.darker(0.35f);
        // The bases lie inside the trunk, which is painted afterwards and hides them. The spikes
        // grow taller towards the front: with a girth of 30 the tips are at y -40.2, -42 and
        // -43.8.
        for (float x : {-38.f, -20.f, -2.f})
            body.solid(capsule({x, 8 - girth}, {x - 12, -14 - girth - x * 0.1f}, 11, 1), ridge);
    }
    body.solid(trunk, look.skin).flat(trunk & ellipse({14, girth}, 52, 17), belly(look));

    switch (look.kind) {
    case Kind::kWolf:
        figure.back.solid(bushyTail(), look.skin).flat(bushyTail() & circle({-66, -52}, 26), belly(look));
        break;
    case Kind::kDrake:
        // Overrides the joint that drawBeast has set, so the joints must be filled in before this
        // function runs; otherwise the wing would hang at the rump.
        figure.joints.back = {4, -44};
        drawLeatherWing(figure.back, look.cape, [](const Shape& part) {
            return part.rotated(28, {}).scaled(0.9f).moved({-14, 0});
        });
        break;
    default: figure.back.solid(circle({-16, -4}, 10), look.skin);
    }
}

// Runs before the skull is painted, so that the skull covers the roots. An ear leans away from the
// middle because its x offset is 0.4 of the root's: a wolf's right ear runs from (26, -32) to
// about (37, -72).
void drawEars(const Look& look, Sketch& head) {
    for (const Point root : {Point(26, -32), Point(-26, -30)}) {
        const Point outwards(root.x * 0.4f, -36);
        if (look.kind == Kind::kDrake) {
            head.solid(curve(root, root + Point(-4, -28), root + Point(-28, -40), 9, 1), kIvory);
            continue;
        }
        const Shape ear = look.kind == Kind::kBear
                              ? circle(root + outwards * 0.3f, 15)
                              : capsule(root, root + outwards * (look.kind == Kind::kWolf ? 1.1f : 0.75f), 16, 2);
        head.solid(ear, look.skin).flat(ear.grown(-6), rgb(0xe9a7a0));
    }
}

void drawMuzzle(const Look& look, Sketch& head) {
    if (look.kind == Kind::kBoar) {
        // One tusk goes under the snout and the other, added last, over it.
        head.solid(curve({48, 30}, {66, 28}, {66, 4}, 5, 1), kIvory).solid(ellipse({30, 21}, 21, 15), rgb(0xe9a08f));
        head.flat(ellipse({24, 21}, 3, 5) | ellipse({38, 21}, 3, 5), kInk)
            .solid(curve({8, 34}, {-10, 32}, {-10, 12}, 6, 1), kIvory);
        return;
    }
    const float length = look.kind == Kind::kBear ? 30 : 46;
    head.solid(capsule({14, 21}, {length, 21}, 15, 12.5f),
               look.kind == Kind::kDrake ? look.skin.lighter(0.15f) : belly(look));
    if (look.kind == Kind::kDrake) {
        head.flat(ellipse({40, 15}, 2.2f, 3) | ellipse({51, 15}, 2, 2.8f), kInk);
    } else {
        head.flat(ellipse({length + 4, 14}, 8.5f, 6.5f), kInk)
            .flat(ellipse({length + 6, 12}, 3, 1.6f), kWhite.faded(0.7f));
    }
}

// Adds the mouth to one face; a boar has only its snout and tusks. The open maw is an ellipse cut
// off above y 26, and for a front of 52 it spans x 7 to 53. The fangs come last and show whether
// the mouth is open or closed.
void drawJaws(const Look& look, Face face, Sketch& sketch) {
    if (look.kind == Kind::kBoar) return;
    const float front = look.kind == Kind::kBear ? 38 : 52;
    if (face == Face::kFierce || face == Face::kHurt) {
        const Shape maw = ellipse({front / 2 + 4, 27}, front / 2 - 3, 17) & box({0, 26, 70, 30});
        sketch.solid(maw, rgb(0x8e2a3e)).flat(maw & circle({front / 2 + 4, 48}, 12), rgb(0xf2808a));
    } else {
        sketch.stroke({7, 24}, {front / 2, 31}, {front, 26}, 2.2f);
    }
    for (float x : {15.f, front - 9}) sketch.flat(polygon({{x - 3.5f, 27.5f}, {x + 3.5f, 27.5f}, {x, 36}}), kWhite);
}

}  // namespace

void drawBeast(const Look& look, Figure& figure) {
    if (look.kind == Kind::kSlime) return drawSlime(look, figure);

    // With arm angles of 0 the front paws hang straight, and all four limb joints share y 13 so
    // that one paw shape fits them all. The low agility damps the lean and the swing of the front
    // paws to about a third.
    figure.joints = {.hips{-14, -58},
                     .neck{30, -20},
                     .head{46, -44},
                     .back{-48, -10},
                     .farShoulder{42, 13},
                     .nearShoulder{18, 13},
                     .farLeg{-14, 13},
                     .nearLeg{-38, 13},
                     .farArm = 0,
                     .nearArm = 0,
                     .agility = 0.35f,
                     .shadowWidth = 84};
    drawTrunk(look, figure);
    drawPaw(look, figure.farLeg, 16, true);
    drawPaw(look, figure.nearLeg, 18, false);
    drawPaw(look, figure.farArm, 13, true);
    drawPaw(look, figure.nearArm, 15, false);

    Shape skull = ellipse({0, 0}, 48, 41);
    // A bear keeps the plain oval; the others get two tufts that taper towards the back.
    if (look.kind != Kind::kBear)
        skull = skull | capsule({-32, 6}, {-62, 12}, 14, 1) | capsule({-26, 22}, {-52, 36}, 13, 1);
    drawEars(look, figure.head);
    figure.head.solid(skull, look.skin).flat(flame({6, -18}, 11, 18), look.glow);
    drawMuzzle(look, figure.head);
    for (int face = 0; face < kFaceCount; ++face) {
        drawEyes(look, Face(face), figure.faces[face], kEyeOffset);
        drawJaws(look, Face(face), figure.faces[face]);
    }
}

}  // namespace rig
