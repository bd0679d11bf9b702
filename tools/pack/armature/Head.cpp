/*
 * Builds a character's head from shapes around an origin near its middle, with y running down and
 * the face turned to the right. drawHead picks a skull, a stone block, a dark oval or a flesh head
 * by kind, then draws the eyes and mouth of each face into that face's own sketch, so the head
 * beneath is drawn only once. Within a sketch later shapes cover earlier ones, so the order of
 * calls decides what lies in front.
 */
#include "tools/pack/armature/Figure.h"

namespace rig {
namespace {

using namespace art;

constexpr Color kMouth = rgb(0x7a2438), kTongue = rgb(0xf2808a);

struct Eye {
    Point at;
    // Half the eye's breadth, since it serves as the ellipse's radius: the outer corner lies width
    // - 1 from the centre.
    float width;
    // 1 when the nose is to its right.
    float inward;
};
// The eyes centre on x = 8.5, not 0, and the right one is smaller, which turns the face to the
// right. Nose and mouth sit near x = 11 to match, so moving the eyes means moving those too.
constexpr Eye kEyes[] = {{{-11, 11}, 9.5f, 1}, {{28, 11}, 8.2f, -1}};

// These kinds take the dark sockets of drawGlowingEye, which also spares them the brows, and
// drawHead gives them no mouth per face: a skull's or golem's mouth is part of the head itself.
bool hasGlowingEyes(const Look& look) {
    return look.kind == Kind::kSkeleton || look.kind == Kind::kGolem || look.kind == Kind::kWraith;
}

// What a lowered brow leaves of an eye.
Shape underBrow(const Eye& eye, float frown) {
    // The box's top edge lies 13 - 0.3 * frown above the eye's centre and is tilted about that
    // centre. A frown of 0 puts it at 13, clear of the 11.5 high eye, so nothing is cut; a frown
    // of 22 lowers it to 6.4. The sign of inward tilts the two eyes in opposite directions.
    return box({eye.at.x - 20, eye.at.y - 13 + frown * 0.3f, 40, 40}).rotated(frown * eye.inward, eye.at);
}

void drawOpenEye(const Look& look, const Eye& eye, float frown, Sketch& sketch) {
    const Shape white = ellipse(eye.at, eye.width, 11.5f) & underBrow(eye, frown);
    const Point iris = eye.at + Point(1.8f, 0.6f);
    // Two ink copies lie under the white: one grown evenly for a thin rim, one pushed up and
    // outwards, which thickens the upper lid. The white must come last or they would hide it.
    sketch.flat(white.grown(0.9f), kInk)
        .flat(white.grown(1.4f).moved({-0.5f * eye.inward, -2}), kInk)
        .flat(white, kWhite);
    // Iris, shade and pupil are clipped with the white, so a lowered brow cuts them as well. The
    // iris is shifted the same way in both eyes, so they look in one direction.
    sketch.flat(ellipse(iris, eye.width - 2, 10.5f) & white, look.eyes.darker(0.45f));
    sketch.flat(ellipse(iris + Point(0, 4), eye.width - 3.4f, 5.8f) & white, look.eyes.lighter(0.15f));
    sketch.flat(ellipse(iris + Point(0.3f, -0.5f), eye.width * 0.36f, 5.4f) & white, kInk);
    // The small lower glint goes unclipped: it sits at (-0.8, 5.6) from the eye's centre, well
    // inside the white and below any cut of the brow.
    sketch.flat(circle(iris + Point(2.6f, -4), 2.8f) & white, kWhite)
        .flat(circle(iris + Point(-2.6f, 5), 1.3f), kWhite);
    if (!look.lashes) return;
    const Point corner = eye.at + Point(-eye.inward * (eye.width - 1), -6);
    sketch.flat(capsule(corner, corner + Point(-eye.inward * 7, -4), 2.2f, 0.5f), kInk);
}

// The brow's cut is fixed at 24 or 12 here, so look.stern has no effect on these eyes; the face
// shows in the tilt of the socket and the size of the light.
void drawGlowingEye(const Look& look, const Eye& eye, Face face, Sketch& sketch) {
    const Shape socket =
        ellipse(eye.at - Point(0, 2), eye.width + 3, 13) & underBrow(eye, face == Face::kFierce ? 24 : 12);
    sketch.flat(socket, kInk);
    // Leaves the socket dark, as the light has gone out.
    if (face == Face::kOut) return;
    // Blink, hurt and dizzy share the small light of 2.4.
    const float radius = face == Face::kFierce ? 5.5f : (face == Face::kCalm ? 4.4f : 2.4f);
    sketch.soft(circle(eye.at, radius + 2), 6, look.glow.faded(0.85f))
        .flat(circle(eye.at, radius), look.glow.lighter(0.65f));
}

void drawEye(const Look& look, const Eye& eye, Face face, Sketch& sketch) {
    if (hasGlowingEyes(look)) return drawGlowingEye(look, eye, face, sketch);

    // Mirrors x by the side of the nose, so that positive x points to the nose in both eyes and
    // one set of numbers draws the pair.
    auto at = [&](float x, float y) { return eye.at + Point(x * eye.inward, y); };
    const float frown = face == Face::kFierce ? 22 : (look.stern ? 13 : 0);
    switch (face) {
    case Face::kCalm:
    case Face::kFierce: drawOpenEye(look, eye, frown, sketch); break;
    case Face::kBlink: sketch.stroke(at(-9, 3), at(0, 9), at(8, 3), 3.2f); break;
    // The two lines meet at x = 6 on the nose side, so the pair of eyes reads as > <.
    case Face::kHurt: sketch.flat(line(at(-8, -6), at(6, 1), 3.4f) | line(at(6, 1), at(-8, 7), 3.4f), kInk); break;
    case Face::kOut: sketch.flat(line(at(-7, -6), at(7, 8), 3.4f) | line(at(7, -6), at(-7, 8), 3.4f), kInk); break;
    case Face::kDizzy:
        sketch.flat(circle(eye.at, 9), kWhite)
            .flat(circle(eye.at, 9).outline(2.2f) | circle(at(1, 1), 4).outline(2), kInk);
        break;
    }
    // Positive slopes pull the inner end of the brow down, negative ones lift it. Fierce gives
    // 4.4, so the inner end sits at -17 + 7 = -10 and the outer at about -19; hurt gives -3, with
    // the inner end at about -22 and the outer at -15.5.
    const float slope = face == Face::kHurt || face == Face::kDizzy ? -3 : frown * 0.2f;
    // A bald head still needs brows, so they are taken from the skin.
    const Color brow = (look.hair == Hair::kNone ? look.skin : look.hairColor).darker(0.55f);
    sketch.flat(
        curve(at(8, -17 + slope * 1.6f), at(0, -21 + slope), at(-9, -17 - slope * 0.5f), look.lashes ? 1.4f : 2.2f, 1),
        brow);
}

// Draws the near ear alone, on the left. Kinds that are neither human, goblin nor pointed-eared
// get none.
void drawEar(const Look& look, Sketch& head) {
    const bool pointed = look.kind == Kind::kElf || look.kind == Kind::kOrc || look.kind == Kind::kDemon;
    const float length = look.kind == Kind::kGoblin ? 44 : 28;
    if (pointed || look.kind == Kind::kGoblin) {
        // The tip lies at x = -73 for a pointed ear and at -89 for a goblin's.
        const Point root(-43, 15), tip(-45 - length, -4);
        head.solid(curve(root, {-45 - length / 2, 13}, tip, length * 0.3f, 1), look.skin);
        // The hollow follows the ear for 55% of its length and sits 3 lower at its end, which
        // leaves a lit upper rim.
        head.flat(capsule(root, root + (tip - root) * 0.55f + Point(0, 3), length * 0.13f, 1), shaded(look.skin));
    } else if (look.kind == Kind::kHuman) {
        head.solid(ellipse({-45, 16}, 8, 10), look.skin).stroke({-44, 12}, {-49, 15}, {-44, 20}, 2, shaded(look.skin));
    }
}

void drawSkull(const Look& look, Sketch& head) {
    head.solid(ellipse({0, -4}, 49, 42).blended(box({-18, 14, 56, 30}, 9), 8), look.skin);
    head.flat(polygon({{10, 19}, {14, 27}, {6, 27}}).grown(1), kInk).stroke({-14, 33}, {10, 37}, {35, 33}, 2);
    // Five tooth gaps, 9 apart, cross the mouth line, which runs between y = 33 and 37.
    for (float x : {-7.f, 2.f, 11.f, 20.f, 29.f}) head.flat(line({x, 31}, {x, 41}, 1.8f), kInk);
    head.flat(line({-18, -44}, {-13, -30}, 1.8f) | line({-13, -30}, {-21, -22}, 1.8f), kInk);
}

void drawStoneHead(const Look& look, Sketch& head) {
    head.solid(
        polygon({{-44, -22}, {-24, -40}, {26, -42}, {46, -20}, {48, 26}, {32, 41}, {-30, 41}, {-47, 22}}).grown(3),
        look.skin);
    head.solid(polygon({{-32, -14}, {48, -14}, {50, -5}, {9, 1}, {-30, -5}}).grown(1.5f), look.skin.lighter(0.12f));
    head.flat(line({-6, -42}, {0, -31}, 2.6f) | line({0, -31}, {-7, -22}, 2.6f), look.glow);
    head.flat(line({-6, 32}, {6, 29}, 3) | line({6, 29}, {16, 33}, 3) | line({16, 33}, {28, 30}, 3), kInk);
}

void drawFleshHead(const Look& look, Sketch& head) {
    // The far horn, and below it the goblin's far ear, come before the head so that the head
    // covers their roots. The near horn is added in drawHead, above the hair.
    if (look.kind == Kind::kDemon) head.solid(curve({30, -30}, {58, -40}, {52, -72}, 10, 1), kIvory);
    if (look.kind == Kind::kGoblin) head.solid(curve({42, 13}, {60, 10}, {76, -6}, 11, 1), shaded(look.skin));
    head.solid(ellipse({0, -3}, 48, 43).blended(ellipse({5, 16}, look.kind == Kind::kOrc ? 46 : 41, 27), 6), look.skin);
    drawEar(look, head);
    // Depends on the order in which Kind lists its values: whatever stands up to kElf blushes. A
    // kind inserted before it would blush as well.
    if (look.kind <= Kind::kElf) {
        const Color blush = rgb(0xff6f70, look.lashes ? 0.5f : 0.28f);
        head.soft(ellipse({-21, 26}, 7, 3.5f), 3.5f, blush).soft(ellipse({36, 26}, 4.5f, 3), 3, blush);
    }
    if (look.beard) {
        const Shape chin = blob({{-40, 10},
                                 {-40, 10},
                                 {-24, 30},
                                 {10, 21},
                                 {40, 28},
                                 {49, 12},
                                 {49, 12},
                                 {50, 48},
                                 {12, 76},
                                 {12, 76},
                                 {-36, 54}});
        head.solid(chin, look.hairColor).stroke({-8, 46}, {-4, 54}, {2, 59}, 1.6f, shaded(look.hairColor));
        head.stroke({28, 45}, {26, 53}, {21, 59}, 1.6f, shaded(look.hairColor));
    }
    if (look.kind == Kind::kGoblin) {
        // A goblin's nose is a solid shape that sticks out; the others get a mere shadow, larger
        // above a beard.
        head.solid(curve({11, 19}, {20, 19}, {27, 25}, 4.5f, 2), look.skin);
    } else {
        head.flat(ellipse({12, 22}, look.beard ? 5 : 2.2f, look.beard ? 4 : 1.6f), shaded(look.skin));
    }
}

}  // namespace

void drawEyes(const Look& look, Face face, Sketch& sketch, Point offset) {
    // Takes each eye by value, because the offset must not reach the shared table.
    for (Eye eye : kEyes) {
        eye.at += offset;
        drawEye(look, eye, face, sketch);
    }
}

void drawMouth(const Look& look, Face face, Sketch& sketch) {
    if (face == Face::kCalm || face == Face::kBlink) {
        // The bend of the stroke decides the mood: at y = 37 it hangs below the ends and the
        // corners turn up, at 30 it lies just above them. Goblins and demons grin even when stern.
        const bool grins = !look.stern || look.kind == Kind::kGoblin || look.kind == Kind::kDemon;
        sketch.stroke({3, 31}, {11, grins ? 37.f : 30.f}, {19, 30.5f}, 2.2f, kMouth.darker(0.4f));
    } else if (face == Face::kDizzy) {
        // Both strokes use the point (11, 33), so they join into one wave.
        sketch.stroke({1, 33}, {6, 28}, {11, 33}, 2.2f).stroke({11, 33}, {16, 38}, {21, 32}, 2.2f);
    } else {
        const Shape open =
            face == Face::kFierce ? ellipse({11, 29}, 9.5f, 11) & box({0, 28, 24, 14}) : ellipse({11, 33}, 6, 5.5f);
        // The tongue is a circle starting at y = 34.5, clipped by the opening, so one circle fits
        // both mouths.
        sketch.flat(open.grown(1.3f), kInk).flat(open, kMouth).flat(open & circle({11, 41}, 6.5f), kTongue);
    }
    // Tusks and fang follow the mouth in the same sketch, so they lie over the lips in any face.
    if (look.kind == Kind::kOrc) {
        sketch.solid(capsule({-3, 35}, {-6, 25}, 3, 0.8f), kIvory)
            .solid(capsule({25, 34}, {28, 25}, 2.8f, 0.8f), kIvory);
    } else if (look.kind == Kind::kGoblin || look.kind == Kind::kDemon) {
        sketch.flat(polygon({{3, 32}, {9, 34}, {5, 39}}), kWhite);
    }
}

void drawHead(const Look& look, Figure& figure) {
    switch (look.kind) {
    case Kind::kSkeleton: drawSkull(look, figure.head); break;
    case Kind::kGolem: drawStoneHead(look, figure.head); break;
    case Kind::kWraith: figure.head.solid(ellipse({1, 0}, 48, 43), kInk.lighter(0.06f)); break;
    default: drawFleshHead(look, figure.head);
    }
    // The loop's number serves as both the Face and the index of its sketch, so the sketches must
    // stand in the order of that enum.
    for (int face = 0; face < kFaceCount; ++face) {
        drawEyes(look, Face(face), figure.faces[face]);
        if (!hasGlowingEyes(look)) drawMouth(look, Face(face), figure.faces[face]);
    }
    drawHair(look, figure);
    // Follows drawHair, which fills the same sketch; drawn before it, the horn would vanish under
    // the hair.
    if (look.kind == Kind::kDemon) figure.hat.solid(curve({-24, -32}, {-54, -42}, {-46, -78}, 11, 1), kIvory);
}

}  // namespace rig
