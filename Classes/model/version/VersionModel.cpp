#include "model/version/VersionModel.h"

#include <algorithm>
#include <filesystem>
#include <future>

#include "engine/base/FileUtils.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Worker.h"
#include "model/DataManager.h"
#include "model/platform/PlatformModel.h"
#include "model/version/VersionDatabase.h"
#include "model/version/VersionEvents.h"
#include "network/HttpClient.h"
#include "utils/CSVDecoder.h"
#include "utils/Crypto.h"
#include "utils/FileUtil.h"
#include "utils/Format.h"
#include "utils/Lang.h"
#include "utils/Query.h"
#include "utils/SystemUtil.h"
#include "utils/VersionUtil.h"

using version::FileInfo;

namespace {

constexpr const char* kResKey = "res";
constexpr const char* kVersionKey = "version";
constexpr const char* kUpdatingResKey = "updating_res";
constexpr const char* kFileList = "platform/version.txt";
constexpr const char* kShippedVersion = "platform/version.json";
constexpr const char* kPartialExtension = ".download";
constexpr std::size_t kLongestNumber = 18;

std::string storageRoot, downloadRoot;

// Resource versions and sizes are plain decimal numbers.
std::optional<std::int64_t> decimal(std::string_view text) {
    if (text.empty() || text.size() > kLongestNumber ||
        !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
        return {};
    return engine::toInt64(text);
}

// A stored one, 0 when there is none.
std::int64_t storedVersion(const std::optional<std::string>& text) {
    return text ? decimal(std::string_view(*text)).value_or(0) : 0;
}

// Such as "1.0": numbers joined by dots. Anything else is a reply that cannot be read, not a new app.
bool isVersionText(std::string_view text) {
    return !text.empty() && !text.starts_with('.') && !text.ends_with('.') && text.find("..") == text.npos &&
           std::ranges::all_of(text, [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
}

bool isMd5(std::string_view text) {
    return text.size() == 32 &&
           std::ranges::all_of(text, [](unsigned char c) { return std::isxdigit(c) && !std::isupper(c); });
}

// The rows of a file list, or nothing when it cannot be read or names a file outside the download folder.
std::optional<Table> readFileList(std::string_view encrypted) {
    CSVDecoder* decoder = CSVDecoder::createWithBuffer(encrypted.data(), static_cast<unsigned>(encrypted.size()));
    // The columns count by their place: file, md5, size.
    if (!decoder || decoder->getHeader().size() < 3) return {};
    Table rows = decoder->takeData();
    for (const TableRow& row : rows) {
        if (!engine::joinInside(downloadRoot, row.text(0)) || !isMd5(row.text(1)) || !decimal(row.text(2)) ||
            row.asInt64(2) > INT32_MAX) {
            return {};
        }
    }
    return rows;
}

}  // namespace

void VersionModel::setStoragePath(const std::string& path) {
    storageRoot = path;
    downloadRoot = path + VersionUtil::getShortVersion() + "/";
    engine::FileUtils& files = engine::FileUtils::shared();
    std::string contentRoot = files.getContentRoot();
    std::vector<std::string> paths = files.getSearchPaths(), downloaded;
    for (const std::string& folder : paths) {
        if (folder.starts_with('/') && !folder.starts_with(contentRoot)) continue;
        downloaded.push_back(downloadRoot +
                             (folder.starts_with(contentRoot) ? folder.substr(contentRoot.size()) : folder));
    }
    paths.insert(paths.begin(), downloaded.begin(), downloaded.end());
    files.setSearchPaths(std::move(paths));
}

const std::string& VersionModel::getDownloadRoot() { return downloadRoot; }

std::string VersionModel::getStagingRoot() { return storageRoot + "staging/"; }

VersionModel::VersionModel() : m_dbPath(engine::FileUtils::shared().getWritablePath() + "version") {}

VersionModel::~VersionModel() = default;

bool VersionModel::init() {
    if (getInited()) return true;
    Model::init();
    JsonDocument shipped = JsonDocument::parse(engine::FileUtils::shared().getFileData(kShippedVersion).value_or(""));
    if (!decimal(shipped.view()[kResKey].asText()))
        logError("{} is missing or damaged: it names no resource version", kShippedVersion);
    // Without the database this is a first start, which has no bookkeeping to check.
    std::error_code error;
    const bool existed = std::filesystem::exists(m_dbPath, error);
    if (existed) m_db = std::make_unique<VersionDatabase>(m_dbPath);
    if (!existed || !checkInit(shipped)) {
        FileUtil::removeDirectory(storageRoot);
        engine::FileUtils::shared().purgeCachedEntries();
        rebuild(shipped);
    }
    tidyStaging();
    return true;
}

// On a thread, since writing to storage can take long; the first use of the bookkeeping waits for it. In one
// transaction, so that a run ended midway starts over.
void VersionModel::rebuild(JsonView shipped) {
    auto made = std::make_shared<std::promise<void>>();
    m_made = made->get_future().share();
    m_maker = engine::RefPtr<engine::Worker>::adopt(new engine::Worker);
    m_maker->submit(
        [this, made, res = std::to_string(storedVersion(shipped[kResKey].asText())),
         version = VersionUtil::getShortVersion()] {
            if (!m_db) m_db = std::make_unique<VersionDatabase>(m_dbPath);
            m_db->begin();
            m_db->dropTable();
            parseGameVersion(res, version);
            loadData();
            m_db->commit();
            made->set_value();
        },
        [] {});
}

VersionDatabase& VersionModel::db() const {
    if (m_made.valid()) m_made.wait();
    return *m_db;
}

// Transfers that a killed run left are dropped. Without an update under way, the staged files are those of one whose
// bookkeeping was committed just before the end: each goes in place when it is the one that the table records.
void VersionModel::tidyStaging() {
    namespace fs = std::filesystem;
    const std::string staging = getStagingRoot();
    std::error_code error;
    if (!fs::is_directory(staging, error)) return;
    const bool updating = getItem(kUpdatingResKey).has_value();
    std::vector<std::string> staged;
    for (const auto& entry : fs::recursive_directory_iterator(staging, error)) {
        if (!entry.is_regular_file(error)) continue;
        const std::string path = entry.path().string();
        if (path.ends_with(kPartialExtension)) {
            FileUtil::remove(path);
        } else if (!updating) {
            staged.push_back(path.substr(staging.size()));
        }
    }
    for (const std::string& file : staged) {
        std::optional<std::string> bytes = engine::readFile(staging + file);
        if (bytes && db().isFileExist(file, md5(*bytes), static_cast<int>(bytes->size()))) putInPlace(file);
    }
    if (!updating) FileUtil::removeDirectory(staging);
}

bool VersionModel::checkInit(JsonView shipped) const {
    std::optional<std::string> res = getItem(kResKey), version = getItem(kVersionKey);
    return res && version && *version == VersionUtil::getShortVersion() &&
           storedVersion(res) >= storedVersion(shipped[kResKey].asText());
}

void VersionModel::parseGameVersion(const std::string& res, const std::string& version) {
    m_db->setItem(kResKey, res);
    m_db->setItem(kVersionKey, version);
}

// The shipped files, all present.
void VersionModel::loadData() {
    for (const TableRow& row : readTable(kFileList)) {
        m_db->updateFileInfo(row.text(0), row.text(1), row.asInt(2), FileInfo::kPresent);
    }
}

std::optional<std::string> VersionModel::getItem(const std::string& key) const { return db().getItem(key); }

void VersionModel::setItem(const std::string& key, const std::string& value) { db().setItem(key, value); }

void VersionModel::removeItem(const std::string& key) { db().removeItem(key); }

// The live file stays until the whole update replaces it, so nothing is deleted here. A file that has been fetched
// keeps its row marked as started, so that a retry checks the staged copy rather than fetching it again.
void VersionModel::setFileDownloadStatus(FileInfo* file, std::uint8_t status) {
    if (!file || file->getDownloadStatus() == status) return;
    file->setDownloadStatus(status);
    if (status != FileInfo::kPresent) db().updateFileInfo(file->getFile(), file->getMD5(), file->getSize(), status);
}

void VersionModel::SyncToRemoteVersion() { httpClient()->getVersion({this, &VersionModel::onGetVersion}); }

void VersionModel::onGetVersion(JsonView, JsonView reply) {
    JsonView data = reply["data"];
    std::optional<std::int64_t> remote = decimal(std::string_view(data[kResKey].asText()));
    if (!isVersionText(data[kVersionKey].asString()) || !remote) return fail("UpdateVersionError");
    setSynced();
    m_remoteRes = std::to_string(*remote);
    std::string version = data[kVersionKey].asString();
    const auto* config = models()->getPlatformModel()->getConfig();
    m_remoteBase = formatText(config->getVersionURL(), data["folder"].asString(), version + "." + m_remoteRes);

    if (version != VersionUtil::getShortVersion()) return postNotification(kStartForceVersion);
    if (*remote <= storedVersion(getItem(kResKey))) return postNotification(kCheckVersionFinish);
    // The rows that an interrupted update marked are still in the table.
    if (getItem(kUpdatingResKey) == m_remoteRes) return doUpdate();
    httpClient()->getFileVersion({this, &VersionModel::onGetFileList}, m_remoteBase + kFileList + kEncryptedExtension);
}

void VersionModel::onGetFileList(JsonView, JsonView reply) {
    std::optional<Table> rows = readFileList(base64_decode(reply["data"]["data"].asString()));
    if (!rows) return fail("UpdateListError");
    if (!markFileList(*rows)) return fail("UpdateSaveError");
    doUpdate();
}

// In one transaction, which leaves nothing marked when any of it fails.
bool VersionModel::markFileList(const Table& rows) {
    bool written = db().begin();
    for (const TableRow& row : rows) {
        if (written && !db().isFileExist(row.text(0), row.text(1), row.asInt(2))) {
            written = db().updateFileInfo(row.text(0), row.text(1), row.asInt(2), FileInfo::kToDownload);
        }
    }
    written = written && db().setItem(kUpdatingResKey, m_remoteRes);
    if (written) return db().commit();
    db().rollback();
    return false;
}

void VersionModel::doUpdate() {
    if (!makeDownloadFileList()) return fail("UpdateListError");
    if (!m_downloadList.empty()) return postNotification(kStartUpdateVersion);
    if (updateComplete()) postNotification(kCheckVersionFinish);
}

bool VersionModel::makeDownloadFileList() {
    m_downloadList = {};
    m_totalSize = 0;
    for (const VersionDatabase::Row& row : db().getNeedUpdateFileList()) {
        std::optional<std::string> local = engine::joinInside(getStagingRoot(), row.file);
        if (!local || !engine::joinInside(downloadRoot, row.file)) return false;
        FileInfo* file = FileInfo::create();
        file->setFile(row.file);
        file->setMD5(row.md5);
        file->setSize(row.size);
        file->setDownloadStatus(static_cast<std::uint8_t>(row.download));
        // A copy fetched and checked before, whose row could not be marked, is kept as well.
        file->setResume(row.download == FileInfo::kDownloadStarted || FileUtil::access(*local));
        file->setLocalURL(*local);
        file->setRemoteURL(m_remoteBase + percentEncode(row.file));
        m_totalSize += static_cast<float>(row.size) / 1024 / 1024;
        m_downloadList.add(file);
    }
    return true;
}

bool VersionModel::updateComplete() {
    const std::vector<VersionDatabase::Row> files = db().getNeedUpdateFileList();
    // The folders first, so that nothing but the renames is left once the bookkeeping is committed.
    if (!std::ranges::all_of(files, [](const VersionDatabase::Row& row) { return canPutInPlace(row.file); })) {
        fail("UpdateFaildCreateFileError");
        return false;
    }
    bool written = db().begin();
    for (const VersionDatabase::Row& row : files) {
        written = written && db().updateFileInfo(row.file, row.md5, row.size, FileInfo::kPresent);
    }
    written = written && db().setItem(kResKey, m_remoteRes) && db().removeItem(kUpdatingResKey);
    if (!written) db().rollback();
    if (!written || !db().commit()) {
        fail("UpdateSaveError");
        return false;
    }
    for (const VersionDatabase::Row& row : files) putInPlace(row.file);
    FileUtil::removeDirectory(getStagingRoot());
    engine::FileUtils::shared().purgeCachedEntries();
    m_downloadList = {};
    return true;
}

bool VersionModel::canPutInPlace(const std::string& file) {
    std::optional<std::string> live = engine::joinInside(downloadRoot, file);
    std::error_code error;
    return live && FileUtil::builddir(*live) && !std::filesystem::is_directory(*live, error);
}

// The staged copy replaces the live file; a file that the server no longer has is removed, so that the app's own shows.
void VersionModel::putInPlace(const std::string& file) {
    std::optional<std::string> staged = engine::joinInside(getStagingRoot(), file),
                               live = engine::joinInside(downloadRoot, file);
    if (!staged || !live) return;
    if (!FileUtil::access(*staged)) {
        FileUtil::remove(*live);
    } else if (!FileUtil::builddir(*live) || !FileUtil::rename(*staged, *live)) {
        engine::logError("{} cannot be put in place", file);
    }
}

// Nothing is recorded, so a retry asks again from the start; the stored "res" stays.
void VersionModel::fail(const std::string& textKey) {
    postNotification(kUpdateVersionFailed, engine::String::create(localText(textKey)));
}

void VersionModel::checkResVersion() { httpClient()->getVersion({this, &VersionModel::onCheckResVersion}); }

void VersionModel::onCheckResVersion(JsonView, JsonView reply) {
    std::optional<std::int64_t> remote = decimal(std::string_view(reply["data"][kResKey].asText()));
    bool newer = remote && storedVersion(getItem(kResKey)) < *remote;
    globalEvents()->postNotification(kCheckResVersionComplete, engine::Bool::create(newer));
}

void VersionModel::forceUpdateVersion() { httpClient()->getFileUrl({this, &VersionModel::onGetFileUrl}); }

void VersionModel::onGetFileUrl(JsonView, JsonView reply) {
    SystemUtil::updateGame(reply["data"]["url"].asString().c_str(), localText("updateGame").c_str());
}
