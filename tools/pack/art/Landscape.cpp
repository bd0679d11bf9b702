/*
 * Paints outdoor scenes from a recipe: a sky and five mountain ridges, then a field, a lake or
 * dark banks, with drifting lights and darkened corners on top. Two template functions set up the
 * canvases, and a Painter for each canvas works from back to front, so later steps cover what
 * earlier ones left or, for the lake, read it back. The steps share one random stream started from
 * the recipe's seed, so adding, removing or moving a draw changes what is random after it. Ridge
 * outlines, clouds and noise depend on seed and position instead and stay put.
 */
#include "engine/base/Text.h"
#include "tools/pack/art/Noise.h"
#include "tools/pack/art/Scenery.h"

namespace art {
namespace {

// Ridge 0 is the farthest and 4 the nearest. The tables in ridge() and tower() hold one value per
// ridge and have to grow with this number, since missing entries would silently become zero.
constexpr int kRidges = 5;

// Hills have no painting step of their own: paint() gives them the ridges and the banks of
// foreground().
struct Floor {
    const char* name;
    enum { kHills, kField, kLake } kind;
};

// chapter() uses the enum values as indices into this table, so both must keep the same order.
constexpr Floor kFloors[] = {{"hills", Floor::kHills}, {"field", Floor::kField}, {"lake", Floor::kLake}};

// Paints from the back to the front. Lengths are in units of 1/720 of the width, so any size shows the same view.
class Painter {
public:
    // The horizon lies that many percent below the top.
    Painter(Canvas& canvas, const Recipe& recipe, const Floor& floor, float horizon)
        : m_canvas(canvas),
          m_mood(moodOf(recipe)),
          m_floor(floor),
          m_seed(std::uint32_t(recipe.integer("seed", 1)) * 101),
          m_dice(m_seed),
          m_width(float(canvas.width())),
          m_height(float(canvas.height())),
          m_unit(m_width / 720),
          m_horizon(m_height * horizon / 100),
          m_relief(std::min(m_horizon * (horizon < 100 ? 0.62f : 0.85f), 400 * m_unit)),
          m_towers(recipe.integer("towers", 2)),
          m_lit(!recipe.flag("unlit")),
          m_landmark(recipe.text("landmark", "")),
          m_sun(m_width * m_dice.between(0.16f, 0.36f), std::max(m_horizon - m_relief * 1.08f, 48 * m_unit)) {}

    void paint() {
        sky();
        for (int index = 0; index < kRidges; ++index) ridge(index);
        if (m_floor.kind == Floor::kField) field();
        if (m_floor.kind == Floor::kLake) lake();
        if (m_landmark == "bridge") bridge();
        if (m_landmark == "cave") cave();
        // A field already fills the ground. With the horizon at 100 percent there is no ground at
        // all, and the banks would have a depth of zero.
        if (m_floor.kind != Floor::kField && m_horizon < m_height) foreground();
        motes();
        // Distances are shares of the width and the height, so the darkening follows the shape of
        // the canvas. A bottom corner lies about 0.72 from the centre and gets ink of about 0.42.
        m_canvas.cover(Paint([&](Point p) {
            float off = Point(p.x / m_width - 0.5f, p.y / m_height - 0.48f).length();
            return kInk.faded(0.5f * smoothStep(0.35f, 0.85f, off));
        }));
    }

private:
    void sky() {
        m_canvas.cover(
            Paint::vertical(-m_relief * 0.2f, m_horizon - m_relief * 0.45f,
                            {m_mood.zenith, m_mood.zenith.mixed(m_mood.sky, 0.5f), m_mood.sky, m_mood.horizon}));
        // The loop runs in full even when the mood has no stars and they come out transparent, so
        // later random places are the same by day and by night. Stars fade out towards the horizon
        // and are gone at about 71% of the way down to it.
        for (int i = 0; i < 260; ++i) {
            Point place = m_dice.inside({0, 0, m_width, m_horizon});
            Color color =
                kWhite.faded(clamp01(m_mood.stars * m_dice.between(0.2f, 1) * (1 - 1.4f * place.y / m_horizon)));
            m_canvas.fill(circle(place, m_dice.between(0.5f, 1.3f) * m_unit), color);
            if (i % 24 == 0) drawSpark(m_canvas, place, 8 * m_unit, color);
        }
        m_canvas.light(m_sun, 460 * m_unit, m_mood.sun.faded(0.42f));
        m_canvas.soft(circle(m_sun, 34 * m_unit), 1.5f * m_unit,
                      Paint(m_mood.sun.lighter(0.6f)).grained(m_mood.stars * 0.14f, 16 * m_unit));
        // The clouds come after the sun so that they can drift in front of it.
        m_canvas.fill(box({0, 0, m_width, m_horizon}), Paint([&](Point p) { return cloud(p); }));
    }

