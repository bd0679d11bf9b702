#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"

namespace engine {

// A font in the text .fnt format, with one picture.
class BitmapFont : public Object {
public:
    struct Glyph {
        Rect rect;     // in the picture
        Point offset;  // of its top left, right of the pen and down from the top of the line
        float advance = 0;
    };

    // Null, with a logged error, when the file is missing or damaged. Fonts are kept, their pictures only cached.
    static BitmapFont* load(const std::string& file);

    const std::string& getPictureFile() const { return m_pictureFile; }
    float getLineHeight() const { return m_lineHeight; }
    const Glyph* find(char32_t character) const;
    float kerning(char32_t first, char32_t second) const;

private:
    bool parse(std::string_view text, const std::string& folder);

    std::string m_pictureFile;
    float m_lineHeight = 0;
    std::unordered_map<char32_t, Glyph> m_glyphs;
    std::map<std::pair<char32_t, char32_t>, float> m_kernings;
};

}  // namespace engine
