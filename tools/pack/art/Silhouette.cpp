/*
 * Turns the opacity of a painted picture into a Shape that can tell the distance to its outline.
 * The constructor copies the alpha values into a grid, marks where they cross one half, and passes
 * those edge points on in two sweeps. Later queries only read the grid and blend between its
 * cells. The field keeps its own copy of the alpha, and copies of the Shape share one field.
 */
#include <memory>

#include "tools/pack/art/Canvas.h"

namespace art {
namespace {

// Distances from an outline on a grid, one cell wider on every side than the picture.
class DistanceField {
public:
    explicit DistanceField(const Canvas& picture)
        : m_width(picture.width() + 2), m_height(picture.height() + 2), m_cells(std::size_t(m_width) * m_height) {
        for (int y = 0; y < m_height; ++y) {
            for (int x = 0; x < m_width; ++x) cell(x, y).alpha = picture.pixel(x - 1, y - 1).a;
        }
        // The sweeps only pass on points that findEdge has offered, so it runs first. One sweep
        // carries them down, the other up.
        findEdge();
        spread(1);
        spread(-1);
    }

    float distance(Point p) const {
        // The centre of pixel 0, at 0.5, becomes 1, which is its cell behind the border.
        p += {0.5f, 0.5f};
        // Stops just short of the last cell so that x + 1 stays in the grid: a width of 10 gives
        // at most 8.999.
        Point held{std::clamp(p.x, 0.f, float(m_width) - 1.001f), std::clamp(p.y, 0.f, float(m_height) - 1.001f)};
        int x = int(held.x), y = int(held.y);
        float u = held.x - float(x), v = held.y - float(y);
        float inside = lerp(lerp(at(x, y), at(x + 1, y), u), lerp(at(x, y + 1), at(x + 1, y + 1), u), v);
        // Outside the grid the way back to it is added, which estimates the distance from above.
        return held == p ? inside : inside + (p - held).length();
    }

private:
    struct Cell {
        // An unset cell's point lies so far off that a real edge point replaces it.
        float alpha = 0, squared = 1e9f;
        Point nearest{-1e4f, -1e4f};
    };

    Cell& cell(int x, int y) { return m_cells[std::size_t(y) * m_width + x]; }

    float at(int x, int y) const {
        const Cell& own = m_cells[std::size_t(y) * m_width + x];
        return own.alpha > 0.5f ? -std::sqrt(own.squared) : std::sqrt(own.squared);
    }

    void offer(int x, int y, Point edge) {
        Point gap = edge - Point(float(x), float(y));
        float squared = gap.x * gap.x + gap.y * gap.y;
        if (Cell& own = cell(x, y); squared < own.squared) own.squared = squared, own.nearest = edge;
    }

    // The outline passes wherever the opacity crosses one half between two neighbours.
    void findEdge() {
        for (int y = 0; y + 1 < m_height; ++y) {
            for (int x = 0; x + 1 < m_width; ++x) {
                for (auto [dx, dy] : {std::pair(1, 0), std::pair(0, 1)}) {
                    float here = cell(x, y).alpha, there = cell(x + dx, y + dy).alpha;
                    if ((here > 0.5f) == (there > 0.5f)) continue;
                    // The two alphas lie on different sides of one half, so the divisor is not
                    // zero. From 0 to 0.8, t is 0.625.
                    float t = (0.5f - here) / (there - here);
                    Point edge{float(x) + t * float(dx), float(y) + t * float(dy)};
                    offer(x, y, edge);
                    offer(x + dx, y + dy, edge);
                }
            }
        }
    }

    // Hands each cell's nearest edge point on to its neighbours, sweeping down (1) or up (-1).
    void spread(int step) {
        for (int y = step > 0 ? 0 : m_height - 1; y >= 0 && y < m_height; y += step) {
            // The first row of a sweep has no row before it and reads itself, which changes
            // nothing.
            int before = std::clamp(y - step, 0, m_height - 1);
            for (int x = 0; x < m_width; ++x) {
                int left = std::max(x - 1, 0), right = std::min(x + 1, m_width - 1);
                for (int from : {left, x, right}) offer(x, y, cell(from, before).nearest);
                offer(x, y, cell(left, y).nearest);
            }
            for (int x = m_width - 2; x >= 0; --x) offer(x, y, cell(x + 1, y).nearest);
        }
    }

    int m_width, m_height;
    std::vector<Cell> m_cells;
};

}  // namespace

Shape Canvas::silhouette() const {
    return {paintedBounds(), [field = std::make_shared<DistanceField>(*this)](Point p) { return field->distance(p); }};
}

}  // namespace art