    Color cloud(Point p) const {
        // Noise cells are 300 units wide but only 62 high, which stretches the clouds into flat
        // banks.
        Point at{p.x / (300 * m_unit), p.y / (62 * m_unit)};
        float density = clouds(at, m_seed, 5);
        if (density < 0.5f) return {};
        // Compares the density with that a little lower down. Where it drops off below, the point
        // is on the underside of a cloud, which catches the light of a low sun.
        float underside = smoothStep(-0.05f, 0.12f, density - clouds(at + Point(0, 0.14f), m_seed, 5));
        // The edges are given in reverse, so the result is 1 at the sun and falls to 0 at 620
        // units from it. Other calls here use the same trick.
        float nearSun = smoothStep(620 * m_unit, 0, (p - m_sun).length());
        Color lit = m_mood.horizon.mixed(m_mood.sun, nearSun * 0.8f);
        return m_mood.sky.mixed(lit, (0.15f + 0.85f * underside) * (0.4f + 0.6f * nearSun))
            .faded(smoothStep(0.5f, 0.68f, density) * 0.8f);
    }

    // From 0 in a valley to 1 on a peak; `octaves` says how craggy.
    float profile(int index, float x, int octaves) const {
        // The offset of 40 keeps `at` positive even for points left of the canvas, which slope()
        // asks for. The int conversion below then rounds down, and i % 2 is never negative.
        float at = x / (m_unit * (250 + 35 * float(index))) + 40, sum = 0, weight = 0.62f;
        for (int octave = 0; octave < octaves; ++octave, weight *= 0.42f, at *= 2.3f) {
            // Straight slopes between valleys and peaks, each of its own height and place.
            auto corner = [&](int i) {
                // Ridges are 16 seeds apart, more than the octaves in use, so no two outlines
                // share their corners.
                std::uint32_t seed = m_seed + index * 16 + octave;
                // With scatter between 0 and 1, even corners lie in the lower half and odd ones in
                // the upper, so valleys and peaks alternate. A corner moves right by at most 0.6,
                // so they stay in order and the width divided by below is at least 0.4.
                return Point(float(i) + 0.6f * scatter(i, 1, seed), float(i % 2) * 0.5f + 0.5f * scatter(i, 0, seed));
            };
            // A corner may have moved to the right of the point, which then belongs to the stretch
            // before it. For at * 2 = 80.3 and corner 80 at 80.5, the stretch starts at corner 79.
            int i = int(at * 2) - (corner(int(at * 2)).x > at * 2);
            Point from = corner(i), to = corner(i + 1);
            sum += weight * lerp(from.y, to.y, (at * 2 - from.x) / (to.x - from.x));
        }
        return sum;
    }

    static float nearness(int index) { return float(index) / (kRidges - 1); }
    // Far ridges rise high and near ones stay low, from 0.72 down to 0.16 of the relief, so the
    // near ones don't hide the peaks behind them.
    float rise(int index) const { return m_relief * lerp(0.72f, 0.16f, nearness(index)); }
    // The nearest ridge stands on the horizon, and the farthest 0.36 of the relief above it.
    float base(int index) const { return m_horizon - m_relief * 0.36f * (1 - nearness(index)); }
    float crest(int index, float x) const { return base(index) - rise(index) * profile(index, x, 5); }
    Color haze() const { return m_mood.horizon.mixed(m_mood.sky, 0.4f); }
    Color tone(int index) const {
        return haze().mixed(m_mood.sky, 0.5f).mixed(m_mood.rock, lerp(0.22f, 0.92f, nearness(index)));
    }

