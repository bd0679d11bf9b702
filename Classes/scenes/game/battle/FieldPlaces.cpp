#include "scenes/game/battle/FieldPlaces.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "armature/Animation.h"
#include "armature/Armature.h"
#include "scenes/game/battle/UnitView.h"

using namespace engine;

namespace {

// The ground of each side, in design points: from the outer edge to the middle, less a strip between the sides, and
// from above the buttons to below the sides' names.
constexpr float kOuter = 6, kMiddle = 320, kBetween = 10, kGround = 136, kSky = 736;
constexpr float kLargest = 0.9f;  // the scale of a fighter that has room enough
constexpr float kSpace = 10;      // kept free around each figure
constexpr float kBarMargin = 3;   // kept round a hit-point bar
constexpr float kFaceMargin = 6;  // kept beside a face, whose figure sways a little as it breathes
constexpr float kSway = 8;        // how far a fighter's face moves as it stands and breathes
constexpr float kCatchUp = 16;    // how far one number may gain on another
// How far a number may start above its place, and the step aside between the places tried (half of it upwards).
constexpr float kReach = 40, kStep = 16;
constexpr float kHop = 60;          // how far above that a number may start to clear a hit-point bar in its way
constexpr float kAboveAll = 10000;  // a mark's wall reaches this far up, past the top of any screen
constexpr int kPasses = 6;          // of moving the ground's outer edge in, each nearer the reach that fits
constexpr float kRounding = 0.5f;

UnitView* viewIn(Node* place) {
    for (Node* child : place->getChildren()) {
        if (auto* view = dynamic_cast<UnitView*>(child)) return view;
    }
    return nullptr;
}

std::optional<Rect> figureIn(Node* place) {
    UnitView* view = viewIn(place);
    return view ? view->figure() : std::nullopt;
}

// One side's fighters and how its ground is shared out: each column's width, and the scale that its fighters need.
struct Side {
    const FieldPlaces* places = nullptr;
    bool right = false;
    std::array<std::optional<Rect>, 10> figures;
    std::array<int, 3> slot{};
    float width = 0, scale = kLargest;
};

Side fitSide(const FieldPlaces& places, bool right) {
    Side side;
    side.places = &places;
    side.right = right;
    auto& figures = side.figures;
    std::array<bool, 3> used{};
    float widest = 0, tallest = 0;
    for (int position = 1; position < 10; ++position) {
        if (!places[position] || !(figures[position] = figureIn(places[position]))) continue;
        used[(position - 1) / 3] = true;
        widest = std::max(widest, figures[position]->size.width);
        tallest = std::max(tallest, figures[position]->size.height);
    }
    // Columns that nobody holds give up their place to the others.
    int columns = 0;
    for (int column = 0; column < 3; ++column) side.slot[column] = used[column] ? columns++ : 0;
    if (!columns) return side;

    // The fighters keep the layout's size unless they must stand smaller to keep apart, or to keep inside the window as
    // they step back or fall: then the outer edge of the ground moves in by as far as the widest of those reaches out.
    std::array<std::optional<Rect>, 10> reaches;
    for (int position = 1; position < 10; ++position) {
        if (UnitView* view = figures[position] ? viewIn(places[position]) : nullptr) reaches[position] = view->reach();
    }
    const float height = (kSky - kGround) / 3;
    float outer = kOuter;
    for (int pass = 0; pass < kPasses; ++pass) {
        side.width = (kMiddle - kBetween - outer) / columns;
        side.scale = std::min({kLargest, (side.width - kSpace) / widest, (height - kSpace) / tallest});
        float past = 0;  // how far the furthest reach goes past the outer edge of the ground
        for (int position = 1; position < 10; ++position) {
            if (!figures[position] || !reaches[position]) continue;
            const float near = kMiddle - kBetween - side.width * (side.slot[(position - 1) / 3] + 0.5f);
            const float x = (right ? 2 * kMiddle - near : near) - figures[position]->center().x * side.scale;
            past = std::max(past, right ? x + reaches[position]->maxX() * side.scale - (2 * kMiddle - kOuter)
                                        : kOuter - (x + reaches[position]->minX() * side.scale));
        }
        if (past <= kRounding) break;
        // The outer column's middle moves in by this share of what the edge does.
        outer += past * columns / (columns - 0.5f);
    }
    return side;
}

// Places the side's fighters at `scale`, no larger than the side's own: a smaller one keeps them further apart.
void placeSide(const Side& side, float scale, const std::shared_ptr<NumberRoom>& room, Node* numbers) {
    const FieldPlaces& places = *side.places;
    const float height = (kSky - kGround) / 3;
    constexpr std::array<int, 3> kFromBottom{1, 2, 0};  // middle, top and bottom row
    for (int position = 1; position < 10; ++position) {
        if (!side.figures[position]) continue;
        const Rect& figure = *side.figures[position];
        float near = kMiddle - kBetween - side.width * (side.slot[(position - 1) / 3] + 0.5f);
        float x = side.right ? 2 * kMiddle - near : near;
        float y = kGround + height * kFromBottom[(position - 1) % 3] + kSpace / 2;
        places[position]->setScale(scale);
        places[position]->setPosition({x - figure.center().x * scale, y - figure.minY() * scale});
        Rect seen = numbers->worldToNodeTransform().apply(places[position]->nodeToWorldTransform().apply(figure));
        room->faces.push_back(
            {{seen.minX(), seen.center().y - kSway}, {seen.size.width, seen.size.height / 2 + 2 * kSway}});
        // A reserve waits in its position's place, and its numbers rise in the same room, from its own head.
        for (Node* child : places[position]->getChildren()) {
            auto* view = dynamic_cast<UnitView*>(child);
            std::optional<Rect> own = view ? view->figure() : std::nullopt;
            if (view) view->setNumberRoom(room, own ? own->maxY() : figure.maxY(), (side.width - kSpace) / scale);
        }
    }
}

}  // namespace

