// The faces that players send each other, designed in a square of 200.
#include "tools/pack/art/Props.h"

namespace art {
namespace {

// Shared by the painters below, so that outlines, mouths and tears match from face to face.
constexpr Color kFeature = rgb(0x2a1420), kMouth = rgb(0x6a1a24), kTear = rgb(0x58b0f0);

// Gold, leaning towards the colour given.
void head(Canvas& canvas, Color tone) {
    // The disc spans 8 to 192. Painters call this first, because the features lie on top of it.
    part(canvas, circle({100, 100}, 92), kGold.mixed(tone, 0.3f));
    canvas.soft(ellipse({76, 50}, 34, 18).rotated(-30, {76, 50}), 12, kWhite.faded(0.35f));
}

void eyes(Canvas& canvas, float y = 84) {
    // The two eyes mirror each other about x 100, the middle of the head.
    for (float x : {70.f, 130.f}) canvas.fill(ellipse({x, y}, 11, 16), kFeature);
}

// Arcs for eyes shut, bent up in a laugh or down in sleep.
void shutEyes(Canvas& canvas, float bend) {
    // `bend` moves only the middle point: -22 lifts it to 66 for a laugh, 14 lowers it to 102 for
    // sleep.
    for (float x : {70.f, 130.f}) canvas.fill(curve({x - 16, 88}, {x, 88 + bend}, {x + 16, 88}, 5, 5), kFeature);
}

void openMouth(Canvas& canvas, Rect area) {
    // The ellipse's vertical radius is the area's full height, and the box cuts it flat at the
    // top. The mouth therefore reaches half a height below the area: the grin's area ends at 160,
    // its mouth at 181.
    Shape mouth = ellipse(area.center(), area.size.width / 2, area.size.height) & box({0, area.minY(), 200, 200});
    canvas.fill(mouth.grown(3), kFeature);
    canvas.fill(mouth, kMouth);
    // The tongue's centre lies at the mouth's lowest point, and the intersection keeps it within
    // the lips.
    canvas.fill(mouth & circle({area.center().x, area.maxY() + area.size.height * 0.5f}, area.size.width * 0.36f),
                rgb(0xe05a6a));
}

void tear(Canvas& canvas, Point at) {
    // `at` is the centre of the round end; the tip is 26 above it. Blending smooths the corners
    // where the two shapes meet.
    Shape drop = circle(at, 10).blended(polygon({at + Point(-7, -6), at + Point(7, -6), at + Point(0, -26)}), 3);
    canvas.fill(drop.grown(2), kTear.darker(0.5f));
    canvas.fill(drop, kTear);
}

void grin(Canvas& canvas, Color color) {
    head(canvas, color);
    eyes(canvas);
    openMouth(canvas, {48, 118, 104, 42});
}

void laugh(Canvas& canvas, Color color) {
    head(canvas, color);
    shutEyes(canvas, -22);
    openMouth(canvas, {40, 112, 120, 56});
    tear(canvas, {34, 104});
    tear(canvas, {166, 104});
}

void smitten(Canvas& canvas, Color color) {
    head(canvas, color);
    for (float x : {70.f, 130.f}) {
        // Grown by 1, the triangle is 22 wide to either side, which matches the outer edges of the
        // two lobes.
        Shape heart = circle({x - 10, 78}, 12) | circle({x + 10, 78}, 12) |
                      polygon({{x - 21, 83}, {x + 21, 83}, {x, 106}}).grown(1);
        canvas.fill(heart.grown(2), kFeature);
        canvas.fill(heart, rgb(0xe83848));
    }
    canvas.fill(curve({60, 128}, {100, 168}, {140, 128}, 6, 6), kFeature);
}

void sad(Canvas& canvas, Color color) {
    head(canvas, color);
    eyes(canvas, 90);
    // The inner ends at y 60 are higher than the outer ones at 68, which gives a worried brow;
    // angry() slopes them the other way.
    for (float side : {-1.f, 1.f}) canvas.fill(line({100 + side * 18, 60}, {100 + side * 48, 68}, 7), kFeature);
    canvas.fill(curve({66, 156}, {100, 124}, {134, 156}, 6, 6), kFeature);
    tear(canvas, {134, 124});
}

void angry(Canvas& canvas, Color color) {
    head(canvas, color);
    // The red wash comes before the features so that they keep their colours, and kAtop keeps the
    // head's smooth edge from getting heavier.
    canvas.fill(circle({100, 100}, 92), rgb(0xe04830, 0.45f), Blend::kAtop);
    eyes(canvas, 92);
    for (float side : {-1.f, 1.f}) canvas.fill(line({100 + side * 14, 76}, {100 + side * 52, 58}, 10), kFeature);
    canvas.fill(curve({70, 150}, {100, 132}, {130, 150}, 6, 6), kFeature);
}

// A rogue's smile behind a mask.
void masked(Canvas& canvas, Color color) {
    head(canvas, color);
    // A corner radius of 21 is half the height, so the ends are round. The polygon adds the knot
    // at the left.
    Shape mask = box({24, 64, 152, 42}, 21) | polygon({{26, 78}, {4, 62}, {14, 90}});
    canvas.fill(mask.grown(2), kInk);
    // The gradient spans exactly the band's height, 64 to 106.
    canvas.fill(mask, Paint::vertical(64, 106, {rgb(0x3a3a58), rgb(0x141428)}));
    for (float x : {70.f, 130.f}) canvas.fill(ellipse({x, 86}, 13, 8), kWhite.faded(0.9f));
    // The right corner ends 10 higher than the left, which makes the smile lopsided.
    canvas.fill(curve({68, 138}, {112, 158}, {140, 128}, 5, 6), kFeature);
}

void sleepy(Canvas& canvas, Color color) {
    head(canvas, color);
    shutEyes(canvas, 14);
    canvas.fill(ellipse({100, 142}, 12, 15), kFeature);
    // The smaller letter is placed higher and further right, so the pair seems to drift away.
    canvas.fill(centered(text("z", 48), {154, 48}) | centered(text("z", 32), {178, 22}), kFeature);
}

const std::pair<const char*, Painter> kList[] = {
    {"grin", grin},   {"laugh", laugh},   {"smitten", smitten}, {"sad", sad},
    {"angry", angry}, {"masked", masked}, {"sleepy", sleepy},
};

}  // namespace

// The span refers to kList without copying it, so a new face needs only an entry there.
const std::span<const std::pair<const char*, Painter>> kFaces = kList;

}  // namespace art
