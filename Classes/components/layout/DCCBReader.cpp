/*
 * Finds, decrypts and decodes layouts by name. loadDocument turns the name into a path through
 * fileOf, and decodes the bytes of loadLayoutData only when its cache has no document for that
 * path or the file's time has changed.
 */
#include "components/layout/DCCBReader.h"

#include <filesystem>

#include "engine/base/FileUtils.h"
#include "utils/BuildSettings.h"
#include "utils/Crypto.h"
#include "utils/Lang.h"

namespace {

constexpr const char* kLayoutExtension = ".ccbi";

struct CachedLayout {
    std::filesystem::file_time_type written;  // a resource update may replace the file
    engine::LayoutReader::Document document;
};

}  // namespace

std::string DCCBReader::fileOf(const std::string& name) {
    // "main" and "main.ccbi" both give "main.ccbi" followed by kEncryptedExtension.
    return name + (name.ends_with(kLayoutExtension) ? "" : kLayoutExtension) + kEncryptedExtension;
}

std::string DCCBReader::localize(const std::string& key) const { return localText(key); }

DCCBReader::Document DCCBReader::loadDocument(const std::string& name) {
    // Static, so all readers share it.
    static std::unordered_map<std::string, CachedLayout> cache;
    std::string path = engine::FileUtils::shared().fullPathForFilename(fileOf(name));
    std::error_code missing;
    auto written = std::filesystem::last_write_time(path, missing);
    // Returning before cache[path] keeps absent files from leaving empty entries.
    if (missing) return nullptr;
    CachedLayout& cached = cache[path];
    // A null document is never taken as cached, so a failed decode is tried again on the next
    // call.
    if (!cached.document || cached.written != written) cached = {written, decode(loadLayoutData(name)->getBytes())};
    return cached.document;
}

engine::Data* loadLayoutData(const std::string& name) {
    std::string stored = engine::FileUtils::shared().getFileData(DCCBReader::fileOf(name)).value_or("");
    // A damaged framing gives no bytes, which the reader refuses as a damaged layout.
    return engine::Data::create(DecodeAESChecked(build::kLayoutKey, stored).value_or(""));
}