    Color slope(int index, Point p, float depth) const {
        // Spurs wander down from the crest and part the lit faces from the shaded ones.
        float wander = (clouds(Point(p.x / 90, p.y / 34) / m_unit, m_seed + index, 4) - 0.5f) * depth * 1.5f;
        float x = p.x + wander, step = 3 * m_unit;
        // Ground that rises to the right faces left, where the constructor puts the sun. Two
        // octaves are enough here: the finer ones would break the faces into specks.
        float facing = (profile(index, x + step, 2) - profile(index, x - step, 2)) * 250;
        float lit = smoothStep(-0.4f, 0.6f, facing) * smoothStep(rise(index) * 0.9f, 0, depth);
        Color color = tone(index).mixed(m_mood.sun, lit * lerp(0.26f, 0.08f, nearness(index)));

        float rough = clouds(Point(p.x / 13, p.y / 26) / m_unit, m_seed + 9, 3);
        // Altitude is measured in heights of the farthest ridge for every ridge, so snow starts at
        // a common level. The nearest ridge reaches only about 0.22 before roughness, so with a
        // snow line of 0.5, which asks for 0.4, it stays bare.
        float altitude = (base(index) - p.y) / rise(0) + (rough - 0.5f) * 0.3f;
        float snow = m_mood.snowLine > 0 ? smoothStep(0, 0.04f, altitude - 0.8f * (1 - m_mood.snowLine)) : 0;
        color =
            color.mixed(haze().mixed(m_mood.sun.lighter(0.4f), 0.15f + 0.75f * lit), snow * 0.75f).darker(rough * 0.1f);

        float drift = clouds(Point(p.x / 190, p.y / 40) / m_unit, m_seed + 20 + index, 3);
        // The first term is about -1 at a high peak and 0 at the base, so mist gathers in the
        // valleys, and the drift frays its upper edge.
        float mist = smoothStep(-0.55f, 0.25f, (p.y - base(index)) / rise(index) + (drift - 0.5f) * 0.7f);
        return color.mixed(haze(), mist * lerp(0.8f, 0.25f, nearness(index)));
    }

    void ridge(int index) {
        bool last = index == kRidges - 1;
        // The third ridge has the first tower, then the second and the fourth.
        constexpr int kTowerOrder[kRidges] = {3, 1, 0, 2, 4};
        // Drawn before the slope of its own ridge, which then covers the sunken foot of the tower.
        if (kTowerOrder[index] < m_towers) tower(index);
        for (int x = 0; x < m_canvas.width(); ++x) {
            // A ridge is painted only down to the base of the next, whose crest never lies below
            // that base and so hides the rest. The last one has nothing in front of it and runs to
            // the bottom.
            float top = crest(index, float(x)), bottom = last ? m_height : base(index + 1);
            for (int y = std::max(0, int(top)); float(y) < bottom; ++y) {
                // Doubles as the coverage of the topmost pixel: for a crest at 100.3, row 100 gets
                // 0.7, which smooths the edge.
                float depth = float(y + 1) - top;
                Color color = slope(index, {float(x), std::min(float(y), m_horizon + 90 * m_unit)}, depth);
                m_canvas.blendPixel(x, y, color.faded(clamp01(depth)));
            }
        }
        // Only the two nearest ridges carry growth.
        if (index < kRidges - 2) return;
        for (int i = 0; i < (m_mood.growth == Mood::kPines ? 110 : 14); ++i) {
            float x = m_dice.between(0, m_width), size = m_dice.between(20, 40) * (last ? 1.4f : 0.8f) * m_unit;
            // Noise along x leaves gaps, so the growth stands in groves instead of an even row.
            if (noise({x / (90 * m_unit), 0}, m_seed + index) < 0.35f) continue;
            drawGrowth(m_canvas, m_mood, {x, crest(index, x) + size * m_dice.between(0.15f, 0.6f)}, size,
                       tone(index).darker(0.1f));
        }
    }

