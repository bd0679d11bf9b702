#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/GlyphAtlas.h"
#include "engine/widget/Label.h"

namespace engine {

class Font;
class FontFace;
struct TextLine;

// TrueType text, painted for the size that it has on the screen. Text that overflows a fixed height is set smaller,
// and what still does not fit is left out, the last line shown ending in an ellipsis.
class TtfLabel : public Label {
public:
    struct Stroke {
        Color3B color;
        float size = 0;  // none at 0

        bool operator==(const Stroke&) const = default;
    };
    struct Shadow {
        Point offset;   // y up
        Color4B color;  // none at alpha 0
        float blur = 0;

        bool operator==(const Shadow&) const = default;
    };

    static TtfLabel* create() { return make<TtfLabel>(); }
    static TtfLabel* create(const std::string& text, const std::string& fontName, float fontSize, Size dimensions = {},
                            TextAlignment horizontal = TextAlignment::kLeft,
                            VerticalAlignment vertical = VerticalAlignment::kTop) {
        return make<TtfLabel>(text, fontName, fontSize, dimensions, horizontal, vertical);
    }
    using Label::init;
    bool init(const std::string& text, const std::string& fontName, float fontSize, Size dimensions = {},
              TextAlignment horizontal = TextAlignment::kLeft, VerticalAlignment vertical = VerticalAlignment::kTop);

    // A font file, such as "fonts/bold.ttf"; any other name means the regular font.
    const std::string& getFontName() const { return m_fontName; }
    void setFontName(const std::string& name) { restyle(m_fontName, name); }
    float getFontSize() const { return m_fontSize; }
    void setFontSize(float size) { restyle(m_fontSize, size); }
    // The size that the text is set in: the font size, or less where the text overflows a fixed height, or where a
    // label of its size group on stage is set smaller.
    float getFittedSize() const { return m_fittedSize; }
    // The size that the text would take by itself, were it in no group.
    float getOwnFittedSize() const { return m_ownFittedSize; }
    // Labels of one kind, such as the names under a row of heads, share a group: those on stage are set in one size,
    // the smallest that any of them needs. A long name takes two lines about the middle of its box, beyond a box of
    // one line, before it needs a smaller size. An empty name leaves the group.
    const std::string& getSizeGroup() const { return m_sizeGroup; }
    void setSizeGroup(const std::string& group);
    ~TtfLabel() override;
    void onEnter() override;
    void onExit() override;
    static float lineHeightFor(float fontSize);

    // The node's colour tints the fill; it leaves stroke, shadow and emoji alone. Effects add nothing to the size.
    const Color3B& getFontFillColor() const { return m_fillColor; }
    void setFontFillColor(const Color3B& color) { restyle(m_fillColor, color); }
    const Stroke& getStroke() const { return m_stroke; }
    void enableStroke(const Color3B& color, float size) { restyle(m_stroke, {color, size}); }
    void disableStroke() { restyle(m_stroke, {}); }
    const Shadow& getShadow() const { return m_shadow; }
    void enableShadow(Point offset, Color4B color, float blur = 0) { restyle(m_shadow, {offset, color, blur}); }
    void disableShadow() { restyle(m_shadow, {}); }
    // How many characters every label has laid out so far, for the benchmarks and tests that count the work.
    static std::uint64_t laidOutCharacters() { return s_laidOut; }
    // The letters drawn, without the spaces: less than the text, and ending in "…", where the box cuts it.
    std::string getShownLetters() const;
    // The lines set, in the node's space: within the dimensions, which may be wider. Nothing without a letter.
    const std::optional<Rect>& getInkBox() const { return m_inkBox; }
    // Takes another label's font, size, dimensions, alignments, fill, stroke and shadow.
    void copyTextStyle(const TtfLabel* other);

    void draw() override;

protected:
    struct Style {
        std::optional<Color4B> color;  // in place of the fill
        bool bold = false;
    };
    // One style for each character.
    struct StyledText {
        std::u32string characters;
        std::vector<Style> styles;
    };

    virtual StyledText styledText() const;
    virtual Color3B displayedFill() const { return tinted(m_fillColor, getDisplayedColor()); }
    void updateLayout() override;
    void updateColor() override { m_quadsStale = true; }

private:
    static inline std::uint64_t s_laidOut = 0;
    struct Letter {
        FontFace* face;
        char32_t character;
        Point pen;
        std::optional<Color4B> color;
    };
    enum class Layer { kShadow, kStroke, kFill };

    struct StyledTextRef {
        std::u32string& characters;
        std::vector<Style>& styles;
    };
    static void endWithEllipsis(TextLine& line, StyledTextRef styled, std::vector<FontFace*>& faces,
                                std::vector<float>& advances, float width, Font& font);
    float choosePixelScale(float shown, float unscaled);
    void paintAhead();
    void buildQuads();
    template <class Visit>
    void forEachLayer(Visit visit) const;
    // The glyph that a letter's layer needs at that scale, and where its pen stands in pixels.
    std::pair<GlyphAtlas::Request, Point> placed(const Letter& letter, Layer layer, float scale) const;
    void addQuad(const Letter& letter, Layer layer, std::size_t quads);
    Color4B colorOf(const Letter& letter, Layer layer) const;

    // The smallest size that the labels of the group on stage need for themselves, and has them lay out again.
    float groupSize() const;
    void relayGroup();

    std::string m_fontName, m_sizeGroup;
    float m_fontSize = 20, m_ownFittedSize = 0;
    Color3B m_fillColor = kWhite;
    Stroke m_stroke;
    Shadow m_shadow;

    std::vector<Letter> m_letters;
    std::optional<Rect> m_inkBox;
    float m_fittedSize = 0;
    // The quads of consecutive glyphs on one page of the atlas.
    std::vector<std::pair<RefPtr<Texture>, std::vector<Quad>>> m_runs;
    float m_pixelScale = 0;
    std::array<float, 2> m_shownScales{};  // in the last two draws, the latest first
    unsigned m_atlasGeneration = 0;
    bool m_quadsStale = true;
};

}  // namespace engine
