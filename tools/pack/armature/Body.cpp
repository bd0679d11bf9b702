/*
 * Draws a two-legged fighter from the neck down, along with the wing and tail shapes that beasts
 * share. drawBody adjusts the joints, then lets the outfit choose the covering of the torso and
 * the kind choose the thickness of the limbs. Each part goes into its own sketch around its own
 * joint, so that it can later be turned separately. Within a sketch the later shapes lie on top,
 * which is why belts, cuffs and borders come after what they cover.
 */
#include "tools/pack/armature/Figure.h"

namespace rig {
namespace {

using namespace art;

// Grown by 8, the outline reaches from y -60, the default height of the neck, to y 8 below the
// hips. Tunic, robe and bare chest build on it, so a change here moves them together.
Shape torso() { return polygon({{-13, -52}, {13, -52}, {17, 0}, {-17, 0}}).grown(8); }

// Thickness of arms and legs; drawBody derives the size of the fist from it as well.
float limbRadius(const Look& look) {
    if (look.kind == Kind::kSkeleton) return 4;
    return look.kind == Kind::kGolem ? 13 : (look.kind == Kind::kOrc ? 10.5f : 8);
}

void drawBelt(const Look& look, Sketch& body) {
    body.solid(box({-24, -17, 48, 9}, 3), kLeather.darker(0.2f)).metal(box({0, -19, 13, 13}, 3), look.trim);
}

void drawTunic(const Look& look, Sketch& body) {
    const Shape shirt = torso() | polygon({{-20, -10}, {20, -10}, {26, 10}, {-27, 10}}).grown(3);
    // Intersecting the band with the shirt makes it follow the flared skirt: it remains from y 8
    // down to the lower edge at 13.
    body.solid(shirt, look.cloth).flat(shirt & box({-40, 8, 80, 10}), look.trim);
    body.flat(polygon({{-6, -60}, {18, -60}, {6, -38}}).grown(2), look.trim);
    body.solid(line({-16, -50}, {19, -19}, 5), kLeather);
    drawBelt(look, body);
}

void drawArmor(const Look& look, Sketch& body) {
    body.solid(polygon({{-20, -12}, {20, -12}, {27, 10}, {-28, 10}}).grown(3), look.metal.darker(0.25f));
    body.metal(polygon({{-15, -52}, {16, -52}, {17, -22}, {-16, -22}}).grown(9), look.metal);
    const Shape tabard = polygon({{-5, -12}, {17, -12}, {18, 14}, {6, 22}, {-6, 14}});
    // Shrinking the tabard by 2.5 leaves an even border of trim around the cloth.
    body.solid(tabard, look.trim).flat(tabard.grown(-2.5f), look.cloth);
    body.solid(flame({6, -25}, 15, 20), look.cloth);
    drawBelt(look, body);
}

void drawRobe(const Look& look, Sketch& body) {
    // A wraith's robe runs out in two trailing wisps and has neither hem nor sash.
    if (look.kind == Kind::kWraith) {
        body.solid(torso() | curve({-6, -8}, {-10, 22}, {-42, 30}, 20, 1) | curve({10, -6}, {14, 22}, {-10, 38}, 15, 1),
                   look.cloth);
        body.gem({6, -36}, 6, look.glow);
        return;
    }
    const Shape robe = torso() | polygon({{-17, -16}, {17, -16}, {29, 29}, {0, 32}, {-32, 29}}).grown(4);
    body.solid(robe, look.cloth).flat(robe & box({-50, 27, 100, 12}), look.trim);
    const Shape panel = polygon({{2, -58}, {10, -58}, {17, 35}, {-3, 35}}) & robe;
    // The border is the panel widened by 2. It is clipped to the robe again, because widening
    // could push it past the robe's edge.
    body.flat(panel.grown(2) & robe, look.trim).flat(panel, kIvory);
    body.solid(box({-23, -23, 46, 9}, 4), look.cape).gem({6, -19}, 5, look.glow);
}

void drawBareChest(const Look& look, Sketch& body) {
    if (look.kind == Kind::kSkeleton) {
        body.solid(line({2, -56}, {2, -8}, 7), look.skin);
        // The middle point of a rib lies 8 lower than its ends, so the ribs sag across the spine.
        for (float y : {-26.f, -36.f, -46.f}) body.solid(curve({-16, y - 3}, {3, y + 5}, {19, y - 3}, 3, 3), look.skin);
    } else if (look.kind == Kind::kGolem) {
        body.solid(polygon({{-30, -54}, {30, -54}, {32, -26}, {18, 4}, {-18, 4}, {-32, -26}}).grown(5), look.skin);
        body.soft(circle({6, -28}, 13), 8, look.glow.faded(0.6f)).gem({6, -28}, 9, look.glow);
        // Leaves before the ragged loincloth and the belt, which the other kinds get below.
        return;
    } else {
        body.solid(torso().grown(look.kind == Kind::kOrc ? 4 : 0), look.skin)
            .solid(line({17, -52}, {-18, -20}, 7), kLeather);
    }
    body.solid(
        polygon({{-22, -12}, {22, -12}, {27, 12}, {16, 6}, {7, 17}, {-4, 7}, {-15, 15}, {-20, 6}, {-28, 11}}).grown(1),
        look.cloth);
    drawBelt(look, body);
}

// The sole is cut flat at y 45, one unit short of the default hip height of 46. The far leg is
// darkened to stand apart from the near one, so each colour used here has to pass through `lit`.
void drawLeg(const Look& look, Sketch& leg, bool isFar) {
    auto lit = [&](Color color) { return isFar ? color.darker(0.14f) : color; };
    const bool bare = look.outfit == Outfit::kFur, armored = look.outfit == Outfit::kArmor;
    const float radius = limbRadius(look);
    leg.solid(capsule({0, 0}, {0, 32}, radius + 1, radius), lit(bare ? look.skin : look.cloth.darker(0.5f)));

    const Shape foot = ellipse({5, 41}, radius + 6, 11) & box({-30, 20, 60, 25});
    // A human in fur still gets boots; the other kinds go barefoot.
    if (bare && look.kind != Kind::kHuman) {
        leg.solid(foot, lit(look.skin));
        return;
    }
    leg.solid(foot.blended(box({-9, 24, 18, 20}, 3), 4), lit(armored ? look.metal : kLeather));
    leg.solid(box({-10.5f, 20, 21, 7}, 3), lit(armored ? look.trim : kLeather.lighter(0.25f)));
}

// `length` runs from the shoulder to the hand. With 35, the sleeve's end point is at 23 and the
// cuff spans 21 to 29, while the fist that drawBody centres at 35 overlaps the cuff. A robe's
// sleeve widens towards the wrist, from 8 to 11.5 on ordinary limbs.
void drawArm(const Look& look, Sketch& arm, float length) {
    const float radius = limbRadius(look);
    const bool bare = look.outfit == Outfit::kFur, robed = look.outfit == Outfit::kRobe;
    const float wrist = robed ? radius + 3.5f : radius - 0.5f;
    arm.solid(capsule({0, 0}, {0, length - 12}, radius, wrist), bare ? look.skin : look.cloth);
    if (look.kind != Kind::kGolem) {
        arm.solid(box({-wrist - 1, length - 14, 2 * wrist + 2, 8}, 3), robed ? look.trim : kLeather);
    }
    if (look.outfit != Outfit::kArmor) return;
    const Shape pauldron = ellipse({0, 2}, 14.5f, 13) & box({-20, -20, 40, 30});
    arm.metal(pauldron, look.metal).flat(pauldron & box({-20, 6, 40, 6}), look.trim);
}

// The shield is turned about its own centre and only then moved to `at`; in the other order the
// turn would swing it away from the hand. The emblem repeats both steps to stay in place on it.
void drawShield(const Look& look, Sketch& arm, Point at) {
    const Shape shield =
        blob({{-23, -24}, {-23, -24}, {0, -31}, {23, -24}, {23, -24}, {25, 14}, {0, 32}, {0, 32}, {-25, 14}})
            .rotated(-18, {})
            .moved(at);
    arm.metal(shield, look.trim)
        .solid(shield.grown(-6), look.cloth)
        .flat(flame({0, 13}, 17, 27).rotated(-18, {}).moved(at), look.trim);
}

void drawBack(const Look& look, Sketch& back) {
    switch (look.back) {
    case Back::kNone: break;
    case Back::kCape: {
        const Shape cape = blob(
            {{18, -4}, {-18, -6}, {-42, 36}, {-64, 80}, {-64, 80}, {-38, 92}, {-14, 82}, {8, 92}, {28, 82}, {28, 82}});
        // Subtracting a copy moved 2 right and 5 up leaves a thin band along the lower and left
        // edges, which becomes the hem.
        back.solid(cape, look.cape).flat(cape - cape.moved({2, -5}), look.trim);
        back.flat(curve({-16, 16}, {-24, 46}, {-34, 78}, 1, 4), shaded(look.cape));
        break;
    }
    case Back::kWings:
        // Depends on the order of Kind: whatever comes after kElf gets leather wings, the rest
        // feathers. The mirrored, smaller and darker wing is painted first, so that the near one
        // overlaps it.
        if (look.kind > Kind::kElf) {
            drawLeatherWing(back, shaded(look.cape), [](const Shape& part) { return part.mirrored(6).scaled(0.85f); });
            drawLeatherWing(back, look.cape, [](const Shape& part) { return part; });
            break;
        }
        for (const Point tip : {Point(-58, 52), Point(-80, 32), Point(-94, 4), Point(-98, -30)}) {
            const Shape feather = curve({-8, 14}, tip * 0.6f + Point(0, 18), tip, 14, 5);
            back.solid(feather.mirrored(6).scaled(0.8f), shaded(look.cape)).solid(feather, look.cape);
        }
        break;
    case Back::kTail:
        // The back joint is 55 above the hips, so moving the tail by (-8, 50) puts its root at
        // (-14, -5) from the hips. The pale tip is cut out in the tail's own coordinates, hence
        // before the move.
        back.solid(bushyTail().moved({-8, 50}), look.hairColor);
        back.flat((bushyTail() & circle({-66, -52}, 26)).moved({-8, 50}), kIvory);
        break;
    case Back::kQuiver:
        for (const Point tip : {Point(-58, 0), Point(-52, -9), Point(-62, 10)}) {
            // The arrows come before the quiver, which hides their lower ends.
            back.solid(line({-24, 26}, tip, 2), kWood).solid(capsule(tip, tip + Point(8, 7), 4, 2.5f), look.cape);
        }
        back.solid(capsule({-36, 20}, {-2, 50}, 11, 9), kLeather);
    }
}

}  // namespace

// Paints the skin, the thin ribs and then the thicker arm and leading edge. The circles bite
// scallops out of the skin's rear edge. `place` is called once for each of the three layers and
// must move them all alike, or the ribs would leave the skin.
void drawLeatherWing(Sketch& sketch, Color color, const std::function<Shape(const Shape&)>& place) {
    const Point wrist(-50, -40);
    const Shape skin = polygon({{0, 20}, {-8, 0}, wrist, {-108, -14}, {-92, 30}, {-54, 46}}) - circle({-116, 14}, 26) -
                       circle({-78, 52}, 22) - circle({-28, 52}, 22);
    sketch.solid(place(skin), color);
    sketch.flat(place(curve(wrist, {-76, -6}, {-90, 28}, 2.4f, 1) | curve(wrist, {-56, 4}, {-53, 42}, 2.4f, 1)),
                color.darker(0.4f));
    sketch.solid(place(capsule({-4, 6}, wrist, 5, 4) | curve(wrist, {-84, -42}, {-110, -12}, 4, 1.2f)),
                 color.darker(0.3f));
}

// The two curves meet at (-46, -14) with the same thickness of 18 and are blended there, so the
// tail swells to the middle and thins out to the tip. The root is the origin.
Shape bushyTail() {
    return curve({0, 0}, {-30, 6}, {-46, -14}, 6, 18).blended(curve({-46, -14}, {-58, -34}, {-62, -60}, 18, 1), 3);
}

void drawBody(const Look& look, Figure& figure) {
    Joints& joints = figure.joints;
    // Wider shoulders to match the golem's broad chest: 18 becomes 30 and -20 becomes -34. The
    // changes are relative, so drawBody must run only once on a Figure.
    if (look.kind == Kind::kGolem) joints.farShoulder.x += 12, joints.nearShoulder.x -= 14;

    // A bow is held out, clear of the face.
    if (look.weapon == Weapon::kBow) joints.farArm = 72, joints.farShoulder.x += 9;

    switch (look.outfit) {
    case Outfit::kTunic: drawTunic(look, figure.body); break;
    case Outfit::kArmor: drawArmor(look, figure.body); break;
    case Outfit::kRobe: drawRobe(look, figure.body); break;
    case Outfit::kFur: drawBareChest(look, figure.body); break;
    }
    // The collar belongs to the body sketch and follows the outfit, because the cape itself hangs
    // behind the body and could not cover the neckline.
    if (look.back == Back::kCape) figure.body.solid(curve({-19, -56}, {4, -46}, {21, -56}, 5.5f, 5), look.cape);
    drawBack(look, figure.back);

    // A wraith's leg sketches stay empty, and empty sketches are skipped when the figure is put
    // together.
    if (look.kind != Kind::kWraith) {
        drawLeg(look, figure.farLeg, true);
        drawLeg(look, figure.nearLeg, false);
    }
    drawArm(look, figure.farArm, joints.armLength);
    drawArm(look, figure.nearArm, joints.armLength);
    const Point hand(0, joints.armLength);
    // At least 8, so that a skeleton with limbs of radius 4 still has a visible hand; an orc's
    // fist gets 11.5.
    const Shape fist = circle({}, std::max(limbRadius(look) + 1, 8.f));
    figure.nearArm.solid(fist.moved(hand), look.skin);
    // Added after the fist, so that the shield covers the hand holding it.
    if (look.shield) drawShield(look, figure.nearArm, hand + Point(2, -7));

    // The far hand is painted here and not with the far arm: the weapon lies in front of the body,
    // and its fist must too. It comes last to cover the grip.
    drawWeapon(look, figure.weapon);
    figure.weapon.solid(fist, look.skin);
}

}  // namespace rig