    // On the highest point of a stretch that differs from ridge to ridge.
    void tower(int index) {
        // Where each search starts, as a share of the width. It covers another 0.22, so even the
        // last one ends at 0.97, inside the picture.
        constexpr float kFrom[kRidges] = {0.42f, 0.12f, 0.62f, 0.3f, 0.75f};
        float best = kFrom[index] * m_width;
        for (float x = best; x < (kFrom[index] + 0.22f) * m_width; x += m_unit) {
            // y grows downwards, so the smaller crest value is the higher point.
            if (crest(index, x) < crest(index, best)) best = x;
        }
        float height = m_relief * lerp(0.06f, 0.3f, nearness(index));
        drawTower(m_canvas, m_mood, {best, crest(index, best) + height * 0.14f}, height, tone(index).darker(0.15f),
                  m_lit);
    }

    // Level ground to fight on, with a trodden middle.
    void field() {
        float depth = m_height - m_horizon;
        Color earth = m_mood.ground.mixed(rgb(0xb89868), 0.38f).mixed(m_mood.sun, 0.06f);
        // Starts 30 units above the horizon because the uneven edge computed below rises up to 22
        // units over it.
        m_canvas.fill(box({-2, m_horizon - 30 * m_unit, m_width + 4, m_height}), Paint([&](Point p) {
                          // `away` falls from 3.3 at the horizon to 0.77 at the bottom, and
                          // scaling the pattern by it makes distant ground look finer, as in
                          // perspective.
                          float near = clamp01((p.y - m_horizon) / depth), away = 1 / (near + 0.3f);
                          Point at{(p.x - m_width / 2) / m_unit * away / 150, away * depth / m_unit / 75};
                          float patches = clouds(at, m_seed + 40, 5), fine = clouds(at * 9, m_seed + 50, 2);
                          float offPath = std::abs(at.x + 0.5f * std::sin(at.y * 0.3f + float(m_seed))) +
                                          (patches - 0.5f) * 3.4f + fine * 0.3f;
                          // Trodden earth lies inside 1.5 and ground beyond 1.75. Before the
                          // winding and the ragged edge, that puts the border 67 units from the
                          // middle at the horizon and about 290 at the bottom.
                          Color color = earth.mixed(m_mood.ground, smoothStep(1.5f, 1.75f, offPath));
                          color = color.mixed(m_mood.rock,
                                              0.2f * smoothStep(0.5f, 0.56f, patches) + 0.14f * fine + 0.22f * near);
                          color = color.mixed(haze(), 0.5f * smoothStep(0.3f, 0, near));
                          float edge = m_horizon - 22 * m_unit * noise({p.x / (170 * m_unit), 0}, m_seed);
                          return color.faded(clamp01(p.y - edge));
                      }));
        constexpr int kThings = 150;
        for (int i = 0; i < kThings; ++i) {
            // `near` grows with i, so things are painted from back to front. The power crowds them
            // into the distance: halfway through the loop it is only 0.35.
            float near = std::pow(float(i) / kThings, 1.5f), size = (0.3f + near) * m_unit,
                  aside = m_dice.between(0, 1);
            auto at = [&](float share) {
                // Odd and even things take opposite sides, with a share of 0 at the edge of the
                // picture. The small shares used below keep the middle free.
                return Point(m_width * (i % 2 ? share : 1 - share), m_horizon + near * depth);
            };
            // Tall growth stops at 0.42 and moves closer to the edge as it gets nearer, so it
            // doesn't block the ground in front. Later multiples of 7 fall through to the cases
            // below.
            if (i % 7 == 0 && near < 0.42f) {
                Point foot = at(aside * (0.2f - 0.4f * near));
                m_canvas.soft(ellipse(foot, 70 * size, 14 * size), 12 * size, m_mood.rock.faded(0.45f));
                drawGrowth(m_canvas, m_mood, foot, m_dice.between(260, 380) * size,
                           m_mood.rock.mixed(m_mood.ground, 0.25f));
            } else if (i % 9 == 0) {
                drawBoulder(m_canvas, m_mood, at(aside * 0.16f), m_dice.between(12, 34) * size);
            } else if (i % 4 == 0) {
                drawBoulder(m_canvas, m_mood, at(aside / 2), m_dice.between(3, 7) * size);
            } else {
                // Squaring `aside` crowds the grass towards the edges.
                drawGrass(m_canvas, at(aside * aside * 0.3f), 24 * size,
                          m_mood.ground.mixed(i % 3 ? m_mood.rock : m_mood.sun, 0.3f));
            }
        }
    }

