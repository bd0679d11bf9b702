/*
 * Reads HTML in one pass from front to back and keeps its visible text as paragraphs.
 * PageReader::read looks at the front of m_rest and hands it to a comment, tag or entity step, or
 * takes one byte as text; whichever applies shortens m_rest, so the loop ends even on broken
 * markup. Text gathers in m_current until a breaking or heading tag, or the end of the page, moves
 * it to m_paragraphs. A reader is good for one call of read, which moves its result out.
 */
#include "host/desktop/PageText.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/base/Text.h"

namespace host {
namespace {

constexpr std::string_view kUnseen[] = {"title", "script", "style"};
constexpr std::string_view kBreaking[] = {"p", "div", "br", "li", "tr", "hr", "ul", "ol", "section", "blockquote"};
constexpr std::pair<std::string_view, char32_t> kEntities[] = {
    {"amp", U'&'},  {"lt", U'<'},    {"gt", U'>'},    {"quot", U'"'},  {"apos", U'\''},
    {"nbsp", U' '}, {"ndash", U'–'}, {"mdash", U'—'}, {"rsquo", U'’'}, {"hellip", U'…'}};
// Counts the '&' and the ';', so that "&#x10FFFF;" just fits. An '&' with no ';' that near is
// plain text.
constexpr std::size_t kLongestEntity = 10;
constexpr unsigned long kLastCharacter = 0x10FFFF;

template <class List>
bool isIn(const List& list, std::string_view name) {
    return std::ranges::find(list, name) != std::end(list);
}

// 0 when the name is unknown.
char32_t entityFor(const std::string& name) {
    for (auto [known, character] : kEntities) {
        if (name == known) return character;
    }
    if (!name.starts_with('#')) return 0;
    bool hex = name.starts_with("#x");
    // Skips '#' and, for hex, 'x': "#x41" and "#65" both give 65. Without digits it gives 0, the
    // same as an unknown name.
    unsigned long code = std::strtoul(name.c_str() + 1 + hex, nullptr, hex ? 16 : 10);
    return code <= kLastCharacter ? code : 0;
}

class PageReader {
public:
    explicit PageReader(std::string_view html) : m_rest(html) {}

    std::vector<Paragraph> read() {
        while (!m_rest.empty()) {
            if (m_rest.starts_with("<!--")) {
                takeUntil("-->");
            } else if (m_rest.front() == '<') {
                readTag();
            } else if (m_rest.front() != '&' || !readEntity()) {
                append(m_rest.substr(0, 1));
                m_rest.remove_prefix(1);
            }
        }
        endParagraph(false);
        return std::move(m_paragraphs);
    }

private:
    // When `end` is missing, the whole rest is taken, and the min keeps remove_prefix within the
    // text.
    std::string_view takeUntil(std::string_view end) {
        std::string_view taken = m_rest.substr(0, m_rest.find(end));
        m_rest.remove_prefix(std::min(m_rest.size(), taken.size() + end.size()));
        return taken;
    }

    void readTag() {
        std::string_view tag = takeUntil(">").substr(1);
        bool closing = tag.starts_with('/');
        // For "</P >" the tag is "/P ": `closing` skips the slash, the search from 1 stops at the
        // space, and the name is "P".
        std::string name(tag.substr(closing, tag.find_first_of(" \t\r\n/", 1) - closing));
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });

        bool heading = name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6';
        if (isIn(kUnseen, name)) m_unseen = !closing;
        if (heading || isIn(kBreaking, name)) endParagraph(heading && !closing);
        if (name == "li" && !closing) append("• ");
        if (name == "td" || name == "th") append(" ");
    }

    bool readEntity() {
        std::size_t end = m_rest.substr(0, kLongestEntity).find(';');
        char32_t character = end == m_rest.npos ? 0 : entityFor(std::string(m_rest.substr(1, end - 1)));
        if (!character) return false;
        append(engine::encodeUtf8({&character, 1}));
        m_rest.remove_prefix(end + 1);
        return true;
    }

    void append(std::string_view text) {
        if (m_unseen) return;
        if (!std::isspace(static_cast<unsigned char>(text.front()))) {
            m_current.text += text;
        } else if (!m_current.text.ends_with(' ')) {
            m_current.text += ' ';
        }
    }

    void endParagraph(bool nextIsHeading) {
        std::string text(engine::trim(m_current.text));
        if (!text.empty()) m_paragraphs.push_back({std::move(text), m_current.heading});
        m_current = {"", nextIsHeading};
    }

    std::string_view m_rest;
    std::vector<Paragraph> m_paragraphs;
    Paragraph m_current;
    bool m_unseen = false;
};

}  // namespace

std::vector<Paragraph> readPage(std::string_view html) { return PageReader(html).read(); }

}  // namespace host
