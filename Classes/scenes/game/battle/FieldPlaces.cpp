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
constexpr float kLargest = 0.9f;    // the scale of a fighter that has room enough
constexpr float kSpace = 10;        // kept free around each figure
constexpr float kNumberRoom = 100;  // kept above a fighter's head, below the row behind, for its numbers and name
constexpr float kBarMargin = 3;     // kept round a hit-point bar
constexpr float kSway = 16;         // how far a fighter's face moves as it stands and breathes
constexpr float kCatchUp = 16;      // how far one number may gain on another
// How far a number may start above its place, and the step aside between the places tried (half of it upwards).
constexpr float kReach = 40, kStep = 16;
constexpr float kAboveAll = 10000;  // a mark's wall reaches this far up, past the top of any screen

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

}  // namespace

void arrangeSide(const FieldPlaces& places, bool right, const std::shared_ptr<NumberRoom>& room, Node* numbers) {
    std::array<std::optional<Rect>, 10> figures;
    std::array<bool, 3> used{};
    float widest = 0, tallest = 0;
    for (int position = 1; position < 10; ++position) {
        if (!places[position] || !(figures[position] = figureIn(places[position]))) continue;
        used[(position - 1) / 3] = true;
        widest = std::max(widest, figures[position]->size.width);
        tallest = std::max(tallest, figures[position]->size.height);
    }
    // Columns that nobody holds give up their place to the others.
    std::array<int, 3> slot{};
    int columns = 0;
    for (int column = 0; column < 3; ++column) slot[column] = used[column] ? columns++ : 0;
    if (!columns) return;

    const float width = (kMiddle - kBetween - kOuter) / columns, height = (kSky - kGround) / 3;
    // Above each head the numbers rise clear of the hit-point bars of the row behind.
    const float scale = std::min({kLargest, (width - kSpace) / widest, (height - kSpace - kNumberRoom) / tallest});
    constexpr std::array<int, 3> kFromBottom{1, 2, 0};  // middle, top and bottom row
    for (int position = 1; position < 10; ++position) {
        if (!figures[position]) continue;
        const Rect& figure = *figures[position];
        float near = kMiddle - kBetween - width * (slot[(position - 1) / 3] + 0.5f);
        float x = right ? 2 * kMiddle - near : near;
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
            if (view) view->setNumberRoom(room, own ? own->maxY() : figure.maxY(), (width - kSpace) / scale);
        }
    }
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

Point NumberRoom::place(const Rect& box, float rise, float left, float right) {
    std::erase_if(rising, [](const Rising& each) { return !each.number->getParent(); });
    std::vector<Rect> walls = faces;
    for (const Rect& bar : bars) {
        walls.push_back({{bar.minX() - kBarMargin, bar.minY() - kBarMargin},
                         {bar.size.width + 2 * kBarMargin, bar.size.height + 2 * kBarMargin}});
    }
    for (const Rect& mark : marks) walls.push_back({mark.origin, {mark.size.width, kAboveAll}});
    std::vector<Rect> kept = walls;
    for (const Plate& each : plates) {
        if (each.plate->isVisible() && each.plate->getParent()) kept.push_back(each.box);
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
    for (float up = 0; up <= kReach; up += kStep / 2) {
        for (float aside : {0.f, -kStep, kStep, -2 * kStep, 2 * kStep, -3 * kStep, 3 * kStep}) {
            Point at{inside(box.minX() + aside), box.minY() + up};
            const Rect path{at, {box.size.width, box.size.height + rise}};
            if (meetsAny(path, walls)) continue;
            if (!clearOfWalls) clearOfWalls = at;
            if (meetsAny(path, kept)) continue;
            if (!meetsAny({at, box.size}, taken)) return at;
            if (!clearOfPlates) clearOfPlates = at;
        }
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
