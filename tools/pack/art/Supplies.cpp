// A traveller's kit and the lore of the Vale, designed in a square of 200.
#include "tools/pack/art/Props.h"

namespace art {
namespace {

constexpr Color kLeather = rgb(0x9a6236), kLinen = rgb(0xeadfc4), kLeaf = rgb(0x4f9a3a);

// A soul: a pale fire that looks back.
void wisp(Canvas& canvas, Color color) {
    // The foot at 192 and the height of 184 put the tip near y 8. The circle widens the lower part
    // into a head for the face.
    Shape body = flame({100, 192}, 150, 184).blended(circle({100, 132}, 54), 12);
    // Glow, dark rim and body are painted from the widest to the narrowest, so each leaves only
    // its margin showing.
    canvas.soft(body.grown(6), 10, rgb(0x5fe0d8, 0.55f));
    canvas.fill(body.grown(2), rgb(0x0e4050));
    canvas.fill(body, Paint::radial({100, 136}, 96, {rgb(0xe8fffa), rgb(0x7ce8dc), rgb(0x2a9aa8), rgb(0x1a5a78)}));
    // The inner flame is the one part that takes the caller's colour; the rest stays teal.
    canvas.fill(flame({100, 176}, 64, 96), color.lighter(0.6f).faded(0.35f), Blend::kAdd);
    for (float x : {80.f, 120.f}) canvas.fill(ellipse({x, 128}, 9, 14), rgb(0x0c2438, 0.9f));
    canvas.fill(ellipse({100, 158}, 6, 8), rgb(0x0c2438, 0.8f));
}

// A quill stood in its inkwell.
void quill(Canvas& canvas, Color color) {
    // The tip at (188, 8) is given twice to keep it sharp, while the other points are rounded off.
    Shape vane = blob({{66, 118}, {92, 70}, {132, 32}, {188, 8}, {188, 8}, {164, 58}, {128, 96}, {84, 126}});
    part(canvas, vane, kParchment.mixed(color, 0.2f));
    for (int i = 1; i < 8; ++i) {
        // Steps along the shaft in eighths, without its two ends: i = 4 gives (125, 70).
        Point on = Point(64, 130) + (Point(186, 10) - Point(64, 130)) * (float(i) / 8);
        canvas.fill(vane.grown(-3) & line(on, on + Point(-20, -30), 2), kInk.faded(0.18f), Blend::kAtop);
    }
    canvas.fill(curve({60, 136}, {112, 84}, {186, 10}, 3.5f, 1), rgb(0x8a7a60));
    // Shaft and nib are painted before the well, which then hides their lower ends, so the quill
    // seems to stand in it.
    part(canvas, line({44, 160}, {64, 132}, 7), rgb(0x3a3a48));
    Shape well = box({22, 134, 84, 52}, 16) | box({42, 120, 44, 22}, 6);
    part(canvas, well, rgb(0x2a3a5a));
    canvas.fill(ellipse({64, 122}, 20, 5), kInk);
    canvas.soft(ellipse({44, 156}, 8, 14), 4, kWhite.faded(0.35f));
    part(canvas, box({38, 114, 52, 10}, 4), color);
}

// A broad oak in leaf.
void tree(Canvas& canvas, Color color) {
    Shape trunk =
        polygon(
            {{82, 192}, {90, 130}, {70, 100}, {92, 108}, {100, 90}, {108, 108}, {132, 96}, {112, 132}, {120, 192}}) |
        curve({84, 188}, {68, 190}, {56, 196}, 6, 2) | curve({116, 188}, {134, 190}, {146, 196}, 6, 2);
    // The trunk goes under the crown, whose lowest circle reaches down to y 140 and covers the
    // tops of the branches.
    part(canvas, trunk, kWood);
    Shape crown = circle({100, 64}, 50) | circle({54, 90}, 38) | circle({146, 90}, 38) | circle({72, 48}, 34) |
                  circle({130, 46}, 34) | circle({100, 106}, 34);
    part(canvas, crown, kLeaf);
    // Shrinking the crown by 4 keeps the shade off its rim, so the edge stays light all round.
    for (Point shade : {Point(62, 104), Point(138, 104), Point(100, 118)})
        canvas.fill(crown.grown(-4) & circle(shade, 26), kLeaf.darker(0.3f), Blend::kAtop);
    for (Point shine : {Point(78, 40), Point(124, 38), Point(100, 58)})
        canvas.soft(circle(shine, 14), 8, kLeaf.lighter(0.45f), Blend::kAtop);
    for (Point fruit : {Point(66, 84), Point(112, 76), Point(144, 96), Point(90, 104), Point(126, 52)})
        part(canvas, circle(fruit, 7), color);
}

// A leather satchel with its flap buckled.
void satchel(Canvas& canvas, Color color) {
    // The box keeps the upper half of the ring as a strap. Its cut ends at y 78 vanish behind the
    // body, which starts at y 62 and so has to be painted afterwards.
    part(canvas, circle({100, 78}, 66).outline(11) & box({0, 0, 200, 78}), kLeather.darker(0.3f));
    Shape body = box({26, 62, 148, 124}, 28);
    part(canvas, body, kLeather);
    part(canvas, box({52, 124, 96, 52}, 14), kLeather.darker(0.12f));
    // The doubled upper corners stay square against the body; the single points below give the
    // flap its round lip.
    Shape flap = blob({{26, 66}, {26, 66}, {174, 66}, {174, 66}, {170, 112}, {100, 132}, {30, 112}});
    part(canvas, flap, kLeather.lighter(0.12f));
    canvas.fill(flap.grown(-7).outline(1.6f), kLeather.darker(0.5f));
    part(canvas, box({92, 104, 16, 46}, 4), kLeather.darker(0.35f));
    // The buckle is a frame, so the strap painted just before it shows through the opening.
    part(canvas, box({84, 128, 32, 26}, 5).outline(6), color);
}

// A purse drawn shut with a cord of that colour.
void pouch(Canvas& canvas, Color color) {
    // The gathered neck comes first, because the sack and then the cord overlap its lower edge.
    part(canvas, blob({{56, 18}, {100, 38}, {144, 18}, {136, 64}, {64, 64}}), kLeather.lighter(0.1f));
    Shape sack = blob({{70, 64}, {70, 64}, {130, 64}, {130, 64}, {178, 126}, {164, 186}, {36, 186}, {22, 126}});
    part(canvas, sack, kLeather);
    // The folds start together at (100, 70) and fan out: 64, 100 and 136 end at about 53, 100 and
    // 147.
    for (float x : {64.f, 100.f, 136.f})
        canvas.fill(sack.grown(-4) & curve({100, 70}, {x, 110}, {x * 1.3f - 30, 186}, 1.5f, 3), kInk.faded(0.18f));
    part(canvas, line({60, 68}, {140, 68}, 11), color);
    part(canvas, curve({132, 72}, {150, 100}, {142, 128}, 4, 3) | circle({142, 132}, 7), color);
}

// A broken piece, jagged and cracked.
void shard(Canvas& canvas, Color color) {
    Shape piece =
        polygon({{104, 4}, {146, 72}, {132, 98}, {156, 150}, {112, 196}, {88, 150}, {54, 160}, {70, 100}, {48, 62}});
    part(canvas, piece, color);
    // Darkens what lies right of a line that bends at (100, 100), so the flat piece seems to have
    // two faces. The cracks meet at the same point.
    canvas.fill(piece & polygon({{104, 0}, {200, 0}, {200, 200}, {112, 200}, {100, 100}}), kInk.faded(0.22f),
                Blend::kAtop);
    Shape crack = line({80, 70}, {100, 100}, 3) | line({100, 100}, {106, 160}, 3) | line({100, 100}, {130, 88}, 3);
    // Cutting with the shrunken piece ends the cracks about 8 short of the edge, however far their
    // lines run.
    canvas.fill(piece.grown(-8) & crack, color.lighter(0.7f), Blend::kAtop);
}

// A roll of linen, its end unwound; the thread woven along its edge takes the colour.
void bandage(Canvas& canvas, Color color) {
    Shape tail = blob({{88, 150}, {130, 140}, {164, 160}, {194, 150}, {190, 178}, {156, 186}, {126, 168}, {88, 176}});
    part(canvas, tail, kLinen.darker(0.1f));
    // Of the outline moved up by 18, only its lower edge still falls inside the tail. That leaves
    // one stripe which follows the waves of the hem.
    canvas.fill(tail.grown(-5) & tail.moved({0, -18}).outline(3), color, Blend::kAtop);
    // The box spans y 52 to 164, the full height of the ellipse, so the two join into a cylinder
    // without a step. The matching right end is painted further down.
    Shape roll = box({64, 52, 44, 112}) | ellipse({64, 108}, 24, 56);
    part(canvas, roll, kLinen);
    // The weave of the cloth.
    for (float at = 0; at < 240; at += 9) {
        // Each step adds two crossing threads: at 90 they run from (30, 40) to (90, 180) and from
        // (90, 40) to (30, 180). The cloth's shape trims whatever sticks out.
        Shape threads = line({at - 60, 40}, {at, 180}, 1.2f) | line({at, 40}, {at - 60, 180}, 1.2f);
        canvas.fill((roll | tail).grown(-3) & threads, kInk.faded(0.07f), Blend::kAtop);
    }
    canvas.fill(roll.grown(-2) & box({40, 60, 80, 5}), color, Blend::kAtop);
    // The end face is painted after the weave and the coloured band, which would otherwise run
    // across it.
    part(canvas, ellipse({108, 108}, 24, 56), kLinen.lighter(0.3f));
    // Scaling both radii by the same factor keeps the rings in the proportions of the face; 0.5
    // gives 12 by 28.
    for (float r : {0.74f, 0.5f}) canvas.fill(ellipse({108, 108}, 24 * r, 56 * r).outline(2), kLinen.darker(0.3f));
    canvas.fill(ellipse({108, 108}, 7, 16), kLinen.darker(0.45f));
}

// A sheet of the night sky, its stars joined into a figure.
void chart(Canvas& canvas, Color color) {
    Color paper = kParchment.darker(0.06f);
    part(canvas, box({34, 34, 132, 132}, 3), paper);
    // The corners of the sheet lie about 93 from its middle, just within the radius of 96, so the
    // brown is strongest there.
    canvas.fill(box({34, 34, 132, 132}), Paint::radial({100, 100}, 96, {kWhite.faded(0), rgb(0x8a5a2a, 0.25f)}),
                Blend::kAtop);
    // The rollers cover y 19 to 41 and 159 to 181, and so hide the upper and lower edges of the
    // sheet.
    for (float y : {30.f, 170.f}) {
        part(canvas, line({30, y}, {170, y}, 22), paper.darker(0.12f));
        for (float x : {22.f, 178.f}) part(canvas, circle({x, y}, 9), kWood);
    }
    const Point stars[] = {{58, 138}, {80, 104}, {110, 116}, {128, 78}, {150, 96}, {100, 62}};
    // Six stars need five lines, and the figure stays open. A change to the number of stars must
    // change the 6 too. The lines come first so that the stars cover their ends.
    for (int i = 0; i + 1 < 6; ++i) canvas.fill(line(stars[i], stars[i + 1], 2.5f), rgb(0x2a3a6a, 0.7f));
    for (Point at : stars) part(canvas, star(at, 5, 12, 5), color);
}

// A banner hung from its crossbar, its tails forked.
void banner(Canvas& canvas, Color color) {
    Shape cloth = polygon({{50, 30}, {150, 30}, {150, 184}, {100, 152}, {50, 184}});
    part(canvas, cloth, color);
    // The gold line runs 9 inside the edge and follows the fork, since it is made from the cloth
    // itself.
    canvas.fill(cloth.grown(-9).outline(3), kGold.faded(0.8f));
    part(canvas, star({100, 90}, 5, 30, 13), kGold);
    // The bar reaches down to y 32 and covers the top edge of the cloth at y 30.
    part(canvas, line({30, 26}, {170, 26}, 12), kWood);
    for (float x : {26.f, 174.f}) part(canvas, circle({x, 26}, 10), kGold);
    part(canvas, curve({100, 24}, {100, 4}, {100, 2}, 3, 3), kWood.darker(0.3f));
}

// The names by which the painters are listed; a painter without a row here is not part of
// kSupplies.
const std::pair<const char*, Painter> kList[] = {
    {"wisp", wisp},   {"quill", quill},   {"tree", tree},   {"satchel", satchel}, {"bandage", bandage},
    {"chart", chart}, {"banner", banner}, {"pouch", pouch}, {"shard", shard},
};

}  // namespace

// The span only points at the array, which has static storage and so lasts as long as the program.
const std::span<const std::pair<const char*, Painter>> kSupplies = kList;

}  // namespace art
