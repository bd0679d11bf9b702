// Painted things, each designed in a square of 200.
#include "tools/pack/art/Props.h"

namespace art {

// The rim reaches 2 beyond the shape, so a part painted over another is set off by a dark seam.
// Painters therefore work from back to front.
void part(Canvas& canvas, const Shape& shape, Color color) {
    canvas.fill(shape.grown(2), color.darker(0.75f));
    canvas.fill(shape, shaded(color, shape.bounds, 0.35f));
    canvas.bevel(shape, 4, 0.4f);
}

// Mirrors across x = 100, the middle of the 200 square: a band from 38 to 58 gains a twin from 142
// to 162. Call it before a shape is turned or moved, while that line is still its axis.
Shape both(const Shape& left) { return left | left.mirrored(100); }

namespace {

void jewel(Canvas& canvas, Point center, float radius, Color color) {
    Shape ball = circle(center, radius);
    Point shine = center - Point(0.32f, 0.4f) * radius;
    canvas.fill(ball.grown(2), color.darker(0.75f));
    canvas.fill(ball, Paint::radial(shine, radius * 1.5f,
                                    {color.lighter(0.55f), color, color.darker(0.35f), color.darker(0.6f)}));
    // Taking away a circle shifted up and to the left leaves a thin crescent at the lower right,
    // as if light were reflected there, opposite the shine.
    canvas.fill(ball.grown(-radius * 0.07f) - circle(center - Point(0.1f, 0.14f) * radius, radius * 0.98f),
                color.lighter(0.4f).faded(0.5f));
    canvas.soft(ellipse(shine, radius * 0.26f, radius * 0.15f).rotated(-35, shine), radius / 14, kWhite.faded(0.9f));
}

// Weapons are designed upright and shown leaning.
Shape leaning(const Shape& shape) { return shape.rotated(45, {100, 100}); }
// Finds where a point lands by turning a small circle around it; its radius does not matter, as
// only the centre is used. A jewel takes such a centre instead of being turned itself, which keeps
// its shine at the upper left.
Point leaning(Point point) { return leaning(circle(point, 1)).bounds.center(); }

void chest(Canvas& canvas, Color color) {
    // Cutting a well rounded box at y = 96 gives the lid a curved top and a flat lower edge that
    // meets the body.
    Shape lid = box({14, 34, 172, 120}, 44) & box({0, 0, 200, 96}), body = box({18, 96, 164, 76}, 7);
    part(canvas, body, kWood.darker(0.15f));
    part(canvas, lid, kWood);
    // `kAtop` keeps the grooves on wood that is already painted, so they cannot spill past the
    // rounded sides. The metal bands come later and cover them.
    for (float y : {62.f, 122.f, 146.f}) canvas.fill(box({20, y, 160, 2.5f}), kWood.darker(0.55f), Blend::kAtop);
    part(canvas, both(box({38, 31, 20, 143}, 4)) | box({11, 88, 178, 16}, 4) | box({14, 161, 172, 14}, 4), color);
    part(canvas, box({80, 78, 40, 50}, 11), color.lighter(0.2f));
    canvas.fill(circle({100, 98}, 7) | capsule({100, 100}, {100, 115}, 2.5f, 4), kInk);
}

// The chest with its lid thrown back and its coins aglow.
void openChest(Canvas& canvas, Color color) {
    // The body has the same measures as in `chest`; change both together or the closed and open
    // chest stop matching.
    Shape lid = box({22, 6, 156, 66}, 18), body = box({18, 96, 164, 76}, 7);
    part(canvas, lid, kWood);
    canvas.fill(box({36, 18, 128, 46}, 10), kWood.darker(0.55f));
    part(canvas, both(box({40, 6, 18, 66}, 4)), color);
    canvas.fill(box({24, 76, 152, 30}, 8), kInk);
    canvas.soft(ellipse({100, 82}, 74, 30), 16, kGold.lighter(0.35f).faded(0.75f));
    // The far row comes first so that the near one overlaps it. The near coins reach down to 101,
    // and the body painted afterwards from 96 hides their lower edge, so they seem to lie inside.
    for (Point coin :
         {Point(72, 84), Point(100, 82), Point(128, 84), Point(56, 94), Point(86, 94), Point(114, 94), Point(144, 94)})
        part(canvas, ellipse(coin, 15, 7), kGold);
    part(canvas, body, kWood.darker(0.15f));
    for (float y : {128.f, 150.f}) canvas.fill(box({20, y, 160, 2.5f}), kWood.darker(0.55f), Blend::kAtop);
    part(canvas, both(box({38, 96, 20, 78}, 4)) | box({11, 92, 178, 14}, 4) | box({14, 161, 172, 14}, 4), color);
    part(canvas, box({80, 104, 40, 40}, 11), color.lighter(0.2f));
    canvas.fill(circle({100, 120}, 7) | capsule({100, 122}, {100, 136}, 2.5f, 4), kInk);
}

void potion(Canvas& canvas, Color color) {
    Shape glass = circle({100, 128}, 62).blended(box({82, 34, 36, 50}), 16);
    part(canvas, box({86, 8, 28, 34}, 6), kWood.lighter(0.2f));
    part(canvas, glass, rgb(0x9cb8d0));
    // The liquid is the glass shrunk by 6, which leaves a wall, and cut at y = 100. The ellipse
    // that follows is its surface: 48 to each side, just short of the inner wall, about 49 away at
    // that height.
    canvas.fill(glass.grown(-6) & box({0, 100, 200, 100}),
                Paint::radial({100, 150}, 66, {color.lighter(0.4f), color, color.darker(0.4f)}));
    canvas.fill(ellipse({100, 101}, 48, 7), color.lighter(0.45f));
    for (Point bubble : {Point(118, 128), Point(96, 156), Point(128, 150)})
        canvas.fill(circle(bubble, 5), kWhite.faded(0.5f));
    canvas.fill(curve({60, 142}, {52, 108}, {78, 88}, 3, 5), kWhite.faded(0.75f));
    // Comes last because it hides the joint between cork and neck.
    part(canvas, box({76, 32, 48, 14}, 6), kGold);
}

void tunic(Canvas& canvas, Color color) {
    // Sleeves go first so that the body covers their inner ends. Growing a polygon also rounds its
    // outer corners.
    part(canvas, both(polygon({{62, 28}, {10, 70}, {32, 100}, {66, 76}}).grown(3)), color.darker(0.15f));
    Shape body =
        polygon({{58, 30}, {80, 22}, {120, 22}, {142, 30}, {140, 122}, {154, 184}, {46, 184}, {60, 122}}).grown(2);
    part(canvas, body, color);
    part(canvas, polygon({{78, 20}, {122, 20}, {100, 66}}), color.darker(0.6f));
    part(canvas, both(capsule({76, 22}, {98, 68}, 8, 4)) | box({44, 174, 112, 13}, 4), color.lighter(0.45f));
    part(canvas, box({56, 116, 88, 17}, 3), kWood.darker(0.25f));
    part(canvas, box({90, 114, 20, 21}, 3).outline(5), kGold);
}

void armour(Canvas& canvas, Color color) {
    // Runs from the lowest plate up, so each overlaps the one below. The plates widen downwards
    // yet stay centred on 100: at y = 160 one starts at 48 and is 104 wide, at y = 124 it starts
    // at 52.5 and is 95 wide.
    for (float y : {160.f, 142.f, 124.f}) part(canvas, box({68 - y / 8, y, 64 + y / 4, 26}, 8), color.darker(0.2f));
    // A point given twice makes `blob` run right into it and turn sharply; single points are only
    // rounded past.
    Shape chestPlate = blob({{48, 30},
                             {48, 30},
                             {152, 30},
                             {152, 30},
                             {156, 92},
                             {136, 134},
                             {136, 134},
                             {100, 146},
                             {64, 134},
                             {64, 134},
                             {44, 92}});
    part(canvas, chestPlate, color);
    canvas.fill(chestPlate & box({100, 0, 100, 200}), kInk.faded(0.2f));
    part(canvas, ellipse({100, 30}, 30, 18), kGold);
    canvas.fill(ellipse({100, 27}, 22, 11), color.darker(0.8f));
    part(canvas, both(ellipse({32, 76}, 23, 18)), color.darker(0.15f));
    // The coloured pad that follows is smaller and sits 5 higher, so this gold remains visible as
    // a trim, widest at the lower edge.
    part(canvas, both(ellipse({40, 52}, 34, 24).rotated(-25, {40, 52})), kGold);
    part(canvas, both(ellipse({41, 47}, 30, 19).rotated(-25, {41, 47})), color.lighter(0.12f));
    part(canvas, star({100, 86}, 4, 26, 13), kGold);
    jewel(canvas, {100, 86}, 8, kEmber);
}

void sword(Canvas& canvas, Color color) {
    Shape blade = polygon({{100, -32}, {117, -2}, {113, 150}, {87, 150}, {83, -2}});
    part(canvas, leaning(blade), color);
    // Cuts the right half off the upright blade before turning it, so that the shadow's edge runs
    // along the blade's ridge.
    canvas.fill(leaning(blade & box({100, -40, 30, 200})), kInk.faded(0.25f));
    part(canvas, leaning(line({100, 160}, {100, 200}, 15)), kWood.darker(0.2f));
    part(canvas, leaning(both(curve({100, 154}, {72, 160}, {60, 140}, 10, 5)) | circle({100, 207}, 11)), kGold);
    jewel(canvas, leaning(Point(100, 154)), 8, color.mixed(kEmber, 0.5f));
}

void spear(Canvas& canvas, Color color) {
    part(canvas, leaning(line({100, 50}, {100, 222}, 12)), kWood);
    part(canvas, leaning(both(curve({100, 58}, {82, 66}, {82, 96}, 8, 2))), rgb(0xc83030));
    Shape head = polygon({{100, -32}, {122, 26}, {100, 54}, {78, 26}});
    part(canvas, leaning(head), color);
    canvas.fill(leaning(head & box({100, -40, 30, 200})), kInk.faded(0.25f));
    // Covers the place where shaft, ribbons and head meet, so it has to follow all three.
    part(canvas, leaning(box({88, 48, 24, 12}, 4)), kGold);
}

void staff(Canvas& canvas, Color color) {
    part(canvas, leaning(capsule({100, 50}, {100, 222}, 8, 5)), kWood);
    // The second circle sits 9 higher than the first, so nothing of the ring is left at the top
    // and 13 at the bottom: an open cradle for the jewel.
    part(canvas, leaning((circle({100, 22}, 38) - circle({100, 13}, 34)) | box({88, 56, 24, 14}, 4)), kGold);
    jewel(canvas, leaning(Point(100, 16)), 24, color);
}

void ring(Canvas& canvas, Color color) {
    // The outline straddles the ellipse by 10 on either side, so the band runs from 46 to 66
    // across. The setting and the jewel then cover its top.
    part(canvas, ellipse({100, 124}, 56, 54).outline(20), kGold.mixed(color, 0.15f));
    part(canvas, star({100, 62}, 8, 46, 35), kGold);
    jewel(canvas, {100, 62}, 29, color);
}

void amulet(Canvas& canvas, Color color) {
    part(canvas, both(curve({96, 92}, {20, 20}, {100, 12}, 4, 4)), kWood.lighter(0.2f));
    // The star's tips reach 16 beyond the disc, and blending fills the angles where they leave it.
    part(canvas, circle({100, 134}, 46).blended(star({100, 134}, 4, 62, 30), 6), kGold.mixed(color, 0.25f));
    jewel(canvas, {100, 134}, 32, color);
}

void book(Canvas& canvas, Color color) {
    part(canvas, box({34, 26, 138, 160}, 12), color.darker(0.4f));
    part(canvas, box({42, 28, 124, 149}, 6), kParchment);
    // The front cover ends at 160 across and 164 down, short of the pages at 166 and 177, so paper
    // shows along the right and lower edges.
    part(canvas, box({28, 14, 132, 150}, 10), color);
    part(canvas, box({28, 14, 24, 166}, 10), color.darker(0.25f));
    canvas.fill(box({62, 26, 86, 126}, 4).outline(3), kGold);
    part(canvas, box({26, 40, 28, 9}, 3) | box({26, 134, 28, 9}, 3) | flame({105, 122}, 48, 70), kGold);
}

void ingot(Canvas& canvas, Color color) {
    // The upper bar comes last because it rests on the other two and overlaps their tops.
    for (Point at : {Point(54, 112), Point(146, 112), Point(100, 62)}) {
        part(canvas, polygon({{-30, -14}, {30, -14}, {36, 8}, {44, 46}, {-44, 46}, {-36, 8}}).grown(2).moved(at),
             color);
        canvas.fill(polygon({{-29, -13}, {29, -13}, {35, 9}, {-35, 9}}).moved(at), color.lighter(0.5f));
    }
}

void crystal(Canvas& canvas, Color color) {
    for (auto [degrees, scale] : {std::pair(-30.f, 0.72f), {32.f, 0.64f}, {2.f, 1.f}}) {
        // The shards are drawn with their foot at the origin, so scaling and turning leave the
        // foot in place; only then is it moved to (100, 180). Moving first would swing the shards
        // away from their common root.
        auto place = [&, degrees = degrees, scale = scale](Shape s) {
            return s.scaled(scale).rotated(degrees, {}).moved({100, 180});
        };
        part(canvas, place(polygon({{-18, 0}, {-32, -126}, {0, -170}, {32, -126}, {18, 0}})), color);
        canvas.fill(place(polygon({{0, -168}, {31, -126}, {17, 0}, {4, 0}, {8, -120}})),
                    color.darker(0.5f).faded(0.6f));
        canvas.fill(place(polygon({{0, -168}, {-31, -126}, {8, -120}})), kWhite.faded(0.4f));
    }
}

void coins(Canvas& canvas, Color color) {
    for (auto [x, count] : {std::pair(128.f, 7), {56.f, 4}}) {
        for (int i = 0; i < count; ++i) {
            // Each coin lies 17 above the last and is nudged sideways by 0, 2, 4, 1, 3, 0, 2,
            // which looks careless but is the same on each run. The pile of 7 thus ends at y = 48.
            Point at{x + float(i * 7 % 5), 150 - 17 * float(i)};
            part(canvas, ellipse(at, 42, 17) | ellipse(at + Point(0, 10), 42, 17), color.darker(0.25f));
            canvas.fill(ellipse(at, 41, 16), color.lighter(0.25f));
            canvas.fill(ellipse(at, 29, 10).outline(2), color.darker(0.25f));
        }
    }
    part(canvas, circle({100, 150}, 40), color);
    canvas.fill(circle({100, 150}, 30).outline(3), color.darker(0.35f));
    canvas.fill(flame({100, 171}, 30, 44), color.darker(0.35f));
}

void orb(Canvas& canvas, Color color) { jewel(canvas, {100, 100}, 90, color); }

// Coordinates in these painters assume a side of 200, which `prop` passes on.
const std::pair<const char*, Painter> kProps[] = {
    {"chest", chest}, {"open-chest", openChest}, {"potion", potion},   {"tunic", tunic}, {"armour", armour},
    {"sword", sword}, {"spear", spear},          {"staff", staff},     {"ring", ring},   {"amulet", amulet},
    {"book", book},   {"ingot", ingot},          {"crystal", crystal}, {"coins", coins}, {"orb", orb},
};

}  // namespace

// The first row with the name wins. Cropping lets a caller fit the thing itself to an area, not
// the empty margin of its square.
std::optional<Canvas> paintNamed(std::span<const std::pair<const char*, Painter>> painters, const std::string& name,
                                 Color color, int side) {
    for (auto [known, paint] : painters) {
        if (name != known) continue;
        Canvas canvas(side, side);
        paint(canvas, color);
        return canvas.cropped(canvas.paintedBounds());
    }
    return {};
}

// The order of the tables decides which painting a repeated name gets; landmarks are tried last.
std::optional<Canvas> prop(const std::string& name, Color color) {
    if (auto painted = paintNamed(kProps, name, color, 200)) return painted;
    if (auto painted = paintNamed(kSupplies, name, color, 200)) return painted;
    if (auto painted = paintNamed(kFaces, name, color, 200)) return painted;
    return landmark(name, color);
}

}  // namespace art
