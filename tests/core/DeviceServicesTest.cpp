/*
 * Checks the helpers that stand between the game and the platform: links, the version, folders.
 * RecordingDevice notes the link and dialog requests that reach the host, so a refused link shows
 * as a missing entry. The file tests work in a scratch folder and look at the outcome on disk.
 */
#include <sys/stat.h>

#include <filesystem>

#include "engine/base/Files.h"
#include "host/Device.h"
#include "tests/support/Support.h"
#include "utils/FileUtil.h"
#include "utils/SystemUtil.h"
#include "utils/VersionUtil.h"

namespace {

namespace fs = std::filesystem;

struct RecordingDevice : host::Device {
    std::string versionName() override { return version; }
    void openUrl(const std::string& url) override { calls.push_back("open " + url); }
    void showOnlineVideo(const std::string& url) override { calls.push_back("video " + url); }
    void showUpdateDialog(const std::string& message, const std::string& url) override {
        calls.push_back("update [" + message + "] " + url);
    }

    std::string version;
    std::vector<std::string> calls;
};

TEST(SystemUtil, FollowsOnlyWebLinks) {
    RecordingDevice device;
    // None of these five may reach the device: the list expected below holds nothing from the
    // loop.
    for (const char* url : {static_cast<const char*>(nullptr), "", "file:///etc/passwd", "--help", "httpx://a"}) {
        SystemUtil::openURL(url);
        SystemUtil::updateGame(url, "new");
        SystemUtil::showOnlineVideo(url);
    }
    // The scheme matches in either case and shell characters pass through unchanged; the null
    // message below arrives as empty text.
    SystemUtil::openURL("HTTPS://a/?b=$(c)");
    SystemUtil::updateGame("http://a", nullptr);
    SystemUtil::showOnlineVideo("http://v");
    EXPECT_THAT(device.calls, testing::ElementsAre("open HTTPS://a/?b=$(c)", "update [] http://a", "video http://v"));
}

TEST(VersionUtil, ShortVersionIsKeptOnceKnown) {
    RecordingDevice device;
    // An empty version is not kept, so the next call asks again. After that 2.10 stays, although
    // the device now reports 3.
    EXPECT_EQ(VersionUtil::getShortVersion(), "");
    device.version = "2.10.7";
    EXPECT_EQ(VersionUtil::getShortVersion(), "2.10");
    device.version = "3";
    EXPECT_EQ(VersionUtil::getShortVersion(), "2.10");
    EXPECT_EQ(VersionUtil::getFullVersion(), "3");
}

TEST(FileUtil, BuildsParentsUnderTheUmask) {
    std::string root = test::scratchFolder();
    umask(027);
    // The last part, file, is not created. A doubled slash and a backslash both separate folders,
    // and mode 0777 less 027 gives 0750.
    EXPECT_TRUE(FileUtil::builddir(root + "a//b\\file"));
    EXPECT_EQ(fs::status(root + "a/b").permissions(), fs::perms(0750));
    EXPECT_FALSE(FileUtil::access(root + "a/b/file"));

    ASSERT_TRUE(engine::writeFileAtomically(root + "plain", ""));
    EXPECT_FALSE(FileUtil::builddir(root + "plain/file"));
}

TEST(FileUtil, RemovesTreesWithoutFollowingLinks) {
    std::string root = test::scratchFolder();
    ASSERT_TRUE(engine::writeFileAtomically(root + "kept/file", ""));
    ASSERT_TRUE(engine::writeFileAtomically(root + "tree/sub/file", ""));
    fs::create_directory_symlink(root + "kept", root + "tree/link");
    fs::create_directory_symlink(root + "kept", root + "link");

    EXPECT_TRUE(FileUtil::removeDirectory(root + "tree/"));
    // With its trailing slash this path resolves to the folder kept; the link itself must go, and
    // kept/file must still be there for the last check.
    EXPECT_TRUE(FileUtil::removeDirectory(root + "link/"));
    EXPECT_FALSE(FileUtil::removeDirectory(root + "tree"));
    EXPECT_FALSE(fs::is_symlink(root + "link"));
    EXPECT_TRUE(FileUtil::removeDirectory(root + "kept/file"));
}

}  // namespace
