/*
 * Draws the things that stand in a landscape, coloured by a mood picked from a table. A caller
 * gets its mood from `moodOf` and hands it to most of the drawing functions together with a foot
 * point and a height. Irregular shapes draw their chances from dice seeded by the foot, so no
 * random state is shared between calls. Light comes from the left throughout, and parts are
 * painted from back to front.
 */
#include "tools/pack/art/Scenery.h"
#include "tools/pack/art/Noise.h"

namespace art {
namespace {

// Rows are filled by position, so they must keep the order of the fields in `Mood`. The first row
// is the default when a recipe names no mood. `stars` may exceed 1, as in the last row.
constexpr Mood kMoods[] = {
    {"night", rgb(0x070b24), rgb(0x182a5c), rgb(0x4a6ca0), rgb(0xcfe0ff), rgb(0x0c1430), rgb(0x25455a), rgb(0xff9030),
     1, 0.3f, Mood::kPines},
    {"dusk", rgb(0x10143c), rgb(0x5c3468), rgb(0xf08a50), rgb(0xffc880), rgb(0x171230), rgb(0x54404a), rgb(0xff9030),
     0.7f, 0.22f, Mood::kPines},
    {"dawn", rgb(0x3a5a9c), rgb(0xb090b8), rgb(0xffd0a0), rgb(0xfff0c8), rgb(0x2c3460), rgb(0x5f7c50), rgb(0xffe0a0),
     0.1f, 0.35f, Mood::kPines},
    {"forest", rgb(0x2a68b0), rgb(0x70b0d8), rgb(0xcfe8d8), rgb(0xfff8d0), rgb(0x16403c), rgb(0x528a3e), rgb(0xf0ffa0),
     0, 0.15f, Mood::kPines},
    {"autumn", rgb(0x34507c), rgb(0xa09098), rgb(0xf8d090), rgb(0xffe0a0), rgb(0x582818), rgb(0x94692e), rgb(0xffa030),
     0, 0.1f, Mood::kPines},
    {"snow", rgb(0x24407c), rgb(0x6c94c8), rgb(0xd8e8f8), rgb(0xffffff), rgb(0x24406c), rgb(0xb4cae4), rgb(0xffffff),
     0.2f, 0.8f, Mood::kPines},
    {"desert", rgb(0x3c6c9c), rgb(0xc8a890), rgb(0xffd898), rgb(0xfff0c0), rgb(0x6c3424), rgb(0xc8924e), rgb(0xffe0a0),
     0, 0, Mood::kDeadTrees},
    {"marsh", rgb(0x081c24), rgb(0x1c4848), rgb(0x74a080), rgb(0xd8f0b0), rgb(0x0a1e20), rgb(0x2e4a36), rgb(0xb0ff70),
     0.4f, 0, Mood::kDeadTrees},
    {"volcano", rgb(0x14060c), rgb(0x541418), rgb(0xe85820), rgb(0xffa040), rgb(0x180a10), rgb(0x4a2c2a), rgb(0xff7020),
     0, 0, Mood::kDeadTrees},
    {"storm", rgb(0x10141e), rgb(0x323c54), rgb(0x8894a8), rgb(0xc8d8f0), rgb(0x121824), rgb(0x414c54), rgb(0xa0c8ff),
     0, 0.25f, Mood::kPines},
    {"astral", rgb(0x0a0628), rgb(0x341c70), rgb(0x9060c8), rgb(0xf0d0ff), rgb(0x140c34), rgb(0x3c3270), rgb(0x80e8ff),
     1.3f, 0.2f, Mood::kCrystals},
};

// The same foot gives the same seed, so a redrawn thing keeps its form, while moving it may change
// it: (10, 20) gives 2690. Going through `int` matters left of or above the canvas, as converting
// a negative float straight to unsigned is undefined.
Dice diceAt(Point foot) { return Dice(std::uint32_t(int(foot.x * 7 + foot.y * 131))); }

// Lit from the left.
Paint sideLit(const Mood& mood, Color color, float x, float halfWidth) {
    return Paint::linear({x - halfWidth, 0}, {x + halfWidth, 0},
                         {color.mixed(mood.sun, 0.2f), color, color.darker(0.3f)});
}

void drawPine(Canvas& canvas, const Mood& mood, Point foot, float height, Color color) {
    Dice dice = diceAt(foot);
    // A height of 100 gives 7 tiers; below 42 there are 3, and from 182 up there are 13.
    int tiers = std::clamp(int(height / 14), 3, 13);
    canvas.fill(capsule(foot, foot - Point(0, height / 2), height / 45, height / 70), color.darker(0.3f));
    // Starts with the widest tier, whose hem is a tenth of the height above the foot, and works
    // upwards. A tip reaches two drops above its hem, so the next tier overlaps it and no gap
    // shows; the top tier reaches only 1.2.
    for (int tier = tiers; tier > 0; --tier) {
        float share = float(tier) / float(tiers), drop = height * 0.9f / float(tiers);
        Point hem = foot - Point(0, height * (1 - 0.9f * share)), tip = hem - Point(0, drop * (tier > 1 ? 2 : 1.2f));
        float left = height * (0.2f * share + 0.015f) * dice.between(0.8f, 1.15f),
              right = left * dice.between(0.85f, 1.15f);
        auto at = [&](float across, float up) { return hem + Point(across, -drop * up); };
        canvas.fill(
            polygon({tip, at(right * 0.5f, 0.7f), at(right, dice.between(-0.2f, 0.2f)), at(right * 0.55f, 0.15f),
                     at(right * 0.35f, -0.15f), at(0, 0.15f), at(-left * 0.4f, -0.15f), at(-left * 0.55f, 0.15f),
                     at(-left, dice.between(-0.2f, 0.2f)), at(-left * 0.5f, 0.7f)}),
            sideLit(mood, color, foot.x - left * 0.3f, left));
    }
}

// The dice are passed by reference so that each twig continues one sequence; with copies, twigs
// would repeat each other. The shrinking radius ends the recursion: 3, 1.8, 1.08 and 0.648 make
// four generations, 15 pieces in all.
void drawBranch(Canvas& canvas, Dice& dice, Point from, float degrees, float length, float radius, Color color) {
    Point to = polar(from, degrees, length);
    canvas.fill(capsule(from, to, radius, radius * 0.62f), color);
    if (radius < 0.7f) return;
    for (float side : {-1.f, 1.f}) {
        float turn = side * dice.between(10, 42);
        drawBranch(canvas, dice, to, degrees + turn, length * dice.between(0.5f, 0.78f), radius * 0.6f, color);
    }
}

void drawCrystals(Canvas& canvas, const Mood& mood, Point foot, float height, Color color) {
    // At a height of 100 the shards are 40, 33 and 65 tall, with the tallest last, in front of the
    // others.
    for (auto [degrees, share] : {std::pair(-24.f, 0.4f), {27.f, 0.33f}, {3.f, 0.65f}}) {
        float tall = height * share, half = tall / 8;
        Shape shard =
            polygon({{-half / 2, 0}, {-half, -tall * 0.78f}, {0, -tall}, {half, -tall * 0.78f}, {half / 2, 0}});
        auto place = [&, degrees = degrees](const Shape& part) { return part.rotated(degrees, {}).moved(foot); };
        canvas.fill(place(shard), Paint::vertical(foot.y - tall, foot.y, {color.mixed(mood.motes, 0.65f), color}));
        // Covers the right half with the plain colour, which dulls the glow there and makes a
        // ridge down the middle.
        canvas.fill(place(shard & box({0, -tall, tall, tall})), color.faded(0.55f));
    }
}

}  // namespace

// The reference points into the static table, so it stays valid for as long as the program runs.
const Mood& moodOf(const Recipe& recipe) { return choose(recipe, "mood", kMoods); }

void drawGrowth(Canvas& canvas, const Mood& mood, Point foot, float height, Color color) {
    Dice dice = diceAt(foot);
    switch (mood.growth) {
    case Mood::kPines: return drawPine(canvas, mood, foot, height, color);
    case Mood::kDeadTrees:
        // A length shrinks to at most 0.78 of the one before. A tree 96 high starts with about 31,
        // and its four generations stretch to 88 at most.
        return drawBranch(canvas, dice, foot, dice.between(-9, 9), height * 0.32f, height / 32, color);
    case Mood::kCrystals: return drawCrystals(canvas, mood, foot, height, color);
    }
}

void drawTower(Canvas& canvas, const Mood& mood, Point foot, float height, Color stone, bool lit) {
    // Designed 100 tall, with its foot at the origin.
    float scale = height / 100;
    auto place = [&](const Shape& part) { return part.scaled(scale).moved(foot); };
    // The base goes 14 below the foot, so the tower stands in the ground and not on top of it.
    Shape body = polygon({{-19, 14}, {-15, -14}, {-10, -78}, {-16, -86}, {16, -86}, {10, -78}, {15, -14}, {19, 14}}) |
                 box({-16, -93, 32, 8});
    for (float x : {-16.f, -7.f, 2.f, 11.f}) body = body | box({x, -99, 5, 8});
    Point fire = foot - Point(0, height * 0.93f);
    // Glow and flames come before the body, so that the battlements hide the root of the fire. The
    // inner flame is mirrored to keep its tongues from repeating the outer ones.
    if (lit) {
        canvas.light(fire, height * 1.9f, kEmber.faded(0.6f));
        canvas.fill(place(flame({0, -90}, 27, 50)),
                    Paint::vertical(fire.y - height / 2, fire.y, {rgb(0xf04818), rgb(0xffb030)}));
        canvas.fill(place(flame({0, -90}, 15, 30).mirrored(0)), rgb(0xfff0b8));
    }
    canvas.fill(place(body), sideLit(mood, stone, foot.x, 15 * scale).grained(0.25f, 5 * scale));
    for (float y : {-86.f, -56.f, -26.f}) {
        canvas.fill(place(body & box({-20, y, 40, 2.5f})), stone.darker(0.45f));
        canvas.fill(place(box({-2.2f, y + 12, 4.4f, 10}, 2.2f)), lit ? rgb(0xffc860) : stone.darker(0.7f));
    }
    // A second, smaller glow, after the body, throws firelight onto the stone.
    if (lit) canvas.light(fire, height * 0.6f, kEmber.faded(0.75f));
}

void drawBoulder(Canvas& canvas, const Mood& mood, Point foot, float height) {
    Dice dice = diceAt(foot);
    auto at = [&](float x, float y) {
        return foot + Point(x + dice.between(-0.15f, 0.15f), y * dice.between(0.8f, 1.1f)) * height;
    };
    // Corners are fixed once because both polygons use them. Calling `at` again would throw new
    // dice, and the lit face would no longer meet the outline.
    Point left = at(-1, 0), shoulder = at(-0.65f, -0.7f), top = at(0.1f, -1), middle = at(0, -0.45f);
    Color stone = mood.ground.grey().mixed(mood.rock, 0.45f);
    canvas.soft(ellipse(foot + Point(height * 0.3f, 0), height * 1.3f, height * 0.3f), height / 5,
                mood.rock.faded(0.5f));
    canvas.fill(polygon({left, shoulder, top, at(0.75f, -0.6f), at(1, 0), at(0, 0.18f)}), stone);
    canvas.fill(polygon({left, shoulder, top, middle}), stone.mixed(mood.sun, 0.25f));
}

void drawGrass(Canvas& canvas, Point foot, float height, Color color) {
    Dice dice = diceAt(foot);
    for (float lean : {-38.f, -14.f, 8.f, 32.f}) {
        // Roots shift the same way as the blades lean, so the tuft fans out: at a height of 40 the
        // first blade starts 9.5 to the left.
        Point root = foot + Point(lean * height / 160, 0);
        canvas.fill(
            capsule(root, polar(root, lean + dice.between(-8, 8), height * dice.between(0.6f, 1)), height / 14, 0.1f),
            color);
    }
}

}  // namespace art
