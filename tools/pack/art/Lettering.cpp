// Captions, the logo and fonts.
#include <filesystem>

#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "tools/pack/art/Noise.h"
#include "tools/pack/art/Picture.h"

namespace art {
namespace {

Face faceOf(const Recipe& recipe) { return recipe.flag("serif") ? Face::kSerif : Face::kSans; }

// As large as its text unless a size is given.
Canvas caption(const Recipe& recipe) {
    std::vector<std::string> lines = engine::split(recipe.text("text"), '\n');
    float font = recipe.number("font", 26), lineHeight = font * 1.2f, widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, textAdvance(line, font, faceOf(recipe)));
    // The margin is the total for both sides, not for each. At font 20 it is 11, or 24 with a
    // glow, which needs the space to fade out.
    float margin = font * (recipe.has("glow") ? 1 : 0.35f) + 4, block = lineHeight * float(lines.size());
    Canvas canvas = canvasFor(recipe, {{widest + margin, block + margin}});
    // The first line's area. The block of lines is centred in the canvas, so a height given by the
    // recipe leaves equal space above and below.
    Rect area{0, canvas.center().y - block / 2, float(canvas.width()), lineHeight};
    for (const std::string& line : lines) {
        // An empty line draws nothing but still moves the next one down.
        if (!line.empty()) drawText(canvas, line, area, font, colorOf(recipe, "color", kGold), faceOf(recipe));
        area.origin.y += lineHeight;
    }
    // A shadow without offset makes the glow. It comes after the lines because it is made from
    // what they painted.
    if (recipe.has("glow")) canvas.addShadow({}, font * 0.4f, colorOf(recipe, "glow", {}));
    return canvas;
}

// The game's name under a beacon flame.
Canvas logo(const Recipe& recipe) {
    // Everything is laid out on a fixed 560 by 340 canvas, with 280 as the middle, and fitted to
    // the recipe's size at the end.
    Canvas full(560, 340);
    Point foot{280, 150};
    drawRays(full, {280, 130}, 130, 18, kEmber.faded(0.6f));
    full.fill(flame(foot, 104, 142), Paint::vertical(10, 150, {rgb(0xe0381c), kEmber, rgb(0xffb030)}));
    full.fill(flame(foot, 58, 88).mirrored(280), Paint::vertical(60, 150, {rgb(0xffc040), rgb(0xfff6d0)}));
    // The fixed seed puts the sparks in the same places on every run.
    Dice dice(3);
    for (int i = 0; i < 16; ++i) {
        Point place = dice.inside({170, 14, 220, 110});
        drawSpark(full, place, dice.between(3, 8), kEmber);
    }

    // The lettering has a canvas of its own so that the glow below follows the letters, wings and
    // stars and not the flame.
    Canvas name(560, 340);
    Shape wing =
        curve({226, 124}, {130, 140}, {40, 118}, 4.5f, 0.8f) | curve({222, 112}, {170, 112}, {128, 92}, 3.5f, 0.8f);
    emboss(name, wing | wing.mirrored(280), kGold, 2.5f);
    drawText(name, recipe.text("text"), {10, 130, 540, 130}, 156, kGold, Face::kSerif);
    drawText(name, recipe.text("motto"), {70, 276, 420, 40}, 28, kParchment, Face::kSerif);
    for (float x : {44.f, 516.f}) emboss(name, star({x, 296}, 4, 11, 5), kGold, 1.5f);
    name.addShadow({}, 18, kEmber.faded(0.55f));
    full.draw(name, Point());

    Canvas canvas = canvasFor(recipe, full.bounds().size);
    canvas.drawFitted(full, canvas.bounds());
    return canvas;
}

std::u32string printableAscii() {
    std::u32string characters;
    for (char32_t character = U' '; character <= U'~'; ++character) characters += character;
    return characters;
}

// A text .fnt file with its sheet beside it: printable ASCII and any `extra` characters. `ink` rings each letter with
// that many pixels of ink, so that it reads on any ground.
void bitmapFont(Recipe& recipe) {
    // The outline is 1.4 pixels up to font 19.6 and grows with the font beyond that.
    float font = recipe.number("font", 24), outline = std::max(1.4f, font / 14), ink = recipe.number("ink", 0);
    Color color = colorOf(recipe, "color", kWhite);
    Face face = faceOf(recipe);
    // The margin leaves room around a letter for its outline and ink. Font 24 without ink gives
    // margin 5, line height 30 and base 23, hence cells 40 high and a sheet 480 wide.
    int margin = int(outline * 2.5f + ink) + 1, lineHeight = int(font * 1.25f), base = int(font * 0.98f);
    int cell = lineHeight + 2 * margin, sheetWidth = 12 * cell;
    std::u32string characters = printableAscii() + engine::decodeUtf8(recipe.text("extra", ""));

    // A first estimate of the height, with a row for every ten characters and one more: the 95 of
    // ASCII get 10 rows. The unused part is cropped below.
    Canvas sheet(sheetWidth, (int(characters.size()) / 10 + 1) * (cell + 1));
    std::string rows;
    int x = 0, y = 0;
    for (char32_t character : characters) {
        std::string letter = engine::encodeUtf8({&character, 1});
        // The advance makes room for part of the outline and for the ink; the 0.5 rounds it to the
        // nearest pixel.
        int advance = int(textAdvance(letter, font, face) + outline * 0.6f + ink + 0.5f), width = advance + 2 * margin;
        // Starts a new row when the glyph would cross the right edge. One pixel stays free between
        // neighbours both ways.
        if (x + width > sheetWidth) x = 0, y += cell + 1;
        Canvas glyph(width, cell);
        // A space paints nothing but still gets its row, as the game needs its advance.
        if (character != U' ') {
            Shape shape = text(letter, font, face).moved({float(margin), float(margin + base)});
            // The ink goes down first, so the letter covers all but the ring around it.
            if (ink > 0) glyph.fill(shape.grown(outline + ink), kInk);
            emboss(glyph, shape, color, outline);
        }
        Rect used = glyph.paintedBounds();
        sheet.draw(glyph, Point(float(x), float(y)));
        // The row describes just the painted part of the cell. Offsets are measured without the
        // margin: paint starting at 3 with margin 5 gives xoffset -2, left of the pen.
        rows +=
            fmt::format("char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={} page=0 chnl=15\n",
                        unsigned(character), x + int(used.minX()), y + int(used.minY()), int(used.size.width),
                        int(used.size.height), int(used.minX()) - margin, int(used.minY()) - margin, advance);
        x += width + 1;
    }
    // `y` is still the top of the last row. The crop must precede the text below, which records
    // the sheet's final size.
    sheet = sheet.cropped({0, 0, float(sheetWidth), float(y + cell)});

    // The .fnt names its sheet without a folder, so the two must stay side by side.
    std::filesystem::path sheetPath = std::filesystem::path(recipe.path()).replace_extension("png");
    recipe.write(sheetPath, sheet.png());
    recipe.write(
        fmt::format("info face=\"{}\" size={} padding=0,0,0,0 spacing=1,1\n"
                    "common lineHeight={} base={} scaleW={} scaleH={} pages=1 packed=0\n"
                    "page id=0 file=\"{}\"\nchars count={}\n{}",
                    sheetPath.stem().string(), int(font), lineHeight, base, sheet.width(), sheet.height(),
                    sheetPath.filename().string(), characters.size(), rows));
}

// Characters in cells of one size, side by side or, with `vertical`, from the top down.
Canvas digits(const Recipe& recipe) {
    std::u32string characters = engine::decodeUtf8(recipe.text("text", "0123456789"));
    Rect cell{{}, recipe.size("cell")};
    Point step = recipe.flag("vertical") ? Point(0, cell.size.height) : Point(cell.size.width, 0);
    // Where the last cell starts. Ten characters in cells of 20 by 30 end at x = 180, for a canvas
    // of 200 by 30, or 20 by 300 with `vertical`.
    Point last = step * float(characters.size() - 1);
    Canvas canvas(int(last.x + cell.size.width), int(last.y + cell.size.height));
    for (char32_t character : characters) {
        drawText(canvas, engine::encodeUtf8({&character, 1}), cell, cell.size.height * 0.85f,
                 colorOf(recipe, "color", kGold), faceOf(recipe));
        cell.origin += step;
    }
    return canvas;
}

// A font that the system has installed.
void systemFont(Recipe& recipe) {
    std::string path = "/usr/share/fonts/truetype/" + recipe.text("file");
    std::optional<std::string> bytes = engine::readFile(path);
    if (!bytes) recipe.fail("cannot read " + path);
    recipe.write(std::move(*bytes));
}

// Functions that return a canvas go through `picture`; the two font templates write their own
// output and are listed directly.
const pack::Template kTemplates[] = {{"caption", picture<caption>},
                                     {"logo", picture<logo>},
                                     {"digits", picture<digits>},
                                     {"bitmapFont", bitmapFont},
                                     {"systemFont", systemFont}};

}  // namespace
}  // namespace art
