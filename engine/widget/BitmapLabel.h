#pragma once

#include <vector>

#include "engine/widget/Label.h"

namespace engine {

class BitmapFont;

// Text whose characters are cut from one picture.
class PictureLabel : public Label {
public:
    Texture* getTexture() const { return m_texture; }
    void draw() override;

protected:
    // False, with a logged error, when it cannot be loaded.
    bool loadPicture(const std::string& file);
    void clearGlyphs() { m_quads.clear(); }
    void addGlyph(const Rect& inPicture, Point bottomLeft);
    void updateColor() override;

private:
    RefPtr<Texture> m_texture;
    std::vector<Quad> m_quads;
};

// Text in a .fnt font. A character that the font lacks is left out, with a logged error.
class BitmapLabel : public PictureLabel {
public:
    static BitmapLabel* create() { return make<BitmapLabel>(); }
    // Null, with a logged error, when the font cannot be loaded.
    static BitmapLabel* create(const std::string& text, const std::string& fontFile) {
        return make<BitmapLabel>(text, fontFile);
    }
    using Label::init;
    bool init(const std::string& text, const std::string& fontFile);

    const std::string& getFntFile() const { return m_fontFile; }
    // Keeps the present font when the new one cannot be loaded.
    bool setFntFile(const std::string& file);

protected:
    void updateLayout() override;

private:
    std::vector<float> advancesOf(const std::u32string& text) const;

    std::string m_fontFile;
    RefPtr<BitmapFont> m_font;
};

// One line from a picture of equal cells, which hold the characters in order from `firstCharacter`, row by row.
class AtlasLabel : public PictureLabel {
public:
    // Anchored at its bottom left. Null, with a logged error, when the picture cannot be loaded.
    static AtlasLabel* create(const std::string& text, const std::string& file, Size cell, char firstCharacter) {
        return make<AtlasLabel>(text, file, cell, firstCharacter);
    }
    bool init(const std::string& text, const std::string& file, Size cell, char firstCharacter);

protected:
    void updateLayout() override;

private:
    Size m_cell;
    char m_firstCharacter = 0;
};

}  // namespace engine
