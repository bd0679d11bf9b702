// What the resource update fetches replaces scripts and settings, so beyond this machine it comes over https only.
#include <atomic>

#include "engine/net/Transfer.h"
#include "model/DataManager.h"
#include "model/platform/PlatformModel.h"
#include "model/version/Downloader.h"
#include "model/version/FileInfo.h"
#include "model/version/VersionModel.h"
#include "tests/support/Support.h"
#include "tests/support/WebServer.h"
#include "utils/BuildSettings.h"

namespace {

constexpr const char* kRemoteHost = "updates.example:9";

class Https : public testing::Test {
protected:
    void SetUp() override { engine::Transfer::reroute(kRemoteHost, server.address()); }

    // Unless the build allows plain http for them.
    static int expectedFetches() { return build::kPlainHttpUpdates ? 1 : 0; }

    std::atomic<int> serverLists = 0, others = 0;
    test::WebServer server{[this](const httplib::Request& request, httplib::Response& response) {
        ++(request.path == "/server.php" ? serverLists : others);
        response.body = "[]";
    }};
};

TEST_F(Https, TheVersionAndTheListAreNotAskedOverPlainHttp) {
    test::provideTable("platform/config", fmt::format("k\tv\ncheckVersionUrl\thttp://{}\n", kRemoteHost));
    // The server list may come over plain http, which shows that the address is reached.
    models()->getPlatformModel()->syncServerList();
    VersionModel::sharedVersionModel()->SyncToRemoteVersion();
    test::passTime(0.5);
    EXPECT_EQ(serverLists, 1);
    EXPECT_EQ(others, expectedFetches());
}

TEST_F(Https, TheFilesAreNotFetchedOverPlainHttp) {
    struct : DownloaderDelegate {
        void onError(version::FileInfo*, Downloader::ErrorCode code, unsigned int) override { errors.push_back(code); }
        std::vector<Downloader::ErrorCode> errors;
    } heard;
    version::FileInfo* file = version::FileInfo::create();
    file->setRemoteURL(fmt::format("http://{}/data/skill.txt.varne", kRemoteHost));
    file->setLocalURL(test::scratchFolder() + "skill.txt.varne");
    Downloader downloader;
    downloader.setDelegate(&heard);
    downloader.addFile(file);
    test::passTime(0.5);
    EXPECT_EQ(others, expectedFetches());
    // Either refused, or not the listed file.
    EXPECT_EQ(heard.errors.size(), 1u);
}

}  // namespace
