/*
 * Draws hair and hats in the head's own coordinates, with y down, split between a sketch for what
 * hangs behind the head and one for what lies over it. drawHair fills both, and drawHat adds to
 * the same upper sketch, so the hair has to be drawn first or it would cover the hat. The two also
 * agree on what a hat hides: a hood drops the back hair, and a hat over the crown drops spikes and
 * tufts.
 */
#include "tools/pack/armature/Figure.h"

namespace rig {
namespace {

using namespace art;

// A mask that keeps what lies above y: above(-20) spans y = -160 to -20. It reaches 120 to either
// side, so anything wider is trimmed there too.
Shape above(float y) { return box({-120, y - 140, 240, 140}); }
// A strand that narrows from the radius at its root to 0.8 at its tip.
Shape lock(Point root, Point bend, Point tip, float radius) { return curve(root, bend, tip, radius, 0.8f); }

// A new hat that encloses the top of the head belongs here, or spikes will stick out around it.
// Open ones such as the crown or the bandana leave the hair standing.
bool coversCrown(Hat hat) {
    return hat == Hat::kHelmet || hat == Hat::kHorned || hat == Hat::kHood || hat == Hat::kWizard || hat == Hat::kCap;
}

// Three cuts: an even one for bob and twin, a ragged one for short and spiky, and one swept to the
// left for the rest. Most tips end above y = -1, where the eyes begin; the ragged one that reaches
// (9, -1) falls in the gap between them, which runs from about -1.5 to 20.
Shape fringe(Hair hair) {
    if (hair == Hair::kBob || hair == Hair::kTwin) {
        return lock({-18, -32}, {-23, -18}, {-20, -5}, 16) | lock({3, -34}, {2, -18}, {4, -4}, 17) |
               lock({24, -32}, {29, -18}, {27, -5}, 15) | lock({38, -26}, {53, -6}, {47, 24}, 11);
    }
    if (hair == Hair::kShort || hair == Hair::kSpiky) {
        return lock({-8, -36}, {-20, -24}, {-23, -6}, 15) | lock({6, -36}, {2, -18}, {9, -1}, 15) |
               lock({22, -34}, {33, -24}, {33, -8}, 13) | lock({36, -28}, {50, -16}, {50, 4}, 11);
    }
    return circle({-21, -21}, 11) | lock({12, -37}, {0, -14}, {-28, -5}, 16) | lock({16, -36}, {14, -18}, {5, -5}, 10) |
           lock({28, -34}, {55, -16}, {47, 26}, 14);
}

void drawBackHair(const Look& look, Sketch& back) {
    const Color color = look.hairColor;
    switch (look.hair) {
    case Hair::kBob:
        back.solid(blob({{-52, -40}, {-68, 20}, {-52, 46}, {0, 40}, {52, 46}, {62, 14}, {48, -40}}), shaded(color));
        break;
    case Hair::kLong:
        back.solid(lock({-26, -4}, {-46, 44}, {-62, 84}, 31) | lock({-14, 10}, {-34, 56}, {-36, 92}, 27) |
                       lock({26, 0}, {44, 40}, {42, 76}, 27),
                   color.mixed(shaded(color), 0.6f));
        break;
    case Hair::kPonytail:
        // The tail comes first, so that the band in the trim colour lies over its root.
        back.solid(lock({-62, -30}, {-88, 6}, {-68, 58}, 19).blended(circle({-52, -38}, 15), 8), color);
        back.solid(ellipse({-43, -40}, 7, 12).rotated(35, {-43, -40}), look.trim);
        break;
    case Hair::kTwin:
        // The near tail has the full colour; the far one is thinner and shaded, which sets it
        // back.
        back.solid(lock({-60, -16}, {-82, 20}, {-64, 62}, 17), color)
            .solid(lock({54, -18}, {72, 16}, {58, 54}, 14), shaded(color));
        back.solid(circle({-53, -31}, 8), look.trim).solid(circle({49, -33}, 7), look.trim);
        break;
    case Hair::kBun:
        back.solid(circle({-24, -58}, 20), color).solid(line({-52, -66}, {-40, -62}, 4), look.trim);
        // A bun leaves the nape bare, so it also takes the plain lock below. That lock serves any
        // style without a case of its own; kNone doesn't get this far, as drawHair returns first.
        [[fallthrough]];
    default: back.solid(lock({-34, 0}, {-44, 24}, {-40, 40}, 18), shaded(color));
    }
}

void drawHelmet(const Look& look, Sketch& hat) {
    if (look.hat == Hat::kHelmet) {
        // The plume, or else the far horn, goes in before the dome, which then hides its root. The
        // near horn comes last, in front of the dome.
        hat.solid(lock({-4, -66}, {-46, -100}, {-80, -42}, 13) | lock({-8, -62}, {-44, -76}, {-62, -30}, 10),
                  look.cape);
        // The dome's top is at y = -59 and this holder reaches up to -68, so it shows as a socket
        // for the plume.
        hat.metal(box({-9, -68, 16, 16}, 4), look.trim);
    } else {
        hat.solid(curve({40, -34}, {72, -40}, {66, -78}, 10, 1), kIvory);
    }
    // The half ellipse stops at y = -14 to leave the face free, while the box goes on down to 28
    // as a guard at the back of the cheek.
    hat.metal((ellipse({-1, -12}, 55, 47) & above(-14)) | box({-56, -22, 24, 50}, 10), look.metal);
    hat.metal(curve({-53, -15}, {6, -24}, {52, -15}, 5.5f, 5), look.trim).gem({10, -21}, 6, look.glow);
    hat.flat(circle({-44, 14}, 3), look.trim);
    if (look.hat == Hat::kHorned) hat.solid(curve({-40, -34}, {-78, -38}, {-70, -82}, 11.5f, 1), kIvory);
}

void drawWizardHat(const Look& look, Sketch& hat) {
    const Shape cone =
        curve({0, -36}, {-2, -84}, {-24, -92}, 38, 8).blended(lock({-24, -92}, {-44, -98}, {-54, -76}, 8), 4) &
        above(-28);
    hat.solid(ellipse({-2, -27}, 73, 14).rotated(-5, {0, -27}), look.cloth).solid(cone, look.cloth);
    hat.solid(curve({-35, -32}, {0, -28}, {35, -38}, 5, 5), look.trim).gem({12, -34}, 6.5f, look.glow);
    hat.solid(star({-55, -70}, 5, 8, 4), look.trim);
}

// The only hat that draws into both sketches: the same cloth, darkened, goes behind the head as
// the lining, and the front has an opening for the face. drawHair leaves out the back hair under a
// hood, so nothing shares the space of the lining.
void drawHood(const Look& look, Figure& figure) {
    const Shape cloth = ellipse({-3, -5}, 59, 55).blended(lock({-34, -30}, {-62, -46}, {-78, -18}, 20), 10);
    const Shape opening = ellipse({9, 11}, 43, 39) | box({-14, 30, 50, 40});
    figure.backHair.solid(cloth, look.cloth.darker(0.5f));
    // The trim is the ring between the opening and the same opening grown by 4. The opening runs
    // down to y = 70 but the cloth ends near 50, so the ring is clipped to the cloth.
    figure.hat.solid(cloth - opening, look.cloth).flat((opening.grown(4) - opening) & cloth, look.trim);
}

void drawAntlers(Sketch& hat) {
    const Shape antler = curve({-22, -46}, {-30, -72}, {-56, -90}, 4.5f, 2) |
                         curve({-30, -66}, {-20, -78}, {-23, -94}, 3.5f, 1.6f) |
                         curve({-36, -73}, {-50, -68}, {-62, -72}, 3.2f, 1.6f);
    // The second antler is the first one mirrored about x = 2: a root at -22 lands at 26.
    hat.solid(antler, kIvory).solid(antler.mirrored(2), kIvory);
}

}  // namespace

// Call this before drawHat. Without hair it draws nothing at all, in either sketch.
void drawHair(const Look& look, Figure& figure) {
    if (look.hair == Hair::kNone) return;
    if (look.hat != Hat::kHood) drawBackHair(look, figure.backHair);

    // The cap of hair stops at y = -20 to clear the face; two locks run down before the ear, the
    // second one to 36 with lashes and to 18 without.
    Shape hair = (ellipse({-1, -11}, 53, 43) & above(-20)) | lock({-38, -20}, {-46, -8}, {-52, 6}, 15) |
                 lock({-33, -22}, {-38, 2}, {-32, look.lashes ? 36.f : 18.f}, 11) | fringe(look.hair);
    if (look.hair == Hair::kSpiky && !coversCrown(look.hat)) {
        // The spikes are joined to the cap before it is painted, so hair and spikes are one shape.
        hair = hair | lock({24, -38}, {38, -52}, {36, -70}, 15) | lock({2, -42}, {6, -64}, {-6, -82}, 18) |
               lock({-20, -38}, {-30, -60}, {-48, -68}, 17) | lock({-36, -24}, {-54, -38}, {-72, -34}, 15);
    } else if (look.hair == Hair::kShort && !coversCrown(look.hat)) {
        hair = hair | lock({0, -50}, {-2, -68}, {-18, -67}, 6);
    }
    figure.hat.solid(hair, look.hairColor);
    // The shine is the upper arc of a ring, and the two slanted lines cut gaps into it, which
    // leaves three streaks.
    const Shape shine = ellipse({2, -18}, 40, 24).outline(5) & above(-29);
    figure.hat.flat(shine - line({-8, -50}, {-11, -30}, 3) - line({17, -50}, {21, -30}, 4),
                    look.hairColor.lighter(0.4f));
}

void drawHat(const Look& look, Figure& figure) {
    Sketch& hat = figure.hat;
    switch (look.hat) {
    case Hat::kNone: break;
    case Hat::kHelmet:
    case Hat::kHorned: drawHelmet(look, hat); break;
    case Hat::kWizard: drawWizardHat(look, hat); break;
    case Hat::kHood: drawHood(look, figure); break;
    case Hat::kAntlers: drawAntlers(hat); break;
    case Hat::kCrown:
        hat.metal(polygon({{-26, -42}, {-34, -74}, {-14, -59}, {1, -82}, {16, -59}, {36, -74}, {28, -42}, {1, -39}})
                      .grown(1.5f),
                  look.trim);
        hat.gem({2, -52}, 5.5f, look.glow);
        break;
    case Hat::kCirclet:
        hat.metal(curve({-50, -24}, {8, -16}, {49, -26}, 2.6f, 2.6f), look.trim);
        hat.metal(star({10, -24}, 4, 15, 7), look.trim).gem({10, -24}, 5, look.glow);
        break;
    case Hat::kBandana:
        // The knot's loose ends go first, and the band over their roots.
        hat.solid(lock({-54, -18}, {-74, -22}, {-88, -4}, 7) | lock({-54, -16}, {-68, -2}, {-70, 18}, 6.5f), look.cape);
        hat.solid(curve({-48, -17}, {4, -29}, {47, -20}, 7, 6), look.cape).metal(box({-3, -30, 26, 13}, 3), look.metal);
        break;
    case Hat::kCap:
        hat.solid(blob({{-58, -20}, {-58, -20}, {-52, -62}, {-16, -72}, {30, -58}, {56, -24}, {56, -24}}), look.cloth);
        // A thin quill blended with a wider vane makes the feather; the brim drawn after it covers
        // its foot.
        hat.solid(lock({-30, -28}, {-44, -66}, {-76, -76}, 4).blended(capsule({-44, -54}, {-64, -71}, 8, 6), 8),
                  look.cape);
        hat.solid(curve({-52, -22}, {0, -32}, {66, -20}, 9, 3), look.cloth.lighter(0.15f));
        break;
    case Hat::kEars:
        // The ears take the hair's colour even when the head has no hair. Shrinking the same
        // triangle by 3.5 gives the inner ear, so it follows changes to the outline.
        for (const Shape& ear :
             {polygon({{-46, -36}, {-44, -76}, {-14, -52}}), polygon({{16, -53}, {43, -76}, {45, -37}})}) {
            hat.solid(ear.grown(3), look.hairColor).flat(ear.grown(-3.5f), rgb(0xffc9bd));
        }
        break;
    case Hat::kHalo: {
        const Shape ring = ellipse({0, -72}, 30, 8).outline(5);
        // The blurred ring lies under the sharp one, so the light spreads from its edge.
        hat.soft(ring.grown(2), 7, look.glow.faded(0.7f)).flat(ring, look.glow.lighter(0.7f));
    }
    }
}

}  // namespace rig
