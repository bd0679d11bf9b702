/*
 * Turns a label's text into coloured quads cut from one texture and draws them together. Both
 * layouts measure the text first, hand its size to fitContent, and place their glyphs downwards
 * from the top edge that it returns. Loading a picture invalidates the layout, while a change of
 * colour only repaints the quads that are there.
 */
#include "engine/widget/BitmapLabel.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/widget/LineBreaker.h"

namespace engine {
namespace {

// Of the line height, for a font that has no space.
constexpr float kSpaceWidth = 0.25f;

}  // namespace

bool PictureLabel::loadPicture(const std::string& file) {
    Texture* texture = TextureCache::shared()->addImage(file);
    if (!texture) return false;
    m_texture = texture;
    invalidateLayout();
    return true;
}

void PictureLabel::addGlyph(const Rect& inPicture, Point bottomLeft) {
    Quad& quad = m_quads.emplace_back();
    quad.setRect({bottomLeft, inPicture.size});
    quad.setTexCoords(m_texture->texCoordsOf(inPicture));
    quad.setColor(premultiplied(getDisplayedColor(), getDisplayedOpacity()));
}

void PictureLabel::updateColor() {
    for (Quad& quad : m_quads) quad.setColor(premultiplied(getDisplayedColor(), getDisplayedOpacity()));
}

void PictureLabel::draw() { Renderer::shared().draw(materialWith(m_texture), m_quads); }

bool BitmapLabel::init(const std::string& text, const std::string& fontFile) {
    setString(text);
    return setFntFile(fontFile);
}

bool BitmapLabel::setFntFile(const std::string& file) {
    BitmapFont* font = BitmapFont::load(file);
    if (!font || !loadPicture(font->getPictureFile())) return false;
    // Set only once the picture has loaded too, so a failure leaves the font, its file name and
    // the texture as they were.
    m_font = font;
    m_fontFile = file;
    return true;
}

// Gives one advance per character, at the same index, for the line breaker and the pen alike. A
// newline or a lacking character keeps 0 and so takes no room.
std::vector<float> BitmapLabel::advancesOf(const std::u32string& text) const {
    std::vector<float> advances(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (const auto* glyph = m_font->find(text[i])) {
            // For the last character, text[i + 1] reads the string's terminating zero, which is
            // within bounds.
            advances[i] = glyph->advance + m_font->kerning(text[i], text[i + 1]);
        } else if (text[i] == ' ') {
            advances[i] = m_font->getLineHeight() * kSpaceWidth;
        } else if (text[i] != '\n') {
            logError("font {} lacks \"{}\" for \"{}\"", m_fontFile, encodeUtf8({&text[i], 1}), getString());
        }
    }
    return advances;
}

void BitmapLabel::updateLayout() {
    // The measuring below needs a font, which a label from the plain create() lacks until
    // setFntFile succeeds.
    if (!m_font) return;
    std::u32string text = decodeUtf8(getString());
    std::vector<float> advances = advancesOf(text);
    std::vector<TextLine> lines = breakLines(text, advances, getDimensions().width);
    float top = fitContent({widestOf(lines), lines.size() * m_font->getLineHeight()});
    clearGlyphs();
    for (const TextLine& line : lines) {
        float x = lineStart(line.width);
        for (std::size_t i = line.begin; i < line.end; x += advances[i++]) {
            const auto* glyph = m_font->find(text[i]);
            // The glyph's offset counts down from the top of the line, while y grows upwards: with
            // top 40, offset 3 and height 10, the quad's bottom lies at 27.
            if (glyph) addGlyph(glyph->rect, {x + glyph->offset.x, top - glyph->offset.y - glyph->rect.size.height});
        }
        top -= m_font->getLineHeight();
    }
}

bool AtlasLabel::init(const std::string& text, const std::string& file, Size cell, char firstCharacter) {
    setAnchorPoint({});
    setString(text);
    m_cell = cell;
    m_firstCharacter = firstCharacter;
    // The cell's sides are divisors in updateLayout, so a size below 1 is refused before the
    // picture is loaded.
    return cell.width >= 1 && cell.height >= 1 && loadPicture(file);
}

void AtlasLabel::updateLayout() {
    int columns = getTexture()->getPixelsWide() / m_cell.width, rows = getTexture()->getPixelsHigh() / m_cell.height;
    float width = getString().size() * m_cell.width;
    float top = fitContent({width, m_cell.height});
    Point pen(lineStart(width), top - m_cell.height);
    clearGlyphs();
    for (char character : getString()) {
        // With ' ' (32) as first character and 16 columns, 'A' (65) has index 33, which is column
        // 1 of row 2, both counted from 0.
        int index = character - m_firstCharacter;
        if (index >= 0 && index < columns * rows) {
            addGlyph({{index % columns * m_cell.width, index / columns * m_cell.height}, m_cell}, pen);
        }
        // The pen also moves past a character outside the grid, which leaves a gap one cell wide.
        pen.x += m_cell.width;
    }
}

}  // namespace engine
