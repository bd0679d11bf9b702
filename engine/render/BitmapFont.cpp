/*
 * Reads a text .fnt file into glyph, kerning and line metrics, and keeps one font for each
 * resolved path. `load` looks in its cache first, then lets `parse` fill a new font, which joins
 * the cache only if it proves complete. A failed file is therefore read and logged again at the
 * next request.
 */
#include "engine/render/BitmapFont.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

// What follows ` key=` on the line.
std::string_view after(std::string_view line, std::string_view key) {
    // The leading space keeps a key from matching the tail of a longer one. The 2 added below
    // skips that space and the equals sign.
    std::size_t start = line.find(fmt::format(" {}=", key));
    return start == line.npos ? std::string_view() : line.substr(start + key.size() + 2);
}

std::string quoted(std::string_view rest) {
    // Takes what lies between the quotes, spaces included: in `"a.png"` the closing quote is at 6,
    // so 5 characters are taken from 1.
    return rest.starts_with('"') ? std::string(rest.substr(1, rest.find('"', 1) - 1)) : std::string();
}

}  // namespace

BitmapFont* BitmapFont::load(const std::string& file) {
    static auto& fonts = *new std::unordered_map<std::string, RefPtr<BitmapFont>>;
    std::string path = FileUtils::shared().fullPathForFilename(file);
    if (auto known = fonts.find(path); known != fonts.end()) return known->second;

    auto text = FileUtils::shared().getFileData(file);
    auto* font = construct<BitmapFont>();
    // The folder keeps its slash: "fonts/a.fnt" gives "fonts/". Without a slash, `npos + 1` wraps
    // to 0 and the folder is empty.
    if (text && font->parse(*text, file.substr(0, file.rfind('/') + 1))) return fonts[path] = font;
    logError("font {} is {}", file, text ? "damaged" : "missing");
    return nullptr;
}

// A font begins with its "info" line and counts its characters, so that a cut or changed file shows.
bool BitmapFont::parse(std::string_view text, const std::string& folder) {
    if (!text.starts_with("info ")) return false;
    int counted = -1, chars = 0;
    for (const std::string& line : split(text, '\n')) {
        auto number = [&](std::string_view key) { return toInt(after(line, key)); };
        if (line.starts_with("chars ")) {
            counted = number("count");
        } else if (line.starts_with("common ")) {
            m_lineHeight = number("lineHeight");
        } else if (line.starts_with("page ") && number("id") == 0) {
            std::string name = quoted(after(line, "file"));
            if (!name.empty()) m_pictureFile = folder + name;
        } else if (line.starts_with("char ")) {
            // Counts lines rather than map entries, so a repeated id still agrees with the file's
            // count, and its last line wins.
            ++chars;
            m_glyphs[number("id")] = {Rect(number("x"), number("y"), number("width"), number("height")),
                                      Point(number("xoffset"), number("yoffset")), float(number("xadvance"))};
        } else if (line.starts_with("kerning ")) {
            m_kernings[{number("first"), number("second")}] = number("amount");
        }
    }
    // A file without a "chars" line leaves `counted` at -1 and passes; with one, 95 announced and
    // 94 read is refused.
    const bool wholeCount = counted < 0 || counted == chars;
    return m_lineHeight > 0 && !m_pictureFile.empty() && !m_glyphs.empty() && wholeCount;
}

const BitmapFont::Glyph* BitmapFont::find(char32_t character) const {
    auto found = m_glyphs.find(character);
    return found == m_glyphs.end() ? nullptr : &found->second;
}

float BitmapFont::kerning(char32_t first, char32_t second) const {
    auto found = m_kernings.find({first, second});
    return found == m_kernings.end() ? 0 : found->second;
}

}  // namespace engine
