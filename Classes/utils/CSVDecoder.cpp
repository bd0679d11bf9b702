/*
 * Reads a table by decrypting its bytes, dropping line feeds and cutting the rest into lines at
 * carriage returns, then into fields at tabs outside quotes. The first line becomes the header,
 * and its width decides which later lines are kept as rows. A file name and a buffer both lead to
 * initWithBuffer, which empties the old contents before it decodes.
 */
#include "utils/CSVDecoder.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "utils/BuildSettings.h"
#include "utils/Crypto.h"

namespace {

constexpr std::size_t kMaxColumns = 65535;
constexpr std::size_t kMaxFieldBytes = 1023;

// Takes one field off the front of the line, leaving its tab.
std::string takeField(std::string_view& line) {
    std::size_t at = 0;
    while (at < line.size() && line[at] != '\t' && line[at] != '"') ++at;
    std::string field(line.substr(0, at));
    // Quotes are dropped and make tabs plain text between them, while a doubled quote inside them
    // gives one: "a""b" comes out as a"b. A quote left open runs to the end of the line.
    for (bool quoted = false; at < line.size() && (quoted || line[at] != '\t'); ++at) {
        if (line[at] != '"') {
            field += line[at];
        } else if (quoted && line.substr(at + 1).starts_with('"')) {
            field += line[++at];
        } else {
            quoted = !quoted;
        }
    }
    line.remove_prefix(at);
    // Cut only after the whole field is read, so the next one still starts at the right tab.
    if (field.size() > kMaxFieldBytes) field.resize(kMaxFieldBytes);
    return field;
}

void parseLine(std::string_view line, std::size_t limit, std::vector<std::string>& fields) {
    // A tab at the end gives one more, empty field. Fields past the limit are ignored, so a line
    // that is too long still makes a row.
    for (fields.push_back(takeField(line)); !line.empty() && fields.size() < limit; fields.push_back(takeField(line))) {
        line.remove_prefix(1);
    }
}

}  // namespace

CSVDecoder* CSVDecoder::create(const char* name) {
    auto* decoder = engine::construct<CSVDecoder>();
    // The result is not passed on: a damaged table gives a decoder without rows here, but null
    // from createWithBuffer.
    decoder->initWithFile(name ? name : "");
    return decoder;
}

CSVDecoder* CSVDecoder::createWithBuffer(const char* data, unsigned size) {
    auto* decoder = engine::construct<CSVDecoder>();
    return decoder->initWithBuffer(data, size) ? decoder : nullptr;
}

bool CSVDecoder::initWithFile(const std::string& name) {
    std::string file = name + (name.ends_with(".txt") ? "" : ".txt") + kEncryptedExtension;
    std::optional<std::string> bytes = engine::FileUtils::shared().getFileData(file);
    if (!bytes) return true;  // a table that is not there has no rows
    if (initWithBuffer(bytes->data(), static_cast<unsigned>(bytes->size()))) return true;
    engine::logError("The table {} is damaged: its length or its last block is wrong", file);
    return false;
}

bool CSVDecoder::initWithBuffer(const char* data, unsigned size) {
    m_header.clear();
    m_rows.clear();
    std::optional<std::string> text = DecodeAESChecked(build::kTableKey, {data, size});
    if (!text) return false;
    std::erase(*text, '\n');  // only CR ends a line
    getLines(*text);
    return true;
}

void CSVDecoder::getLines(std::string_view text) {
    m_header.clear();
    m_rows.clear();
    // The byte order mark would otherwise become part of the first column's name.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\r'));
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        // parseLine adds at least one field, even for an empty line, so this holds for the first
        // line only.
        if (m_header.empty()) {
            parseLine(line, kMaxColumns, m_header);
            continue;
        }
        std::vector<std::string> fields;
        fields.reserve(std::min(m_header.size(), line.size() + 1));
        parseLine(line, m_header.size(), fields);
        if (fields.size() == m_header.size()) m_rows.emplace_back(std::move(fields));
    }
}

void CSVDecoder::getDataMapByKey(const std::string&, std::map<std::string, TableRow>& rows) const {
    rows.clear();
    // Of rows with the same first field, the last one stays.
    for (const TableRow& row : m_rows) rows[row.text(0)] = row;
}
