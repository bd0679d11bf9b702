#include "engine/widget/TtfLabel.h"

#include <limits>
#include <numeric>
#include <unordered_map>

#include "engine/base/Text.h"
#include "engine/render/Font.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Renderer.h"
#include "engine/widget/LineBreaker.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 0.05f, kSmallestShare = 0.6f;
// Below this share of its font size a name of a size group takes two lines.
constexpr float kGroupShare = 0.8f, kGroupLines = 2;
constexpr char32_t kEllipsis = 0x2026;
// Scales that differ by less than this share are drawn from the same glyphs.
constexpr float kScaleTolerance = 0.002f;
// Less than this would mean the glyph itself, in its own colours.
constexpr float kLeastSpread = 0.25f;

bool isAbout(float scale, float other) { return std::abs(scale - other) <= kScaleTolerance * other; }

std::unordered_map<std::string, std::vector<TtfLabel*>>& sizeGroups() {
    static auto& groups = *new std::unordered_map<std::string, std::vector<TtfLabel*>>;
    return groups;
}

}  // namespace

bool TtfLabel::init(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                    TextAlignment horizontal, VerticalAlignment vertical) {
    setString(text);
    setFontName(fontName);
    setFontSize(fontSize);
    setDimensions(dimensions);
    setHorizontalAlignment(horizontal);
    setVerticalAlignment(vertical);
    return true;
}

TtfLabel::~TtfLabel() { setSizeGroup({}); }

void TtfLabel::setSizeGroup(const std::string& group) {
    if (group == m_sizeGroup) return;
    if (!m_sizeGroup.empty()) {
        std::vector<TtfLabel*>& members = sizeGroups()[m_sizeGroup];
        std::erase(members, this);
        if (members.empty()) sizeGroups().erase(m_sizeGroup);
        relayGroup();
    }
    m_sizeGroup = group;
    if (!group.empty()) sizeGroups()[group].push_back(this);
    invalidateLayout();
}

void TtfLabel::onEnter() {
    Label::onEnter();
    if (!m_sizeGroup.empty()) invalidateLayout();
    relayGroup();
}

void TtfLabel::onExit() {
    Label::onExit();
    relayGroup();
}

float TtfLabel::groupSize() const {
    float smallest = std::numeric_limits<float>::infinity();
    if (m_sizeGroup.empty()) return smallest;
    for (TtfLabel* member : sizeGroups()[m_sizeGroup]) {
        if (member != this && member->isRunning() && member->m_ownFittedSize > 0)
            smallest = std::min(smallest, member->m_ownFittedSize);
    }
    return smallest;
}

void TtfLabel::relayGroup() {
    if (m_sizeGroup.empty()) return;
    for (TtfLabel* member : sizeGroups()[m_sizeGroup]) {
        if (member != this) member->invalidateLayout();
    }
}

void TtfLabel::copyTextStyle(const TtfLabel* other) {
    init(getString(), other->m_fontName, other->m_fontSize, other->getDimensions(), other->getHorizontalAlignment(),
         other->getVerticalAlignment());
    restyle(m_fillColor, other->m_fillColor);
    restyle(m_stroke, other->m_stroke);
    restyle(m_shadow, other->m_shadow);
}

std::string TtfLabel::getShownLetters() const {
    getContentSize();  // lays the text out when it is stale
    std::u32string letters;
    for (const Letter& letter : m_letters) letters += letter.character;
    return encodeUtf8(letters);
}

float TtfLabel::lineHeightFor(float fontSize) { return std::max(1.0f, std::round(fontSize * Font::kLineHeight)); }

TtfLabel::StyledText TtfLabel::styledText() const {
    std::u32string characters = decodeUtf8(getString());
    return {characters, std::vector<Style>(characters.size())};
}

