// The `draw` argument: "kind numbers key=value ...; kind ...".
#include <iomanip>
#include <sstream>

#include "engine/base/Text.h"
#include "tools/pack/art/Picture.h"

namespace art {
namespace {

// One layer of the `draw` argument, split into plain words, whose order counts, and key=value
// options, whose order does not. Reading an option through `take` removes it, so whatever is left
// after drawing is an option that this kind of layer did not use.
class Layer {
public:
    Layer(const Recipe& recipe, const std::string& source) : m_recipe(recipe) {
        std::istringstream words(source);
        // A word that begins with ' runs to the closing ', so `text 50,20,16 'Two words'` gives
        // three words. A quote further inside a word is an ordinary character.
        for (std::string word; words >> std::quoted(word, '\'');) {
            std::size_t equals = word.find('=');
            if (equals == word.npos || equals == 0) {
                m_words.push_back(word);
            } else {
                // Cut at the first "=", so `a=b=c` stores "b=c" under `a`. A repeated key keeps
                // its last value.
                m_options[word.substr(0, equals)] = word.substr(equals + 1);
            }
        }
    }

    const std::string& word(std::size_t index) const {
        if (index >= m_words.size()) fail("is incomplete");
        return m_words[index];
    }

    // The second word, which must hold at least `count` numbers.
    std::vector<float> numbers(std::size_t count) const {
        std::vector<float> values;
        for (const std::string& field : engine::split(word(1), ',')) values.push_back(toNumber(field));
        // More numbers than `count` pass, which is how `poly` and `blob` get their further points.
        if (values.size() < count) fail(fmt::format("needs {} numbers", count));
        return values;
    }

    bool has(const std::string& key) const { return m_options.contains(key); }
    std::string take(const std::string& key, const std::string& fallback) {
        // `extract` hands over the entry and deletes it from the map; the handle is empty if the
        // key was not given.
        auto option = m_options.extract(key);
        return option ? option.mapped() : fallback;
    }
    float takeNumber(const std::string& key, float fallback) { return has(key) ? toNumber(take(key, "")) : fallback; }
    Color takeColor(const std::string& key, const std::string& fallback) { return parseColor(take(key, fallback)); }

    // Call this only after drawing, since before that no option has been taken. It names the first
    // leftover in alphabetical order.
    void requireAllTaken() const {
        if (!m_options.empty()) fail(fmt::format("takes no {}=", m_options.begin()->first));
    }
    [[noreturn]] void fail(const std::string& problem) const {
        m_recipe.fail(fmt::format("draw: \"{}\" {}", m_words.empty() ? "" : m_words[0], problem));
    }

private:
    float toNumber(const std::string& field) const {
        // Exponents and plus signs are refused: "1e3" and "+4" both fail here. So does an option
        // with nothing after its "=".
        if (field.empty() || field.find_first_not_of("0123456789.-") != field.npos) fail("has a bad number");
        return float(engine::toDouble(field));
    }

