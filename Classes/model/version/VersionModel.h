#pragma once

#include <future>
#include <memory>
#include <optional>

#include "model/version/FileInfo.h"

class VersionDatabase;
namespace engine {
class Worker;
}

// The bookkeeping of the resource update: which resource version the device holds, which files it has, and which it
// still has to fetch into the download folder, which the search paths look at first. An update is all or nothing: its
// files are fetched into a staging folder and take the place of the old ones only once every one is there and the
// bookkeeping is committed. What was fetched and checked stays staged for a retry.
// Posts "start force version" (a new app is needed), "start update version" (the download list is ready),
// "check version finish" (nothing more to fetch) and "update version failed" (with the reason, as a String).
class VersionModel : public Model {
public:
    static VersionModel* sharedVersionModel() { return engine::singleton<VersionModel>(); }
    static void purgeVersionModel() { engine::singletonSlot<VersionModel>().reset(); }
    // `path` is the root of the update; the files of this app version go to a folder inside, in front of the search
    // paths.
    static void setStoragePath(const std::string& path);
    static const std::string& getDownloadRoot();
    static std::string getStagingRoot();

    VersionModel();
    ~VersionModel() override;
    bool init() override;

    engine::Array* getDownloadList() const { return m_downloadList; }
    void setDownloadList(engine::Array* list) { m_downloadList = list; }
    // Megabytes.
    float getTotalSize() const { return m_totalSize; }

    std::optional<std::string> getItem(const std::string& key) const;
    void setItem(const std::string& key, const std::string& value);
    void removeItem(const std::string& key);
    // A fetched file, status 0, is recorded as present only by `updateComplete`.
    void setFileDownloadStatus(version::FileInfo* file, std::uint8_t status);

    void SyncToRemoteVersion();
    void onGetVersion(JsonView request, JsonView reply);
    void onGetFileList(JsonView request, JsonView reply);
    void doUpdate();
    // Records the fetched version as the device's own and puts its staged files in place. False, with "update version
    // failed" posted, when the bookkeeping cannot be committed; nothing has changed then.
    bool updateComplete();

    // Posts the global "check res version complete" with a Bool: whether newer resources are out.
    void checkResVersion();
    void onCheckResVersion(JsonView request, JsonView reply);
    // Opens the page of the new app.
    void forceUpdateVersion();
    void onGetFileUrl(JsonView request, JsonView reply);

private:
    bool checkInit(JsonView shipped) const;
    // Makes the bookkeeping anew from the shipped files.
    void rebuild(JsonView shipped);
    void parseGameVersion(const std::string& res, const std::string& version);
    void loadData();
    VersionDatabase& db() const;
    bool markFileList(const Table& rows);
    bool makeDownloadFileList();
    void tidyStaging();
    static bool canPutInPlace(const std::string& file);
    static void putInPlace(const std::string& file);
    void fail(const std::string& textKey);

    std::string m_remoteBase, m_dbPath, m_remoteRes;
    std::unique_ptr<VersionDatabase> m_db;
    std::shared_future<void> m_made;  // valid once a rebuild has begun
    RefPtr<engine::Worker> m_maker;   // after the database, so that it ends first
    ArrayOf<version::FileInfo> m_downloadList;
    float m_totalSize = 0;
};