void TtfLabel::updateLayout() {
    auto [text, styles] = styledText();
    s_laidOut += text.size();
    Font& font = Font::named(m_fontName);
    std::vector<FontFace*> faces;
    std::vector<float> advances;  // ems
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Font::Character& character = (styles[i].bold ? Font::named(Font::kBold) : font)[text[i]];
        faces.push_back(character.face);
        advances.push_back(character.advance);
    }

    const Size& box = getDimensions();
    std::vector<TextLine> lines;
    bool cut = false;
    // A name of a size group that would be set much smaller than its siblings takes a second line, about the middle
    // of its box, rather than set them all smaller; a second line does not break a word.
    float widestWord = 0;  // ems
    for (std::size_t i = 0, start = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != U' ' && text[i] != U'\n') continue;
        widestWord =
            std::max(widestWord, std::accumulate(advances.begin() + long(start), advances.begin() + long(i), 0.0f));
        start = i + 1;
    }
    const auto fitAt = [&](float share, float lines) {
        m_fittedSize = std::max(1.0f, m_fontSize * share);
        lines = std::max(lines, 1.0f);
        std::vector<TextLine> broken = breakLines(text, advances, box.width / m_fittedSize);
        cut = box.height > 0 && broken.size() > lines;
        if (cut) broken.resize(lines);
        return broken;
    };
    const auto boxLines = [&](float share) {
        // The gap below the last line need not fit.
        const float size = std::max(1.0f, m_fontSize * share);
        return (box.height - size) / lineHeightFor(size) + 1;
    };
    std::optional<float> twoLines;
    if (!m_sizeGroup.empty() && box.height > 0) {
        for (float share = 1; share > kSmallestShare - kShrinkStep / 2; share -= kShrinkStep) {
            if (widestWord * m_fontSize * share > box.width || boxLines(share) >= kGroupLines) continue;
            fitAt(share, kGroupLines);
            if (!cut) {
                twoLines = share;
                break;
            }
        }
    }
    for (float share = 1; share > kSmallestShare - kShrinkStep / 2; share -= kShrinkStep) {
        if (twoLines && share < kGroupShare + kShrinkStep / 2 && share < *twoLines + kShrinkStep / 2) {
            lines = fitAt(*twoLines, kGroupLines);
            break;
        }
        lines = fitAt(share, boxLines(share));
        if (!cut) break;
    }
    const float ownFitted = std::exchange(m_ownFittedSize, m_fittedSize);
    if (ownFitted != m_fittedSize) relayGroup();
    if (const float shared = isRunning() ? groupSize() : m_fittedSize; !cut && shared < m_fittedSize) {
        m_fittedSize = shared;
        lines = breakLines(text, advances, box.width / m_fittedSize);
    }
    if (cut) {
        float width = box.width > 0 ? box.width / m_fittedSize : std::numeric_limits<float>::infinity();
        endWithEllipsis(lines.back(), {text, styles}, faces, advances, width, font);
    }

    float lineHeight = lineHeightFor(m_fittedSize);
    float top = fitContent({widestOf(lines) * m_fittedSize, lines.size() * lineHeight});
    m_letters.clear();
    m_inkBox.reset();
    for (const TextLine& line : lines) {
        Point pen(lineStart(line.width * m_fittedSize), top - Font::kBaseline * m_fittedSize);
        const Rect inked(pen.x, top - lineHeight, line.width * m_fittedSize, lineHeight);
        if (line.width > 0) m_inkBox = m_inkBox ? m_inkBox->unionWith(inked) : inked;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            if (faces[i] && text[i] != ' ') m_letters.push_back({faces[i], text[i], pen, styles[i].color});
            pen.x += advances[i] * m_fittedSize;
        }
        top -= lineHeight;
    }
    m_quadsStale = true;
    paintAhead();
}

// The last line that fits ends in an ellipsis, so that a cut text does not read as whole.
void TtfLabel::endWithEllipsis(TextLine& line, StyledTextRef styled, std::vector<FontFace*>& faces,
                               std::vector<float>& advances, float width, Font& font) {
    auto& [text, styles] = styled;
    const Font::Character& ellipsis = font[kEllipsis];
    std::size_t end = line.end;
    float used = line.width;
    while (end > line.begin && (used + ellipsis.advance > width || text[end - 1] == ' ')) used -= advances[--end];
    Style style = end > 0 ? styles[end - 1] : Style();
    text.resize(end);
    styles.resize(end);
    faces.resize(end);
    advances.resize(end);
    text.push_back(kEllipsis);
    styles.push_back(style);
    faces.push_back(ellipsis.face);
    advances.push_back(ellipsis.advance);
    line = {line.begin, end + 1, used + ellipsis.advance};
}

// A label that has not been drawn will be drawn first at the window's scale, most often a frame or more later, and
// once that has lasted two frames at the scale that it is shown at, which for one on the stage under a scaled parent
// is another: the threads paint for both. One that has been drawn, at the scale that it was last drawn at. The threads
// paint from the back of its text while the draw that follows paints from the front.
void TtfLabel::paintAhead() {
    if (m_letters.empty() || !isVisible() || getOpacity() == 0) return;
    const float unscaled = Renderer::shared().getPixelScale().y;
    std::vector<float> scales{m_pixelScale > 0 ? m_pixelScale : unscaled};
    if (m_pixelScale == 0 && isRunning()) {
        const AffineTransform toWorld = nodeToWorldTransform();
        const float shown = unscaled * std::hypot(toWorld.c, toWorld.d);
        if (shown > 0 && !isAbout(shown, unscaled)) scales.push_back(shown);
    }
    std::vector<GlyphAtlas::Request> requests;
    for (float scale : scales) {
        scale = std::min(scale, GlyphAtlas::kMaxPixelSize / m_fittedSize);
        forEachLayer([&](Layer layer) {
            for (const Letter& letter : m_letters) requests.push_back(placed(letter, layer, scale).first);
        });
    }
    GlyphAtlas::shared()->paintAhead(requests);
}

