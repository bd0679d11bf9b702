#include "scenes/game/battle/FieldPlaces.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "scenes/game/battle/UnitView.h"

using namespace engine;

namespace {

// The ground of each side, in design points: from the outer edge to the middle, less a strip between the sides, and
// from above the buttons to below the stage's name.
constexpr float kOuter = 6, kMiddle = 320, kBetween = 10, kGround = 136, kSky = 736;
constexpr float kLargest = 0.9f;  // the scale of a fighter that has room enough
constexpr float kSpace = 10;      // kept free around each figure

std::optional<Rect> figureIn(Node* place) {
    for (Node* child : place->getChildren()) {
        if (auto* view = dynamic_cast<UnitView*>(child)) return view->figure();
    }
    return std::nullopt;
}

}  // namespace

void arrangeSide(const FieldPlaces& places, bool right) {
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
    const float scale = std::min({kLargest, (width - kSpace) / widest, (height - kSpace) / tallest});
    constexpr std::array<int, 3> kFromBottom{1, 2, 0};  // middle, top and bottom row
    for (int position = 1; position < 10; ++position) {
        if (!figures[position]) continue;
        const Rect& figure = *figures[position];
        float near = kMiddle - kBetween - width * (slot[(position - 1) / 3] + 0.5f);
        float x = right ? 2 * kMiddle - near : near;
        float y = kGround + height * kFromBottom[(position - 1) % 3] + kSpace / 2;
        places[position]->setScale(scale);
        places[position]->setPosition({x - figure.center().x * scale, y - figure.minY() * scale});
    }
}
