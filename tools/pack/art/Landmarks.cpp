// Places and beings of the Vale that stand as a screen's main picture, each designed in a square of 400 and lit from
// the top left. The colour is their accent: a banner, a pennant, a roof or the light of a golem's eyes.
#include "tools/pack/art/Noise.h"
#include "tools/pack/art/Picture.h"

namespace art {
namespace {

// Base tones that the painters share. Shades, outlines and highlights are derived from them with
// lighter, darker and mixed, so a change here carries through to the parts made of that material.
constexpr Color kStone = rgb(0x8c8a86), kTimber = rgb(0x7a4a26), kThatch = rgb(0xc8a050), kTurf = rgb(0x5e8a3a),
                kMoss = rgb(0x6f9a3a), kDark = rgb(0x140c10);

// Lighter on the left, darker on the right, mottled like weathered stone or wood.
Paint weathered(Color color, Rect area, float grain) {
    // The gradient runs along the diagonal of the given area, so callers pass the bounds of the
    // shape they fill. A larger area would show only a slice of the range from light to dark.
    return Paint::linear({area.minX(), area.minY()}, {area.maxX(), area.maxY()},
                         {color.lighter(0.25f), color, color.darker(0.35f)})
        .grained(grain, 9);
}

// Draws one solid part in three layers: a dark copy grown by 3 that stays visible as the outline,
// the weathered fill, then the bevel. The outline falls on whatever was painted before, so parts
// must be drawn from back to front.
void piece(Canvas& canvas, const Shape& shape, Color color, float grain = 0.18f) {
    canvas.fill(shape.grown(3), color.darker(0.8f));
    canvas.fill(shape, weathered(color, shape.bounds, grain));
    canvas.bevel(shape, 5, 0.35f);
}

// Courses of blocks over what the shape covers, each course `high`, the blocks `wide` and every other course offset.
void masonry(Canvas& canvas, const Shape& shape, float high, float wide, Color mortar) {
    // The joints are laid out on the bounding box and then clipped to the shape less 1, so
    // tapering walls keep level courses and the mortar stays off the outline.
    Rect area = shape.bounds;
    int course = 0;
    // The first joint lies one course below the top. An area from 112 to 152 with courses of 20
    // gets a single joint at 132, because 152 is no longer below the bottom edge.
    for (float y = area.minY() + high; y < area.maxY(); y += high, ++course) {
        canvas.fill(shape.grown(-1) & box({area.minX(), y - 1.2f, area.size.width, 2.4f}), mortar);
        // Even courses have their first joint a whole block in, odd ones half a block: with blocks
        // of 34 that is 34, 68 and so on against 17, 51 and so on. Each joint reaches up from y
        // through the course above it.
        for (float x = area.minX() + (course % 2 ? wide / 2 : wide); x < area.maxX(); x += wide)
            canvas.fill(shape.grown(-1) & box({x - 1.1f, y - high, 2.2f, high}), mortar);
    }
}

// A flat, blurred ellipse centred on `foot`. It goes first in each painter, since anything drawn
// earlier would be darkened by it.
void shadowUnder(Canvas& canvas, Point foot, float radius) {
    canvas.soft(ellipse(foot, radius, radius * 0.14f), radius * 0.08f, kInk.faded(0.45f));
}

// The dice are seeded from the position, so a tuft keeps its blades from run to run and moving it
// reshapes them. Keep `foot` non-negative, as a negative float has no defined conversion to an
// unsigned integer.
void tuft(Canvas& canvas, Point foot, float height) {
    Dice dice(std::uint32_t(foot.x * 13 + foot.y));
    for (float lean : {-34.f, -12.f, 6.f, 28.f}) {
        // Blades that lean further also start further out, from about 5.7 left of the foot to 4.7
        // right of it, which makes the tuft fan out.
        Point root = foot + Point(lean / 6, 0);
        Point tip = polar(root, lean + dice.between(-8, 8), height * dice.between(0.6f, 1));
        canvas.fill(capsule(root, tip, height / 9, 0.6f).grown(1.2f), kTurf.darker(0.7f));
        canvas.fill(capsule(root, tip, height / 9, 0.6f), Paint::vertical(tip.y, root.y, {kMoss.lighter(0.3f), kTurf}));
    }
}

// An arched opening: lit from within, or dark.
void window(Canvas& canvas, Rect area, bool lit) {
    // The rounded box gives the arch, and the plain box over its lower half squares the bottom
    // corners. For {190, 178, 20, 34} the radius is 10 and the plain part starts at 195. This
    // needs an area at least as high as it is wide.
    Shape opening =
        box(area, area.size.width / 2) | box({area.minX(), area.center().y, area.size.width, area.size.height / 2});
    canvas.fill(opening.grown(2.5f), kDark);
    if (lit) {
        // The glow comes after the dark frame and before the bright pane, so it tints the frame
        // and the wall around it but not the pane itself.
        canvas.light(area.center(), area.size.height * 1.4f, kGold.faded(0.35f));
        canvas.fill(opening, Paint::vertical(area.minY(), area.maxY(), {rgb(0xffe8a0), rgb(0xf0a030)}));
    } else {
        canvas.fill(opening, kDark.lighter(0.08f));
    }
}

// `length` is that of the pole only. The cloth has a fixed size and hangs down to 36 below `top`,
// so a pole shorter than that would leave cloth below its end.
void pennant(Canvas& canvas, Point top, float length, Color color) {
    canvas.fill(line(top, top + Point(0, length), 5).grown(1.5f), kDark);
    canvas.fill(line(top, top + Point(0, length), 5), metal(kTimber, {top, {5, length}}));
    Shape cloth = blob({top + Point(3, 4), top + Point(3, 4), top + Point(40, 12), top + Point(76, 16),
                        top + Point(76, 16), top + Point(44, 26), top + Point(3, 36), top + Point(3, 36)});
    piece(canvas, cloth, color, 0.05f);
    canvas.fill(circle(top, 5).grown(1.5f), kDark);
    canvas.fill(circle(top, 5), kGold);
}

// The pennant is drawn before the roof because its pole runs from 16 down to 82, and the roof,
// whose tip is at 40, has to hide the lower part. The parapet then covers the top of the walls,
// and the roof covers the middle of the parapet.
void tower(Canvas& canvas, Color color) {
    shadowUnder(canvas, {200, 372}, 120);
    canvas.fill(ellipse({200, 372}, 112, 18), Paint::vertical(354, 390, {kMoss, kTurf.darker(0.4f)}));
    pennant(canvas, {200, 16}, 66, color);
    Shape roof = polygon({{200, 40}, {262, 112}, {138, 112}});
    Shape body = polygon({{136, 376}, {148, 150}, {252, 150}, {264, 376}});
    Shape parapet = box({126, 112, 148, 40}, 3);
    // Each merlon reaches from 98 to 118 and so overlaps the parapet, which starts at 112. Joining
    // them into one shape before painting gives a single outline without seams between them.
    for (float x : {126.f, 160.f, 194.f, 228.f, 262.f}) parapet = parapet | box({x - 6, 98, 18, 20}, 2);
    piece(canvas, body, kStone);
    masonry(canvas, body, 22, 34, kStone.darker(0.55f));
    piece(canvas, box({140, 360, 120, 18}, 3), kStone.darker(0.15f));
    piece(canvas, parapet, kStone.lighter(0.08f));
    // The courses follow the plain box, not the joined parapet, whose bounds start at the merlons;
    // otherwise the joints would be counted from the wrong height.
    masonry(canvas, box({126, 112, 148, 40}), 20, 30, kStone.darker(0.55f));
    piece(canvas, box({132, 148, 136, 10}, 2), kStone.darker(0.2f));
    piece(canvas, roof, color.mixed(rgb(0x3a4a6a), 0.55f), 0.08f);
    for (float y : {66.f, 84.f, 100.f})
        canvas.fill(roof & box({0, y, 400, 2.5f}), color.mixed(rgb(0x3a4a6a), 0.55f).darker(0.5f));
    window(canvas, {190, 178, 20, 34}, true);
    window(canvas, {164, 240, 16, 30}, false);
    window(canvas, {220, 250, 16, 30}, true);
    // The same arch as in window(), with a radius of half the width, 26, and a plain box from 340
    // that keeps the threshold square.
    Shape door = box({174, 300, 52, 76}, 26) | box({174, 340, 52, 36});
    canvas.fill(door.grown(6), kStone.darker(0.6f));
    canvas.fill(door, weathered(kTimber, door.bounds, 0.2f));
    for (float x : {187.f, 200.f, 213.f}) canvas.fill(door & box({x - 1, 300, 2, 80}), kTimber.darker(0.6f));
    canvas.fill(circle({216, 342}, 3), kGold);
    for (float x : {110.f, 292.f}) tuft(canvas, {x, 374}, 26);
    tuft(canvas, {150, 380}, 20);
}

// Built outwards from the mound: the step, the dark passage, the light in it, and then the
// uprights and the lintel, which cover the edges of what lies behind them.
void barrow(Canvas& canvas, Color color) {
    shadowUnder(canvas, {200, 344}, 190);
    Shape mound = blob({{14, 340}, {14, 340}, {60, 260}, {140, 170}, {260, 166}, {340, 250}, {388, 340}, {388, 340}});
    canvas.fill(mound.grown(3), kTurf.darker(0.8f));
    canvas.fill(mound, Paint::vertical(160, 340, {kMoss.lighter(0.25f), kTurf, kTurf.darker(0.45f)}).grained(0.2f, 12));
    canvas.fill(mound & ellipse({150, 200}, 110, 40), kMoss.lighter(0.35f).faded(0.35f));
    for (auto [x, y] : {std::pair(70.f, 286.f), {120.f, 230.f}, {300.f, 224.f}, {342.f, 292.f}, {250.f, 190.f}})
        tuft(canvas, {x, y}, 18);
    // The standing stone on the crown, and the entrance: two uprights under a lintel, with a dark way inside.
    piece(canvas, blob({{206, 178}, {206, 178}, {212, 116}, {226, 104}, {240, 116}, {244, 178}, {244, 178}}), kStone);
    // The step is wider than the passage, which is painted next and ends at 342, the middle of the
    // step. What remains visible is an apron in front of the entrance.
    piece(canvas, ellipse({200, 342}, 92, 16), kStone.darker(0.2f));
    canvas.fill(box({158, 238, 84, 104}, 34) | box({158, 290, 84, 52}), kDark);
    // The glow has a radius of 48 while the passage is only 42 wide on each side of its centre.
    // The uprights are painted afterwards and cover what spills over.
    canvas.light({200, 316}, 48, color.faded(0.7f));
    for (float x : {132.f, 242.f}) {
        Shape upright = polygon({{x, 344}, {x + 2, 242}, {x + 24, 238}, {x + 26, 344}});
        piece(canvas, upright, kStone);
        // Blocks of 60 on a stone about 26 wide put even the offset joint, at 30, beyond its edge.
        // Only level lines appear, so the upright looks like a stack of single stones.
        masonry(canvas, upright, 26, 60, kStone.darker(0.5f));
    }
    // The lintel reaches down to 244 and covers the tops of the uprights, which lie between 238
    // and 242.
    piece(canvas, polygon({{114, 244}, {122, 212}, {282, 210}, {288, 244}}), kStone.lighter(0.05f));
    for (float x : {170.f, 230.f}) canvas.fill(line({x, 220}, {x + 8, 236}, 2.5f), kStone.darker(0.55f));
    piece(canvas, blob({{54, 344}, {54, 344}, {60, 300}, {76, 294}, {84, 344}, {84, 344}}), kStone.darker(0.1f));
    piece(canvas, blob({{322, 344}, {322, 344}, {326, 310}, {344, 304}, {350, 344}, {350, 344}}), kStone.darker(0.1f));
    // Only the part of the mound's rim near the ground, from 330 to 350, is drawn again, so that a
    // line of turf passes over the feet of the stones.
    canvas.fill(mound.outline(4) & box({0, 330, 400, 20}), kTurf.darker(0.5f));
}

// The posts, the roof and the bucket come before the stone ring, because the ring and its wall
// must hide the lower ends of the posts, which run down to 312.
void well(Canvas& canvas, Color color) {
    shadowUnder(canvas, {200, 376}, 150);
    // The roof on two posts, with the winch beam, the rope and the bucket under it.
    for (float x : {92.f, 290.f}) piece(canvas, box({x, 112, 18, 200}, 3), kTimber);
    Shape roof = polygon({{200, 30}, {344, 128}, {56, 128}});
    piece(canvas, roof, color.mixed(rgb(0x8a3a22), 0.6f), 0.1f);
    for (float y : {62.f, 86.f, 108.f})
        canvas.fill(roof & box({0, y, 400, 3}), color.mixed(rgb(0x8a3a22), 0.6f).darker(0.55f));
    piece(canvas, box({48, 124, 304, 14}, 4), kTimber.darker(0.1f));
    piece(canvas, box({84, 160, 232, 14}, 7), kTimber.lighter(0.1f));
    piece(canvas, circle({318, 167}, 12) | line({318, 167}, {340, 196}, 7), kTimber.darker(0.2f));
    canvas.fill(line({200, 170}, {200, 222}, 3), rgb(0xd8c090));
    Shape bucket = polygon({{176, 222}, {224, 222}, {218, 266}, {182, 266}});
    piece(canvas, bucket, kTimber.lighter(0.15f));
    for (float y : {232.f, 256.f}) canvas.fill(bucket & box({0, y, 400, 4}), rgb(0x5a5a62));
    canvas.fill(ellipse({200, 222}, 26, 6).outline(3) | curve({176, 222}, {200, 196}, {224, 222}, 1.5f, 1.5f),
                rgb(0x5a5a62));
    // The stone ring: its back rim above the water, then the front of its wall.
    canvas.fill(ellipse({200, 290}, 124, 30).grown(3), kStone.darker(0.8f));
    canvas.fill(ellipse({200, 290}, 124, 30), kStone.lighter(0.1f));
    // The water is smaller than the rim, 102 by 20 against 124 by 30, and what is left of the rim
    // around it reads as the top of the stones.
    canvas.fill(ellipse({200, 292}, 102, 20), Paint::vertical(272, 312, {rgb(0x0e2a40), rgb(0x2a6a8a)}));
    canvas.fill(ellipse({214, 298}, 40, 6), rgb(0xbfe8ff).faded(0.35f));
    Shape wall = box({76, 290, 248, 70}) | ellipse({200, 360}, 124, 30);
    // The wall is painted after the water. Without cutting out the mouth it would cover the front
    // half of the rim and the water; with the cut its upper edge follows the front curve.
    wall = wall - ellipse({200, 290}, 124, 30);
    piece(canvas, wall, kStone);
    masonry(canvas, wall, 24, 40, kStone.darker(0.55f));
    canvas.fill(wall & ellipse({126, 330}, 36, 14), kMoss.faded(0.55f));
    for (float x : {78.f, 318.f}) tuft(canvas, {x, 372}, 24);
}

void hall(Canvas& canvas, Color color) {
    shadowUnder(canvas, {200, 372}, 196);
    // A stone footing, timber walls framed in dark beams, a steep roof with crossed gable ends, a door and a banner.
    Shape walls = box({44, 196, 312, 130});
    piece(canvas, walls, rgb(0xc8a878), 0.12f);
    // The posts leave a wide gap between 148 and 252 for the door, which spans 166 to 234. The
    // braces and windows below start at x values that fit between neighbouring posts, so move them
    // together.
    for (float x : {44.f, 96.f, 148.f, 252.f, 304.f, 350.f})
        piece(canvas, box({x, 196, 10, 130}), kTimber.darker(0.3f), 0.1f);
    piece(canvas, box({44, 196, 312, 10}) | box({44, 252, 312, 8}), kTimber.darker(0.3f), 0.1f);
    for (float x : {58.f, 112.f, 264.f, 316.f}) {
        canvas.fill(line({x, 210}, {x + 28, 248}, 6), kTimber.darker(0.3f));
        window(canvas, {x + 4, 266, 22, 40}, true);
    }
    // The roof reaches down to 204 and covers the top of the walls, which begin at 196, so no gap
    // shows under the eaves.
    Shape roof = polygon({{200, 46}, {376, 204}, {24, 204}});
    Color thatch = kThatch.darker(0.15f);
    piece(canvas, roof, thatch, 0.25f);
    for (float y : {84.f, 118.f, 152.f, 186.f}) canvas.fill(roof & box({0, y, 400, 3}), thatch.darker(0.5f));
    piece(canvas, line({200, 48}, {16, 212}, 12) | line({200, 48}, {384, 212}, 12), kTimber);
    piece(canvas, line({206, 54}, {236, 14}, 10) | line({194, 54}, {164, 14}, 10), kTimber);
    Shape footing = box({30, 320, 340, 48}, 4);
    piece(canvas, footing, kStone);
    masonry(canvas, footing, 16, 38, kStone.darker(0.55f));
    piece(canvas, polygon({{150, 368}, {160, 330}, {240, 330}, {250, 368}}), kStone.darker(0.1f));
    Shape door = box({166, 226, 68, 110}, 34) | box({166, 290, 68, 46});
    canvas.fill(door.grown(7), kTimber.darker(0.6f));
    canvas.fill(door, weathered(kTimber, door.bounds, 0.2f));
    for (float x : {183.f, 200.f, 217.f}) canvas.fill(door & box({x - 1, 226, 2, 120}), kTimber.darker(0.6f));
    canvas.fill(circle({188, 292}, 5).outline(2.5f) | circle({212, 292}, 5).outline(2.5f), kGold);
    // The banner hangs from the gable: the guild's colour with a gold hem and a star.
    Shape banner = polygon({{174, 104}, {226, 104}, {226, 184}, {200, 168}, {174, 184}});
    piece(canvas, banner, color, 0.05f);
    // Shrinking the banner before taking its outline puts the hem inside the cloth, parallel to
    // its edge.
    canvas.fill(banner.grown(-5).outline(3), kGold);
    emboss(canvas, star({200, 136}, 5, 15, 7), kGold, 2);
    piece(canvas, box({166, 96, 68, 10}, 4), kTimber.darker(0.2f));
    for (float x : {36.f, 364.f}) tuft(canvas, {x, 370}, 22);
}

// A golem of rock: rough boulders held together by the light in their cracks.
void golem(Canvas& canvas, Color color) {
    shadowUnder(canvas, {200, 380}, 130);
    Color stone = kStone.mixed(rgb(0x7a6a58), 0.4f);
    // Paints one boulder and returns its grown shape, so that the caller can clip further details
    // to it, as the body does with its cracks.
    auto rock = [&](std::vector<Point> corners, Color tone) {
        Shape shape = polygon(std::move(corners)).grown(4);
        piece(canvas, shape, tone, 0.3f);
        Rect area = shape.bounds;
        // The moss ellipse is centred on the top edge, so clipping leaves just its lower half as a
        // cap, about 28% of the boulder's height deep. It sits a tenth of the width to the left,
        // towards the light.
        canvas.fill(shape & ellipse({area.center().x - area.size.width * 0.1f, area.minY()}, area.size.width * 0.45f,
                                    area.size.height * 0.28f),
                    kMoss.faded(0.65f));
        return shape;
    };
    // Mirrors corners about the middle line x = 200: a side of 1 keeps them, and -1 turns 118 into
    // 282. Since only the outline is mirrored, piece() still lights both sides from the top left.
    auto mirrored = [](std::vector<Point> corners, float side) {
        for (Point& corner : corners) corner.x = 200 + side * (corner.x - 200);
        return corners;
    };
    for (float side : {-1.f, 1.f}) {
        rock(mirrored({{118, 380}, {124, 318}, {176, 310}, {186, 380}}, side), stone.darker(0.15f));
    }
    // The body comes after the legs and hides their tops, and the head comes last over the
    // shoulders.
    Shape body =
        rock({{110, 310}, {96, 214}, {124, 150}, {196, 136}, {276, 148}, {306, 206}, {292, 312}, {206, 334}}, stone);
    canvas.fill(body & (line({162, 186}, {192, 236}, 5) | line({192, 236}, {176, 292}, 4) |
                        line({238, 196}, {226, 262}, 4) | line({226, 262}, {250, 290}, 3)),
                color);
    // Additive blending brightens the stone around the cracks instead of covering it with the
    // accent colour.
    canvas.soft(circle({204, 238}, 24), 14, color.faded(0.6f), Blend::kAdd);
    for (float side : {-1.f, 1.f}) {
        rock(mirrored({{108, 146}, {66, 160}, {52, 236}, {76, 276}, {112, 262}, {126, 196}}, side),
             stone.darker(0.05f));
        rock(mirrored({{80, 268}, {44, 280}, {40, 340}, {70, 356}, {104, 340}, {108, 286}}, side),
             stone.lighter(0.05f));
        canvas.fill(line(Point(200 + side * 130, 286), Point(200 + side * 134, 326), 2.5f), stone.darker(0.6f));
    }
    rock({{156, 152}, {146, 100}, {170, 66}, {226, 62}, {254, 96}, {246, 150}, {200, 164}}, stone.lighter(0.08f));
    piece(canvas, polygon({{144, 112}, {200, 100}, {256, 110}, {250, 124}, {200, 118}, {150, 126}}).grown(2),
          stone.darker(0.25f), 0.25f);
    // Each eye is a dark socket, an additive glow and then a pale core. In another order the
    // socket would put out the light.
    for (float x : {178.f, 222.f}) {
        canvas.fill(ellipse({x, 136}, 11, 7), kDark);
        canvas.soft(circle({x, 136}, 10), 8, color, Blend::kAdd);
        canvas.fill(ellipse({x, 136}, 7, 4.5f), color.lighter(0.6f));
    }
    canvas.fill(line({184, 154}, {200, 150}, 3.5f) | line({200, 150}, {216, 155}, 3.5f), kDark.faded(0.7f));
}

// The straw-and-timber dummy of the training ground, with a target on its chest.
void dummy(Canvas& canvas, Color color) {
    shadowUnder(canvas, {200, 378}, 110);
    piece(canvas, polygon({{120, 380}, {150, 350}, {250, 350}, {280, 380}}), kTimber.darker(0.2f));
    piece(canvas, box({190, 100, 20, 270}, 4), kTimber);
    piece(canvas, box({76, 164, 248, 18}, 6), kTimber.darker(0.05f));
    for (float side : {-1.f, 1.f}) {
        float x = 200 + side * 116;
        Shape fist = ellipse({x, 173}, 20, 26);
        piece(canvas, fist, kThatch, 0.3f);
        canvas.fill(fist & box({x - 30, 166, 60, 5}), kTimber.darker(0.4f));
    }
    Shape body = blob({{140, 170}, {140, 170}, {260, 170}, {260, 170}, {268, 250}, {246, 320}, {154, 320}, {132, 250}});
    piece(canvas, body, kThatch, 0.3f);
    // A fixed seed keeps the straws in the same places on each run.
    Dice dice(7);
    for (int i = 0; i < 40; ++i) {
        Point from = dice.inside({146, 180, 108, 130});
        // Straws start as low as 310 and are 24 long, so they could end at 334, below the body.
        // Clipping to the body less 3 keeps them off its outline.
        canvas.fill(body.grown(-3) & line(from, from + Point(dice.between(-3, 3), 24), 1.6f), kThatch.darker(0.35f));
    }
    for (float y : {196.f, 298.f}) canvas.fill(body & box({100, y, 200, 7}), rgb(0x6a3a1a));
    // The rings go from the largest to the smallest, as each covers the middle of the one before.
    // They share the shading area of the outer ring, so the light runs on across the whole target.
    for (auto [radius, tone] : {std::pair(36.f, kParchment), {26.f, color}, {16.f, kParchment}, {7.f, color}})
        canvas.fill(circle({200, 248}, radius), shaded(tone, {164, 212, 72, 72}, 0.2f));
    canvas.fill(circle({200, 248}, 36).outline(3), kDark.faded(0.6f));
    for (float side : {-1.f, 1.f})
        piece(canvas, polygon({{200 + side * 52, 316}, {200 + side * 40, 352}, {200 + side * 58, 356}}), kThatch);
    Shape sack = blob({{200, 56}, {244, 80}, {244, 140}, {200, 156}, {156, 140}, {156, 80}});
    piece(canvas, sack, rgb(0xd8c08a), 0.22f);
    canvas.fill(sack & box({150, 140, 100, 8}), rgb(0x6a3a1a));
    piece(canvas, polygon({{186, 58}, {200, 32}, {214, 58}}), kThatch);
    for (float x : {184.f, 216.f})
        canvas.fill(line({x - 7, 94}, {x + 7, 108}, 3.5f) | line({x + 7, 94}, {x - 7, 108}, 3.5f), kDark);
    canvas.fill(curve({184, 126}, {200, 120}, {216, 128}, 1.8f, 1.8f), kDark);
    for (float x : {190.f, 200.f, 210.f}) canvas.fill(line({x, 120}, {x + 1, 130}, 1.6f), kDark);
}

// The names that recipes use, each with its painter. A new landmark needs a function above, drawn
// in the square of 400, and an entry here.
const std::pair<const char*, Painter> kLandmarks[] = {
    {"tower", tower}, {"barrow", barrow}, {"well", well}, {"hall", hall}, {"golem", golem}, {"dummy", dummy},
};

}  // namespace

// 400 is the side of the square in which the coordinates above are written, so it must not change
// without them. The result is optional and has to be checked before use.
std::optional<Canvas> landmark(const std::string& name, Color color) {
    return paintNamed(kLandmarks, name, color, 400);
}

}  // namespace art