// Glyphs are painted anew only for a scale that has lasted three frames, so a zoom does not flood the atlas, nor the
// turn of an overshoot, which two frames on either side of it share, paint them at once.
float TtfLabel::choosePixelScale(float shown, float unscaled) {
    bool steady = isAbout(shown, m_shownScales[0]) && isAbout(shown, m_shownScales[1]);
    m_shownScales = {shown, m_shownScales[0]};
    float scale = steady && !isAbout(shown, m_pixelScale) ? shown : m_pixelScale > 0 ? m_pixelScale : unscaled;
    // A label that rested while tiny must not grow blurred.
    if (!steady && scale < shown && scale < unscaled) scale = unscaled;
    return std::min(scale, GlyphAtlas::kMaxPixelSize / m_fittedSize);
}

void TtfLabel::draw() {
    Renderer& renderer = Renderer::shared();
    const AffineTransform toWorld = renderer.getTransform();
    float unscaled = renderer.getPixelScale().y, shown = unscaled * std::hypot(toWorld.c, toWorld.d);
    if (m_letters.empty() || !(shown > 0) || getDisplayedOpacity() == 0) return;

    float scale = choosePixelScale(shown, unscaled);
    m_quadsStale |= std::exchange(m_pixelScale, scale) != scale;
    if (m_quadsStale || m_atlasGeneration != GlyphAtlas::shared()->generation()) buildQuads();

    // Rows of texels fall on rows of pixels.
    AffineTransform snapped = toWorld;
    if (toWorld.b == 0 && isAbout(shown, scale)) snapped.ty = std::round(toWorld.ty * unscaled) / unscaled;
    renderer.setTransform(snapped);
    for (const auto& [page, quads] : m_runs) renderer.draw(materialWith(page), quads);
    renderer.setTransform(toWorld);
}

void TtfLabel::buildQuads() {
    m_quadsStale = false;
    m_atlasGeneration = GlyphAtlas::shared()->generation();
    m_runs.clear();
    std::size_t layers = 0;
    forEachLayer([&](Layer) { ++layers; });
    forEachLayer([&](Layer layer) {
        for (const Letter& letter : m_letters) addQuad(letter, layer, layers * m_letters.size());
    });
}

template <class Visit>
void TtfLabel::forEachLayer(Visit visit) const {
    if (m_shadow.color.a != 0) visit(Layer::kShadow);
    if (m_stroke.size > 0) visit(Layer::kStroke);
    visit(Layer::kFill);
}

std::pair<GlyphAtlas::Request, Point> TtfLabel::placed(const Letter& letter, Layer layer, float scale) const {
    GlyphAtlas::Request request{letter.face, letter.character, m_fittedSize * scale};
    Point pen(letter.pen.x * scale, std::round(letter.pen.y * scale));
    if (layer != Layer::kFill) request.spread = std::max(kLeastSpread, m_stroke.size * scale);
    if (layer == Layer::kShadow) {
        request.blur = m_shadow.blur * scale;
        pen += m_shadow.offset * scale;
    }
    return {request, pen};
}

void TtfLabel::addQuad(const Letter& letter, Layer layer, std::size_t quads) {
    auto [request, pen] = placed(letter, layer, m_pixelScale);
    GlyphAtlas::Glyph glyph = GlyphAtlas::shared()->glyph(request);
    if (!glyph.page) return;

    if (m_runs.empty() || m_runs.back().first != glyph.page) {
        m_runs.push_back({glyph.page, {}});
        m_runs.back().second.reserve(quads);  // most often the one run holds them all
    }
    Quad& quad = m_runs.back().second.emplace_back();
    quad.setRect({(pen + glyph.bounds.origin) / m_pixelScale, glyph.bounds.size * (1 / m_pixelScale)});
    quad.setTexCoords(glyph.texCoords);
    quad.setColor(colorOf(letter, layer));
}

Color4B TtfLabel::colorOf(const Letter& letter, Layer layer) const {
    int alpha = getDisplayedOpacity() * (letter.color ? letter.color->a : 255) / 255;
    if (layer == Layer::kShadow) return premultiplied(m_shadow.color.rgb(), alpha * m_shadow.color.a / 255);
    if (layer == Layer::kStroke) return premultiplied(m_stroke.color, alpha);
    if (letter.face->isPictorial()) return premultiplied(kWhite, alpha);
    return premultiplied(letter.color ? letter.color->rgb() : displayedFill(), alpha);
}

}  // namespace engine