    // A brook across the back of the field, and the one bridge over it.
    void bridge() {
        const float u = m_unit, y = m_horizon + (m_height - m_horizon) * 0.05f;
        Color water = m_mood.sky.mixed(m_mood.horizon, 0.5f);
        m_canvas.soft(box({-2, y - 12 * u, m_width + 4, 24 * u}), 4 * u,
                      Paint::vertical(y - 12 * u, y + 12 * u, {water.lighter(0.25f), water.darker(0.25f)}));
        for (int i = 0; i < 24; ++i) {
            Point glint{m_dice.between(0, m_width), y + m_dice.between(-8, 8) * u};
            m_canvas.fill(line(glint, glint + Point(m_dice.between(8, 22) * u, 0), 1.5f * u), kWhite.faded(0.35f));
        }
        Color wood = m_mood.rock.mixed(rgb(0x8a5a30), 0.65f), shade = wood.darker(0.35f);
        Point left{m_width * 0.4f, y + 10 * u}, right{m_width * 0.6f, y + 10 * u}, top{m_width * 0.5f, y - 30 * u};
        m_canvas.soft(ellipse({m_width * 0.5f, y + 12 * u}, 90 * u, 7 * u), 6 * u, kInk.faded(0.3f));
        m_canvas.fill(curve(left, top, right, 8 * u, 8 * u), Paint::vertical(y - 26 * u, y + 16 * u, {wood, shade}));
        Point rail{0, -18 * u};
        m_canvas.fill(curve(left + rail, top + rail, right + rail, 2.5f * u, 2.5f * u), shade);
        for (float share = 0.42f; share < 0.59f; share += 0.04f) {
            float x = m_width * share, t = (x - left.x) / (right.x - left.x);
            // Evaluates the curve of the deck by repeated lerp, so that each post stands on it.
            // The middle point only pulls the curve: at t = 0.5 the deck is at y - 10 units, not y
            // - 30. Using t for x works because the three points are evenly spaced.
            float deck = lerp(lerp(left.y, top.y, t), lerp(top.y, right.y, t), t);
            m_canvas.fill(line({x, deck}, {x, deck + rail.y}, 2.5f * u), shade);
        }
    }

