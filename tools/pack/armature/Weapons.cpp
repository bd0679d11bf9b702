/*
 * Draws the weapon named by a figure's look into a sketch, with the grip near the origin and the
 * business end at negative y. drawWeapon() picks the routine, and the long weapons share
 * drawHaft() for their pole. Calls are ordered from back to front, because each solid or metal
 * part hides what it overlaps, so collars, guards and gems come last to cover the joints.
 */
#include "tools/pack/armature/Figure.h"

namespace rig {
namespace {

using namespace art;

// `length` is the distance from the origin to the tip. The shoulders sit 18 below the tip and the
// base at -14, so a length of 32 or less would fold the outline; the sword's 104 puts them at -86.
void drawBlade(const Look& look, Sketch& sketch, float length, float halfWidth) {
    const Shape blade = polygon({{-halfWidth + 1, -14},
                                 {-halfWidth, -length + 18},
                                 {0, -length},
                                 {halfWidth, -length + 18},
                                 {halfWidth - 1, -14}});
    sketch.solid(line({0, -12}, {0, 14}, 6), kLeather).metal(circle({0, 16}, 4.5f), look.trim);
    // The box spans x from -20 to 0, so only the left half gets the plain metal and the middle
    // reads as a ridge. A half width above 20 would leave a light strip at the left.
    sketch.solid(blade, look.metal.lighter(0.5f)).flat(blade & box({-20, -length, 20, length}), look.metal);
    sketch.flat(capsule({0, -18}, {0, -length * 0.6f}, 1.8f, 0.6f), look.glow);
    sketch.metal(curve({-halfWidth - 8, -18}, {0, -9}, {halfWidth + 8, -18}, 3.6f, 3.6f), look.trim)
        .gem({0, -14}, 3.6f, look.glow);
}

void drawHaft(const Look& look, Sketch& sketch, float top, float bottom) {
    sketch.solid(line({0, top}, {0, bottom}, 6), kWood).metal(circle({0, bottom}, 4.2f), look.trim);
}

void drawAxe(const Look& look, Sketch& sketch) {
    drawHaft(look, sketch, -92, 26);
    // The right part of a disc, with two circles biting into it from above and below. They reach y
    // -79 and -57, which leaves a neck 22 high at the haft.
    const Shape bit = (circle({6, -68}, 35) & box({0, -110, 50, 90})) - circle({8, -101}, 22) - circle({8, -35}, 22);
    sketch.solid(polygon({{0, -76}, {-22, -68}, {0, -60}}), look.metal).solid(bit, look.metal);
    // The same disc moved 7 to the left is cut away, leaving a bright crescent up to 7 wide as the
    // cutting edge.
    sketch.flat(bit - circle({-1, -68}, 35), look.metal.lighter(0.75f)).metal(box({-6, -80, 12, 24}, 3), look.trim);
}

void drawHammer(const Look& look, Sketch& sketch) {
    drawHaft(look, sketch, -92, 26);
    sketch.metal(chamfer({-25, -88, 50, 32}, 4), look.metal);
    sketch.metal(box({-30, -91, 9, 38}, 3), look.trim)
        .metal(box({21, -91, 9, 38}, 3), look.trim)
        .gem({0, -72}, 6, look.glow);
}

void drawClub(Sketch& sketch) {
    // The spikes start inside the club's head, which is painted after them and hides their roots.
    for (const Point tip : {Point(24, -72), Point(-23, -64), Point(20, -46), Point(2, -94)}) {
        sketch.solid(capsule({0, tip.y * 0.5f - 32}, tip, 8, 0.8f), kIvory);
    }
    sketch.solid(capsule({0, 14}, {0, -68}, 4, 15), kWood).stroke({3, -34}, {6, -50}, {3, -66}, 1.6f, shaded(kWood));
}

void drawBow(const Look& look, Sketch& sketch) {
    const Shape limb =
        curve({1, 0}, {4, -38}, {-17, -58}, 4.8f, 2.8f) | curve({-17, -58}, {-20, -65}, {-12, -70}, 2.6f, 1.8f);
    // Mirroring and then turning by 180 degrees takes (x, y) to (x, -y), so the limb for the lower
    // half ends near y 58, where the string does. The string goes first so that the limbs cover
    // its ends.
    sketch.flat(line({-18, -59}, {-18, 59}, 1.6f), kIvory).solid(limb | limb.mirrored(0).rotated(180, {}), kWood);
    sketch.metal(capsule({1, -16}, {1, 16}, 5, 5), look.trim)
        .gem({-1, -31}, 3.5f, look.glow)
        .gem({-1, 31}, 3.5f, look.glow);
}

void drawStaff(const Look& look, Sketch& sketch) {
    sketch.soft(circle({0, -100}, 20), 14, look.glow.faded(0.55f));
    drawHaft(look, sketch, -80, 56);
    // The cut circle sits 6 higher and is 2 smaller, so the ring is 8 thick at the bottom and open
    // at the top, with the gem in the hollow.
    sketch.metal(circle({0, -98}, 19) - circle({0, -104}, 17), look.trim).gem({0, -102}, 11, look.glow);
}

void drawBook(const Look& look, Sketch& sketch) {
    sketch.soft(circle({6, -46}, 15), 13, look.glow.faded(0.6f));
    sketch.solid(polygon({{-20, -24}, {6, -16}, {32, -24}, {30, -6}, {6, 0}, {-18, -6}}).grown(2), look.cape);
    // The pages repeat the cover's outline 6 higher and slightly narrower, so the cover shows
    // around them.
    sketch.solid(polygon({{-17, -30}, {6, -22}, {29, -30}, {27, -12}, {6, -6}, {-15, -12}}), kIvory);
    sketch.flat(line({6, -22}, {6, -6}, 1.5f), kLeather).flat(star({6, -47}, 4, 15, 5), look.glow.lighter(0.7f));
}

}  // namespace

void drawWeapon(const Look& look, Sketch& sketch) {
    switch (look.weapon) {
    // Bare hands add no marks.
    case Weapon::kFists: break;
    case Weapon::kSword: drawBlade(look, sketch, 104, 9); break;
    case Weapon::kDagger: drawBlade(look, sketch, 60, 6.5f); break;
    case Weapon::kAxe: drawAxe(look, sketch); break;
    case Weapon::kHammer: drawHammer(look, sketch); break;
    case Weapon::kClub: drawClub(sketch); break;
    case Weapon::kBow: drawBow(look, sketch); break;
    case Weapon::kStaff: drawStaff(look, sketch); break;
    case Weapon::kBook: drawBook(look, sketch); break;
    case Weapon::kScythe:
        drawHaft(look, sketch, -112, 52);
        sketch.metal(curve({2, -104}, {44, -116}, {64, -72}, 10, 0.6f), look.metal).gem({0, -104}, 7, look.glow);
        break;
    case Weapon::kSpear:
        drawHaft(look, sketch, -96, 58);
        sketch.solid(curve({0, -90}, {12, -84}, {12, -64}, 6, 1), look.cape);
        sketch.metal(polygon({{0, -136}, {11, -106}, {0, -92}, {-11, -106}}), look.metal.lighter(0.25f));
        sketch.metal(box({-7, -95, 14, 6}, 3), look.trim);
    }
}

}  // namespace rig