    // Held by reference, so the recipe must outlive the layer.
    const Recipe& m_recipe;
    std::vector<std::string> m_words;
    std::map<std::string, std::string> m_options;
};

Shape shapeOf(Layer& layer) {
    const std::string& kind = layer.word(0);
    // The least that each kind can do with: centre and radius for a circle, three points for
    // `poly` and `blob`, four numbers for the rest.
    std::vector<float> n = layer.numbers(kind == "circle" ? 3 : kind == "poly" || kind == "blob" ? 6 : 4);
    Point at{n[0], n[1]};
    if (kind == "circle") return circle(at, n[2]);
    if (kind == "box") return box({n[0], n[1], n[2], n[3]}, layer.takeNumber("r", 0));
    if (kind == "ellipse") return ellipse(at, n[2], n[3]);
    // This takes `width` out of the options. A line that also has a `stroke` therefore gets its
    // outline at the default width in drawShape.
    if (kind == "line") return line(at, {n[2], n[3]}, layer.takeNumber("width", 2));
    if (kind == "star") return star(at, std::clamp(int(layer.takeNumber("tips", 5)), 2, 64), n[2], n[3]);
    if (kind == "flame") return flame(at, n[2], n[3]);
    if (kind != "poly" && kind != "blob") layer.fail("is no kind of layer");
    std::vector<Point> points;
    // Numbers are used in pairs and an odd last one is ignored: seven numbers make three points.
    for (std::size_t i = 0; i + 1 < n.size(); i += 2) points.emplace_back(n[i], n[i + 1]);
    return kind == "blob" ? blob(points) : polygon(points);
}

Blend blendOf(Layer& layer) {
    static const std::map<std::string, Blend> kBlends{{"over", Blend::kOver},
                                                      {"add", Blend::kAdd},
                                                      {"atop", Blend::kAtop},
                                                      {"behind", Blend::kBehind},
                                                      {"erase", Blend::kErase}};
    auto found = kBlends.find(layer.take("blend", "over"));
    if (found == kBlends.end()) layer.fail("has an unknown blend");
    return found->second;
}

// The first of `radial`, `across` and `fill` that is present wins. The others stay untaken, so
// giving two of them ends in requireAllTaken's error.
Paint fillOf(Layer& layer, Rect area) {
    if (layer.has("radial")) {
        return Paint::radial(area.center(), area.size.width / 2, parseColors(layer.take("radial", "")));
    }
    if (layer.has("across")) {
        return Paint::linear({area.minX(), 0}, {area.maxX(), 0}, parseColors(layer.take("across", "")));
    }
    // A shape with a `stroke` but no `fill` gets a fully transparent fill, which leaves just its
    // outline.
    return Paint::vertical(area.minY(), area.maxY(),
                           parseColors(layer.take("fill", layer.has("stroke") ? "white/0" : "white")));
}

void drawShape(Canvas& canvas, Layer& layer) {
    Shape shape = shapeOf(layer);
    // Turned before the bounds are read below, so the gradient spans the shape as it finally lies.
    if (layer.has("turn")) shape = shape.rotated(layer.takeNumber("turn", 0), shape.bounds.center());
    if (layer.has("glow")) canvas.soft(shape.grown(2), 8, layer.takeColor("glow", ""));
    Paint paint = fillOf(layer, shape.bounds);
    // `grain` is a percentage: 20 varies the brightness by up to 0.2 either way.
    if (layer.has("grain")) paint = paint.grained(layer.takeNumber("grain", 0) / 100, 14);
    float softness = layer.takeNumber("soft", 0);
    canvas.soft(shape, softness, paint, blendOf(layer));
    if (layer.has("bevel")) canvas.bevel(shape, layer.takeNumber("bevel", 0));
    if (layer.has("stroke")) {
        Color color = layer.takeColor("stroke", "");
        canvas.fill(shape.outline(layer.takeNumber("width", 2)), color);
    }
}

void drawLayer(Canvas& canvas, Layer& layer) {
    const std::string& kind = layer.word(0);
    std::vector<float> n = layer.numbers(3);
    Point at{n[0], n[1]};
    if (kind == "icon") {
        // A negative inset grows the empty rectangle around `at`, so `n[2]` is the icon's full
        // side: 50,40,20 covers 40 to 60 across and 30 to 50 down.
        drawIcon(canvas, layer.word(2), inset({at, {}}, -n[2] / 2), layer.takeColor("color", "parchment"));
    } else if (kind == "text") {
        // The distance to the nearer side keeps the text's area centred on `at` and within the
        // canvas: x = 150 on a canvas 200 wide gives room 50, from 100 to 200.
        float room = std::min(at.x, float(canvas.width()) - at.x);
        drawText(canvas, layer.word(2), inset({at, {}}, -room), n[2], layer.takeColor("color", "parchment"));
    } else if (kind == "light") {
        canvas.light(at, n[2], layer.takeColor("color", "gold"));
    } else if (kind == "rays") {
        drawRays(canvas, at, n[2], 16, layer.takeColor("color", "gold"));
    } else if (kind == "spark") {
        drawSpark(canvas, at, n[2], layer.takeColor("color", "gold"));
    } else {
        drawShape(canvas, layer);
    }
}

Canvas shapes(const Recipe& recipe) { return canvasFor(recipe); }

const pack::Template kShapes{"shapes", picture<shapes>};

}  // namespace

// Layers are drawn in the order written, each onto the result of those before it. Blank pieces, as
// after a closing ";", are skipped.
void drawLayers(Canvas& canvas, const Recipe& recipe, const std::string& layers) {
    for (const std::string& source : engine::split(layers, ';')) {
        if (engine::trim(source).empty()) continue;
        Layer layer(recipe, source);
        drawLayer(canvas, layer);
        layer.requireAllTaken();
    }
}

}  // namespace art