    // A rock face at the end of the field, and a cave in it that shines like a forge.
    void cave() {
        const float u = m_unit;
        Point mouth{m_width * 0.5f, m_horizon + 10 * u};
        Color stone = m_mood.rock.mixed(m_mood.ground.grey(), 0.4f);
        m_canvas.fill(blob({{mouth.x - 270 * u, mouth.y + 6 * u},
                            {mouth.x - 190 * u, mouth.y - 110 * u},
                            {mouth.x - 110 * u, mouth.y - 150 * u},
                            {mouth.x - 30 * u, mouth.y - 200 * u},
                            {mouth.x + 70 * u, mouth.y - 165 * u},
                            {mouth.x + 160 * u, mouth.y - 120 * u},
                            {mouth.x + 240 * u, mouth.y - 60 * u},
                            {mouth.x + 280 * u, mouth.y + 6 * u}}),
                      Paint::vertical(mouth.y - 200 * u, mouth.y, {stone.lighter(0.1f), stone.darker(0.35f)})
                          .grained(0.3f, 9 * u));
        Color forge = rgb(0xff9a30);
        // Lies on the rock before the arch is cut, so the face around the mouth glows too.
        m_canvas.light({mouth.x, mouth.y - 20 * u}, 240 * u, forge.faded(0.45f));
        Shape arch = (ellipse({mouth.x, mouth.y - 60 * u}, 52 * u, 40 * u) |
                      box({mouth.x - 52 * u, mouth.y - 60 * u, 104 * u, 60 * u})) &
                     box({0, 0, m_width, mouth.y});
        // The dark fill has to come first: the glow over it is transparent at the top, which
        // leaves the roof of the cave in shadow.
        m_canvas.fill(arch, stone.darker(0.6f));
        m_canvas.soft(arch, 10 * u,
                      Paint::vertical(mouth.y - 100 * u, mouth.y, {rgb(0x401008).faded(0), forge, rgb(0xffe6a0)}));
        m_canvas.soft(ellipse({mouth.x, mouth.y + 6 * u}, 130 * u, 16 * u), 14 * u, forge.faded(0.35f));
    }

    void lake() {
        for (int y = int(m_horizon); y < m_canvas.height(); ++y) {
            float below = float(y) - m_horizon, near = below / (m_height - m_horizon);
            for (int x = 0; x < m_canvas.width(); ++x) {
                float ripple = noise(Point(float(x) / 70, float(y) / (2 + 2 * near)) / m_unit, m_seed) - 0.5f;
                // Ripples shift the reflection sideways, more towards the viewer, by up to about
                // 17 units. The clamp keeps the lookup inside the canvas.
                int fromX = std::clamp(x + int(ripple * (5 + 30 * near) * m_unit), 0, m_canvas.width() - 1);
                // Mirrors the painted scene, squeezed by 1.5. With the horizon at 752.4, row 852
                // shows about row 602. On deep water the source could pass the top edge, hence the
                // max.
                Color mirrored = m_canvas.pixel(fromX, std::max(0, int(m_horizon - 1 - below * 1.5f)));
                Color water = mirrored.mixed(m_mood.zenith, 0.25f + 0.3f * near);
                m_canvas.blendPixel(x, y, water.mixed(m_mood.horizon, 0.25f * smoothStep(0.28f, 0.5f, ripple)));
            }
        }
        m_canvas.soft(box({0, m_horizon - 2 * m_unit, m_width, 4 * m_unit}), 12 * m_unit, haze().faded(0.55f));
    }

    // Dark banks with tall trees at both sides frame the view.
    void foreground() {
        float depth = m_height - m_horizon;
        // Bank 0 is the farthest and 2 the nearest. A lake keeps only the nearest, so that the
        // water stays in view.
        for (int bank = m_floor.kind == Floor::kLake ? 2 : 0; bank < 3; ++bank) {
            float near = float(bank) / 2;
            Color color = tone(kRidges - 1).darker(0.1f + 0.5f * near);
            // The ground climbs with the square of the distance from the middle, which forms a
            // hollow that opens the view. Trees use the same function, so they stand on the bank.
            auto top = [&](float x) {
                float aside = std::abs(x / m_width - 0.5f) * 2;
                return m_horizon + depth * (lerp(0.3f, 0.92f, near) - 0.2f * aside * aside -
                                            0.16f * clouds({x / (200 * m_unit), 0}, m_seed + bank));
            };
            m_canvas.fill(box({-2, m_horizon, m_width + 4, depth + 2}), Paint([&](Point p) {
                              float below = p.y - top(p.x);
                              return color.mixed(haze(), 0.22f * (1 - near) * smoothStep(0, depth * 0.3f, below))
                                  .faded(clamp01(below));
                          }));
            for (int i = 0, count = bank == 2 || m_mood.growth != Mood::kPines ? 8 : 34; i < count; ++i) {
                // On the nearest bank trees stay within the outer 17% of each side, while on the
                // farthest they may reach the middle.
                float aside = m_dice.between(0, 1), share = aside * lerp(0.5f, 0.17f, near);
                float x = m_width * (i % 2 ? share : 1 - share);
                // The height is limited by the canvas height as well, so trees on a wide, low
                // canvas don't outgrow it. They shrink to 0.4 towards the middle.
                float height = std::min(m_unit, m_height / 900) * lerp(110, 400, near * near) * lerp(1, 0.4f, aside);
                drawGrowth(m_canvas, m_mood, {x, top(x) + height * 0.1f}, height, color.darker(0.15f));
            }
        }
    }

