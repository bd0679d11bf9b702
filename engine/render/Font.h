#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/GlyphPicture.h"

struct _TTF_Font;

namespace engine {

// One font file. Faces are opened on first use and kept for the life of the process. A face is used on one thread;
// another thread paints from a face of its own, opened from the same path.
class FontFace {
public:
    explicit FontFace(const std::string& path);
    ~FontFace();
    FontFace(const FontFace&) = delete;

    // Null for a missing file, and with a logged error for a damaged one. On the main thread.
    static FontFace* find(const std::string& file);

    const std::string& getPath() const { return m_path; }

    bool has(char32_t character) const;
    // In ems, and free of hinting: a text breaks alike at every window scale.
    float advanceOf(char32_t character) const;
    // Its glyphs are colour pictures of one size.
    bool isPictorial() const { return m_pictorial; }
    GlyphPicture paint(char32_t character, float pixelSize);

private:
    std::string m_path;
    _TTF_Font *m_measuring = nullptr, *m_painting = nullptr;
    bool m_pictorial = false;
    float m_paintingSize = 0;
};

// A face together with those that stand in for the characters that it lacks: the regular, Chinese and emoji ones.
class Font {
public:
    static constexpr const char* kRegular = "fonts/regular.ttf";
    static constexpr const char* kBold = "fonts/bold.ttf";
    // In ems. The baseline is measured from the top of the line, and puts capitals in its middle.
    static constexpr float kLineHeight = 1.25f, kBaseline = 0.98f;

    struct Character {
        FontFace* face = nullptr;  // null when nothing is drawn
        float advance = 0;         // ems
    };

    explicit Font(FontFace* face) : m_face(face) {}
    // The name is a font file's; any other means the regular font.
    static Font& named(const std::string& name);

    const Character& operator[](char32_t character);

private:
    FontFace* faceFor(char32_t character) const;

    FontFace* m_face;
    std::unordered_map<char32_t, Character> m_characters;
};

}  // namespace engine