void arrangeField(const std::array<FieldPlaces, 2>& sides, const std::shared_ptr<NumberRoom>& room, Node* numbers) {
    const Side left = fitSide(sides[0], false), right = fitSide(sides[1], true);
    // One battle, one scale: both sides stand as small as the side that needs it most.
    const float scale = std::min(left.scale, right.scale);
    placeSide(left, scale, room, numbers);
    placeSide(right, scale, room, numbers);
}

void NumberRoom::showPlate(Node* plate, const Rect& box) {
    std::erase_if(plates, [plate](const Plate& each) { return each.plate == plate; });
    plates.push_back({plate, box});
    for (const Rising& each : rising) {
        Rect path = each.start;
        path.size.height += each.rise;
        if (!path.intersection(box).isEmpty()) each.number->removeFromParent();
    }
}

Point NumberRoom::place(const Rect& box, float rise, float left, float right, float low) {
    std::erase_if(rising, [](const Rising& each) { return !each.number->getParent(); });
    std::vector<Rect> barsAndMarks;
    for (const Rect& bar : bars) {
        barsAndMarks.push_back({{bar.minX() - kBarMargin, bar.minY() - kBarMargin},
                                {bar.size.width + 2 * kBarMargin, bar.size.height + 2 * kBarMargin}});
    }
    for (const Rect& mark : marks) barsAndMarks.push_back({mark.origin, {mark.size.width, kAboveAll}});
    std::vector<Rect> walls = barsAndMarks;
    for (const Rect& face : faces) {
        walls.push_back(
            {{face.minX() - kFaceMargin, face.minY()}, {face.size.width + 2 * kFaceMargin, face.size.height}});
    }
    std::vector<Rect> plateBoxes;
    for (const Plate& each : plates) {
        if (each.plate->isVisible() && each.plate->getParent()) plateBoxes.push_back(each.box);
    }
    // Where each rising number is now, and as far round it as one that rises faster may gain on another.
    std::vector<Rect> taken;
    for (const Rising& each : rising) {
        Rect now = each.start;
        now.origin.y += each.rise * each.number->getAnimation()->getCurrentPercent() - kCatchUp;
        now.size.height += 2 * kCatchUp;
        taken.push_back(now);
    }
    auto meets = [](const Rect& one, const Rect& other) { return !one.intersection(other).isEmpty(); };
    auto meetsAny = [&](const Rect& one, const std::vector<Rect>& others) {
        return std::any_of(others.begin(), others.end(), [&](const Rect& other) { return meets(one, other); });
    };
    auto inside = [&](float x) { return std::clamp(x, left, std::max(left, right - box.size.width)); };
    std::optional<Point> clearOfWalls, clearOfPlates;
    const std::vector<Rect>* against = &walls;
    auto tryFrom = [&](float up) -> std::optional<Point> {
        for (float aside : {0.f, -kStep, kStep, -2 * kStep, 2 * kStep, -3 * kStep, 3 * kStep, -4 * kStep, 4 * kStep,
                            -5 * kStep, 5 * kStep}) {
            Point at{inside(box.minX() + aside), box.minY() + up};
            const Rect path{at, {box.size.width, box.size.height + rise}};
            if (meetsAny(path, *against)) continue;
            if (!clearOfWalls) clearOfWalls = at;
            if (meetsAny(path, plateBoxes)) continue;
            if (!meetsAny({at, box.size}, taken)) return at;
            if (!clearOfPlates) clearOfPlates = at;
        }
        return std::nullopt;
    };
    auto tryUpwardsFrom = [&](float low) -> std::optional<Point> {
        for (float up = low; up <= kReach; up += kStep / 2) {
            if (std::optional<Point> at = tryFrom(up)) return at;
        }
        return std::nullopt;
    };
    // A little above its place.
    if (std::optional<Point> at = tryUpwardsFrom(0)) return *at;
    // Where the faces and bars leave no room there, as over a side drawn at its full size: just over a hit-point bar
    // in its way (the bar of the row behind), else over its own fighter's body, from just above its own bar.
    if (!clearOfWalls) {
        std::vector<float> hops;
        for (const Rect& bar : bars) {
            const float over = bar.maxY() + kBarMargin - box.minY();
            if (over > 0 && over <= kReach + kHop) hops.push_back(over);
        }
        std::sort(hops.begin(), hops.end());
        for (float up : hops) {
            if (std::optional<Point> at = tryFrom(up)) return *at;
        }
        if (std::optional<Point> at = tryUpwardsFrom(low + kBarMargin - box.minY())) return *at;
    }
    // Last, a number too large for the room between the faces (a marked one) may cover a face, but never a bar.
    if (!clearOfWalls) {
        against = &barsAndMarks;
        if (std::optional<Point> at = tryUpwardsFrom(low + kBarMargin - box.minY())) return *at;
    }
    // A crowd: the older numbers in the way make room for the newest, and so do the name plates.
    Point at = clearOfPlates ? *clearOfPlates : clearOfWalls.value_or(Point{inside(box.minX()), box.minY()});
    for (std::size_t each = 0; each < rising.size(); ++each) {
        if (meets({at, box.size}, taken[each])) rising[each].number->removeFromParent();
    }
    for (const Plate& each : plates) {
        if (meets({at, {box.size.width, box.size.height + rise}}, each.box)) each.plate->setVisible(false);
    }
    return at;
}