    void motes() {
        // The count follows the shape of the canvas: 95 for 720 by 1140, but 18 for a banner of
        // 600 by 180.
        for (int i = 0; i < int(60 * m_height / m_width); ++i) {
            Point place = m_dice.inside({0, m_height * 0.25f, m_width, m_height * 0.75f});
            float radius = m_dice.between(0.5f, 1.9f) * m_unit, strength = m_dice.between(0.3f, 1);
            m_canvas.light(place, radius * 8, m_mood.motes.faded(0.6f * strength));
            m_canvas.fill(circle(place, radius), m_mood.motes.lighter(0.5f).faded(strength));
        }
    }

    // Members are initialised in the order declared here, and later ones are computed from earlier
    // ones: the dice from the seed, the relief from the horizon, the sun from both. Keep that
    // order. The canvas, the mood and the floor are references and must outlive the painter.
    Canvas& m_canvas;
    const Mood& m_mood;
    const Floor& m_floor;
    // The recipe's seed times 101. The offsets added to it stay below that, at most 68, so
    // neighbouring recipe seeds never share a noise pattern.
    std::uint32_t m_seed;
    Dice m_dice;
    // A field of 720 by 1140 with its horizon at 36 has a unit of 1, a horizon of 410.4 and a
    // relief of 254.4. The cap of 400 units keeps mountains from growing too steep on tall
    // canvases.
    float m_width, m_height, m_unit, m_horizon, m_relief;
    int m_towers;
    bool m_lit;
    std::string m_landmark;
    // Its height uses 1.08, the sum of the 0.36 in base() and the 0.72 in rise(), so it is level
    // with a full peak of the farthest ridge. It never comes closer than 48 units to the top.
    Point m_sun;
};

Canvas landscape(const Recipe& recipe) {
    Canvas canvas = canvasFor(recipe, {{720, 1140}});
    const Floor& floor = choose(recipe, "floor", kFloors);
    Painter(canvas, recipe, floor, recipe.number("horizon", floor.kind == Floor::kField ? 36 : 66)).paint();
    // `dim` is a percentage of night colour laid over the finished picture, and the default of 0
    // leaves it as painted.
    canvas.cover(kNight.darker(0.3f).faded(recipe.number("dim", 0) / 100));
    return canvas;
}

// A chapter's battlefield, and its banner in the neighbouring folder unless `nobanner`, as for a stage's own place.
void chapter(Recipe& recipe) {
    // Both pictures come from the same recipe and so share mood and seed, but each painter starts
    // its dice anew. The banner has its horizon at the bottom edge and shows only sky and ridges.
    Canvas field(720, 1140), banner(600, 180);
    Painter(field, recipe, kFloors[Floor::kField], 36).paint();
    recipe.write(field.jpeg());
    if (recipe.flag("nobanner")) return;
    Painter(banner, recipe, kFloors[Floor::kHills], 100).paint();
    // Relies on the recipe's path containing "/chapter/". Without it the path would stay the same
    // and the banner would go where the field was just written.
    recipe.write(engine::replaceAll(recipe.path(), "/chapter/", "/chapter_thumb/"), banner.jpeg());
}

// landscape() returns a canvas and needs the picture wrapper, whereas chapter() writes its own
// files and is entered directly.
const pack::Template kTemplates[] = {{"landscape", picture<landscape>}, {"chapter", chapter}};

}  // namespace

}  // namespace art
